#pragma once

// Stand-ins for three controls of the wider family that the layout recognises only by class
// name and published properties: the advanced panel, the progress circle and the advanced
// button. Each carries a style-class record like the library's controls.

#include "ModelTestSupport.h"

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

class TCorvaneAdvancedButton : public TGridItem {
  CORVANE_CLASS(TCorvaneAdvancedButton)
public:
  using TGridItem::TGridItem;
  [[nodiscard]] bool MaintainIntrinsicHeight() const { return FMaintainIntrinsicHeight; }
  void SetMaintainIntrinsicHeight(bool Value) { FMaintainIntrinsicHeight = Value; }

private:
  bool FMaintainIntrinsicHeight = true;
};

inline const TClassInfo& TCorvaneAdvancedButton::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCorvaneAdvancedButton>("TCorvaneAdvancedButton", &TGridItem::StaticClassInfo())
          .Property("MaintainIntrinsicHeight", &TCorvaneAdvancedButton::MaintainIntrinsicHeight,
                    &TCorvaneAdvancedButton::SetMaintainIntrinsicHeight, true)
          .Build();
  return info;
}

} // namespace corvane::testing
