#pragma once

// TPanel: a plain grouping surface with a light grey body and a thin border.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Control.h>

namespace corvane {

class TPanel : public TControl {
  CORVANE_CLASS(TPanel)
public:
  static constexpr TAlphaColor BodyColor = 0xFFF2F2F2;
  static constexpr TAlphaColor BorderColor = 0xFFD0D0D0;

  explicit TPanel(TComponent* AOwner);

protected:
  void Paint(TCanvas& Canvas) override;
};

} // namespace corvane
