// The library's small controls and the style controller: each repaints when the controller's
// scheme changes, and paints in the colours its GetEffective... functions give in that
// scheme — the light one and the dark one — and in the shared defaults without a controller.

#include <corvane/controls/AdvancedPanel.h>
#include <corvane/controls/CheckBox.h>
#include <corvane/controls/Grid.h>
#include <corvane/controls/ProgressBar.h>
#include <corvane/controls/ProgressCircle.h>
#include <corvane/controls/RadioButton.h>
#include <corvane/controls/Switch.h>
#include <corvane/theme/StyleController.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

using TColorOf = std::function<TAlphaColor(const TCorvaneStyleController&)>;

// A control set up so that one painting shows the listed colours. The tests ask for these colours
// by function and not by value, so a row holds for any scheme.
struct TThemedCase {
  std::string Name;
  // The owner passed in frees the control; the returned pointer must not be deleted by the test.
  std::function<TCorvaneThemedControl*(TComponent*)> Make;
  // Pointers to the controller's member functions fit here, since std::function calls them on the
  // controller it is given.
  std::vector<TColorOf> Colors; // colours that must appear among the painted ones
};

// Gives the control a real area, without which there would be little to paint. It returns the base
// type so that it can serve as Make directly; rows that need more setup cast back to the concrete
// class.
template <class C>
TCorvaneThemedControl* Create(TComponent* Owner) {
  auto* control = new C(Owner);
  control->SetBounds(0, 0, 200, 120);
  return control;
}

// The table is built on the first call and kept, so it is ready whenever the registration of the
// tests asks for it.
const std::vector<TThemedCase>& Cases() {
  using S = TCorvaneStyleController;
  static const std::vector<TThemedCase> cases = {
      {"switch on",
       [](TComponent* Owner) {
         auto* control = dynamic_cast<TCorvaneSwitch*>(Create<TCorvaneSwitch>(Owner));
         control->SetText("Wi-Fi");
         // Places the thumb at the checked end directly, so the colours are those of the finished
         // state with no slide to wait for.
         control->SetThumbPosition(1);
         return control;
       },
       // The thumb of a checked switch may take the text colour (see the legibility tests).
       {&S::GetEffectiveSwitchOnColor, &S::GetEffectiveSwitchTextColor}},
      {"switch off", Create<TCorvaneSwitch>, {&S::GetEffectiveSwitchOffColor, &S::GetEffectiveSwitchThumbColor}},
      {"check box",
       [](TComponent* Owner) {
         auto* control = dynamic_cast<TCorvaneCheckBox*>(Create<TCorvaneCheckBox>(Owner));
         // The caption is there for the font colour, which needs some text to be painted.
         control->SetText("E-mail");
         control->SetIsChecked(true);
         return control;
       },
       {&S::GetEffectiveButtonBackgroundColor, &S::GetEffectiveButtonTextColor, &S::GetEffectiveFontColor}},
      {"radio button",
       [](TComponent* Owner) {
         auto* control = dynamic_cast<TCorvaneRadioButton*>(Create<TCorvaneRadioButton>(Owner));
         control->SetIsChecked(true);
         return control;
       },
       {&S::GetEffectiveButtonBackgroundColor, &S::GetEffectiveButtonTextColor}},
      {"progress bar",
       [](TComponent* Owner) {
         auto* control = dynamic_cast<TCorvaneProgressBar*>(Create<TCorvaneProgressBar>(Owner));
         // At 40 of 100 there is both a filled and an empty part, 80 and 120 of the 200 wide, so
         // both colours appear.
         control->SetValue(40);
         // The bar's text has to be switched on for its colour to count; the circle shows its text
         // from the start.
         control->SetShowText(true);
         return control;
       },
       {&S::GetEffectiveProgressBarBackgroundColor, &S::GetEffectiveProgressBarProgressColor,
        &S::GetEffectiveProgressBarTextColor}},
      {"progress circle",
       [](TComponent* Owner) {
         auto* control = dynamic_cast<TCorvaneProgressCircle*>(Create<TCorvaneProgressCircle>(Owner));
         control->SetValue(40);
         return control;
       },
       {&S::GetEffectiveProgressCircleProgressColor, &S::GetEffectiveProgressCircleUnusedColor,
        &S::GetEffectiveProgressCircleIndicatorColor, &S::GetEffectiveProgressCircleTextColor}},
      {"advanced panel",
       [](TComponent* Owner) {
         auto* control = dynamic_cast<TCorvaneAdvancedPanel*>(Create<TCorvaneAdvancedPanel>(Owner));
         control->SetTitle("Network");
         return control;
       },
       {&S::GetEffectivePanelFillColor, &S::GetEffectivePanelStrokeColor, &S::GetEffectiveFontColor}},
      {"grid",
       [](TComponent* Owner) {
         auto* control = dynamic_cast<TCorvaneGrid*>(Create<TCorvaneGrid>(Owner));
         control->AddColumn("Device");
         // Three rows let a plain, an alternate and a selected row appear in the same painting.
         control->SetRowsText("a\nb\nc");
         control->SetSelectedRow(2);
         return control;
       },
       {&S::GetEffectiveBackgroundColor, &S::GetEffectiveHeaderBackgroundColor, &S::GetEffectiveHeaderFontColor,
        &S::GetEffectiveFontColor, &S::GetEffectiveAlternateRowColor, &S::GetEffectiveSelectedRowColor,
        &S::GetEffectiveBorderColor}},
  };
  return cases;
}

// Paints into a recording canvas and collects the colours used. The set drops order, place and
// repetition, so a test can tell that a colour was used but not where.
std::set<TAlphaColor> PaintedColors(TControl& Control) {
  TRecordingCanvas canvas;
  Control.PaintTo(canvas);
  std::set<TAlphaColor> colors;
  for (const TCanvasOperation& op : canvas.Operations()) {
    // Filled shapes and text carry their colour as the fill, outlines and lines as the stroke. The
    // unused colour of an operation must stay out, or it could satisfy a check without being
    // painted.
    if (op.Op == TCanvasOp::FillRect || op.Op == TCanvasOp::FillEllipse || op.Op == TCanvasOp::FillText)
      colors.insert(op.FillColor);
    if (op.Op == TCanvasOp::DrawRect || op.Op == TCanvasOp::DrawEllipse || op.Op == TCanvasOp::DrawLine)
      colors.insert(op.StrokeColor);
  }
  return colors;
}

class ThemedControls : public ::testing::TestWithParam<TThemedCase> {
protected:
  // Declared before the owner and so destroyed after it: the controls go while the fixed text
  // metrics are still in place.
  TFixedTextMetrics metrics;
  TComponent owner{nullptr};
};

TEST_P(ThemedControls, PaintInTheEffectiveColoursOfEverySchemeAndRepaintOnAChange) {
  auto* theme = new TCorvaneStyleController(&owner);
  TCorvaneThemedControl* control = GetParam().Make(&owner);
  control->SetStyleController(theme);
  // Light comes first as the starting point, so that the step to dark is a real change.
  for (const TCorvaneGridColorScheme scheme : {TCorvaneGridColorScheme::gcsLight, TCorvaneGridColorScheme::gcsDark}) {
    const auto before = control->RepaintCount();
    theme->SetColorScheme(scheme);
    // Setting the light scheme may change nothing, so a repaint is demanded only for the other
    // one.
    if (scheme != TCorvaneGridColorScheme::gcsLight) {
      EXPECT_GT(control->RepaintCount(), before) << "repainted";
    }
    const std::set<TAlphaColor> painted = PaintedColors(*control);
    for (const TColorOf& colorOf : GetParam().Colors) {
      // Asked of the same controller right after the painting, so both sides refer to the same
      // scheme.
      const TAlphaColor expected = colorOf(*theme);
      EXPECT_TRUE(painted.contains(expected)) << std::hex << expected << " in scheme " << static_cast<int>(scheme);
    }
  }
}

TEST_P(ThemedControls, WithoutAControllerPaintInTheDefaultsAndForgetAControllerThatGoes) {
  TCorvaneThemedControl* control = GetParam().Make(&owner);
  // A controller that is never attached to the control serves as the source of the default
  // colours.
  const TCorvaneStyleController defaults(nullptr);
  const std::set<TAlphaColor> painted = PaintedColors(*control);
  for (const TColorOf& colorOf : GetParam().Colors) EXPECT_TRUE(painted.contains(colorOf(defaults)));
  auto* theme = new TCorvaneStyleController(&owner);
  control->SetStyleController(theme);
  // Deleted ahead of its owner, while the control still refers to it. The control has to learn of
  // this and clear its pointer, because the next painting asks for colours again.
  delete theme;
  EXPECT_EQ(control->StyleController(), nullptr);
  (void)PaintedColors(*control); // no dangling controller
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThemedControls, ::testing::ValuesIn(Cases()), [](const auto& Info) {
  std::string name = Info.param.Name;
  // Blanks are not allowed in test names: "progress bar" becomes "progressbar".
  std::erase(name, ' ');
  return name;
});

} // namespace
} // namespace corvane::testing
