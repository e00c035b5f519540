#pragma once

// Stand-ins for two controls of the wider family that the layout recognises only by class
// name and published properties: the advanced panel and the progress circle. Each carries a
// style-class record like the library's controls. The advanced button is the real one.

#include "ModelTestSupport.h"

#include <corvane/controls/AdvancedButton.h>

namespace corvane::testing {

class TCorvaneAdvancedPanel : public TGridItem {
  CORVANE_CLASS(TCorvaneAdvancedPanel)
public:
  using TGridItem::TGridItem;
  [[nodiscard]] bool AutoHeight() const { return FAutoHeight; }
  void SetAutoHeight(bool Value) { FAutoHeight = Value; }
  [[nodiscard]] bool IsExpanded() const { return FIsExpanded; }
  void SetIsExpanded(bool Value) { FIsExpanded = Value; }
  [[nodiscard]] float HeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(float Value) { FHeaderHeight = Value; }

private:
  bool FAutoHeight = false;
  bool FIsExpanded = true;
  float FHeaderHeight = 0;
};

inline const TClassInfo& TCorvaneAdvancedPanel::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCorvaneAdvancedPanel>("TCorvaneAdvancedPanel", &TGridItem::StaticClassInfo())
          .Property("AutoHeight", &TCorvaneAdvancedPanel::AutoHeight, &TCorvaneAdvancedPanel::SetAutoHeight, false)
          .Property("IsExpanded", &TCorvaneAdvancedPanel::IsExpanded, &TCorvaneAdvancedPanel::SetIsExpanded, true)
          .Property("HeaderHeight", &TCorvaneAdvancedPanel::HeaderHeight, &TCorvaneAdvancedPanel::SetHeaderHeight,
                    0.0F)
          .Build();
  return info;
}

class TCorvaneProgressCircle : public TGridItem {
  CORVANE_CLASS(TCorvaneProgressCircle)
public:
  using TGridItem::TGridItem;
};

inline const TClassInfo& TCorvaneProgressCircle::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCorvaneProgressCircle>("TCorvaneProgressCircle", &TGridItem::StaticClassInfo()).Build();
  return info;
}

} // namespace corvane::testing
