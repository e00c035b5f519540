/*
 * Holds a fixed table of the colours a controller answers in each of ten schemes and checks the
 * controller against it. ColorFunctions lists getters as member pointers, and each row of
 * SchemeTable gives one expected value per getter in the same order. The override test crosses
 * those rows with OverrideCases, whose entries pair a setter of one style set with the getter that
 * should reflect it. Shape values and DarkenColor are tested apart from the table. Controllers are
 * built inside the test or loop pass that uses them, so no changed set leaks into another check.
 */
#include <corvane/theme/ColorMath.h>
#include <corvane/theme/StyleController.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// What a fresh controller answers in every scheme, the rules by which a set's own value wins,
// and the darkening of button colours.

namespace corvane {
namespace {

using TS = TCorvaneGridColorScheme;
using TColorFunction = TAlphaColor (TCorvaneStyleController::*)() const;

// Pairs a getter with its name, because a member pointer cannot be printed when a comparison
// fails.
struct TNamedColorFunction {
  const char* Name;
  TColorFunction Function;
};

// Builds the label and the pointer from one token, so they cannot disagree:
// COLOR_FUNCTION(GetEffectiveFontColor) yields the text "GetEffectiveFontColor" and the address of
// that member.
#define COLOR_FUNCTION(Name) TNamedColorFunction{#Name, &TCorvaneStyleController::Name}

// The columns of the scheme table below, in its order.
constexpr std::array<TNamedColorFunction, 28> ColorFunctions{{
    COLOR_FUNCTION(GetEffectiveHeaderBackgroundColor),
    COLOR_FUNCTION(GetEffectiveHeaderFontColor),
    COLOR_FUNCTION(GetEffectiveBackgroundColor),
    COLOR_FUNCTION(GetEffectiveFontColor),
    COLOR_FUNCTION(GetEffectiveBorderColor),
    COLOR_FUNCTION(GetEffectiveAlternateRowColor),
    COLOR_FUNCTION(GetEffectiveSelectedRowColor),
    COLOR_FUNCTION(GetEffectiveHoverColor),
    COLOR_FUNCTION(GetEffectivePanelFillColor),
    COLOR_FUNCTION(GetEffectivePanelStrokeColor),
    COLOR_FUNCTION(GetEffectiveProgressBarBackgroundColor),
    COLOR_FUNCTION(GetEffectiveProgressBarProgressColor),
    COLOR_FUNCTION(GetEffectiveProgressBarTextColor),
    COLOR_FUNCTION(GetEffectiveProgressCircleProgressColor),
    COLOR_FUNCTION(GetEffectiveProgressCircleUnusedColor),
    COLOR_FUNCTION(GetEffectiveProgressCircleIndicatorColor),
    COLOR_FUNCTION(GetEffectiveProgressCircleTextColor),
    COLOR_FUNCTION(GetEffectiveButtonBackgroundColor),
    COLOR_FUNCTION(GetEffectiveButtonTextColor),
    COLOR_FUNCTION(GetEffectiveButtonHoverBackgroundColor),
    COLOR_FUNCTION(GetEffectiveButtonPressedBackgroundColor),
    COLOR_FUNCTION(GetEffectiveButtonBorderColor),
    COLOR_FUNCTION(GetEffectiveButtonGroupSelectedColour),
    COLOR_FUNCTION(GetEffectiveSwitchOnColor),
    COLOR_FUNCTION(GetEffectiveSwitchOffColor),
    COLOR_FUNCTION(GetEffectiveSwitchThumbColor),
    COLOR_FUNCTION(GetEffectiveSwitchTextColor),
    COLOR_FUNCTION(GetEffectiveSwitchBorderColor),
}};

#undef COLOR_FUNCTION

// The array length follows ColorFunctions, so a row with too many values does not compile. A row
// with too few does compile, and its last columns then expect 0. When a getter is added, every row
// needs a value at the same position.
struct TSchemeRow {
  TS Scheme;
  std::array<TAlphaColor, ColorFunctions.size()> Expected;
};

// Every effective colour of a controller whose sets hold their initial values. The gcsCustom
// row is therefore the sets' initial values (and the switch fallbacks).
//   grid: header bg, header font, bg, font, border, alternate, selected, hover
//   panel fill, panel stroke; bar bg, bar progress, bar text
//   circle: progress, unused, indicator, text
//   button: bg, text, hover, pressed, border, group selected
//   switch: on, off, thumb, text, border
const std::array<TSchemeRow, 10> SchemeTable{{
    {TS::gcsDefault,
     {0xFFE9ECEF, 0xFF495057, 0xFFFFFFFF, 0xFF212529, 0xFF808080, 0xFFD3D3D3, 0xFFADD8E6, 0xFFE0FFFF,
      0xFFFFFFFF, 0xFFD0D0D0, 0xFFE9ECEF, 0xFF0056D2, 0xFF000000,
      0xFF0056D2, 0xFFE9ECEF, 0xFF003D8F, 0xFF000000,
      0xFF007BFF, 0xFFFFFFFF, 0xFF0072EC, 0xFF0069D9, 0xFF007BFF, 0,
      0xFF007BFF, 0xFFCCCCCC, 0xFFFFFFFF, 0xFF495057, 0}},
    {TS::gcsPrimary,
     {0xFF0D6EFD, 0xFFFFFFFF, 0xFFCFE2FF, 0xFF084298, 0xFF808080, 0xFFD3D3D3, 0xFFADD8E6, 0xFFE0FFFF,
      0xFFF0F8FF, 0xFF0000FF, 0xFFE3F2FD, 0xFF0056D2, 0xFF000000,
      0xFF0056D2, 0xFFE3F2FD, 0xFF003D8F, 0xFF0056D2,
      0xFF007BFF, 0xFFFFFFFF, 0xFF0072EC, 0xFF0069D9, 0xFF007BFF, 0,
      0xFF007BFF, 0xFFCCCCCC, 0xFFFFFFFF, 0xFFFFFFFF, 0}},
    {TS::gcsSecondary,
     {0xFF6C757D, 0xFFFFFFFF, 0xFFE2E3E5, 0xFF41464B, 0xFF808080, 0xFFD3D3D3, 0xFFADD8E6, 0xFFE0FFFF,
      0xFFD3D3D3, 0xFF808080, 0xFFF5F5F5, 0xFF5A6268, 0xFF000000,
      0xFF5A6268, 0xFFE9ECEF, 0xFF3C4247, 0xFF5A6268,
      0xFF6C757D, 0xFFFFFFFF, 0xFF646C74, 0xFF5C636A, 0xFF6C757D, 0,
      0xFF6C757D, 0xFFCCCCCC, 0xFFFFFFFF, 0xFFFFFFFF, 0}},
    {TS::gcsSuccess,
     {0xFF198754, 0xFFFFFFFF, 0xFFD1E7DD, 0xFF0F5132, 0xFF808080, 0xFFD3D3D3, 0xFF90EE90, 0xFFE0FFFF,
      0xFFF0FFF0, 0xFF008000, 0xFFE8F5E8, 0xFF1E7E34, 0xFF000000,
      0xFF1E7E34, 0xFFD4EDDA, 0xFF155724, 0xFF1E7E34,
      0xFF28A745, 0xFFFFFFFF, 0xFF259A40, 0xFF228E3B, 0xFF28A745, 0,
      0xFF28A745, 0xFFCCCCCC, 0xFFFFFFFF, 0xFFFFFFFF, 0}},
    {TS::gcsDanger,
     {0xFFDC3545, 0xFFFFFFFF, 0xFFF5C2C7, 0xFF842029, 0xFF808080, 0xFFD3D3D3, 0xFFFFB6C1, 0xFFE0FFFF,
      0xFFFFE4E1, 0xFFFF0000, 0xFFFDEDED, 0xFFC82333, 0xFF000000,
      0xFFC82333, 0xFFF8D7DA, 0xFF9A1B26, 0xFFC82333,
      0xFFDC3545, 0xFFFFFFFF, 0xFFCC3140, 0xFFBB2D3B, 0xFFDC3545, 0,
      0xFFDC3545, 0xFFCCCCCC, 0xFFFFFFFF, 0xFFFFFFFF, 0}},
    {TS::gcsWarning,
     {0xFFFFC107, 0xFF000000, 0xFFFFF3CD, 0xFF664D03, 0xFF808080, 0xFFD3D3D3, 0xFFFFFFE0, 0xFFE0FFFF,
      0xFFFFFFE0, 0xFFFFA500, 0xFFFFFDE7, 0xFFE0A800, 0xFF000000,
      0xFFE0A800, 0xFFFFF3CD, 0xFFAD7700, 0xFFE0A800,
      0xFFFFC107, 0xFF212529, 0xFFECB306, 0xFFD9A406, 0xFFFFC107, 0,
      0xFFFFC107, 0xFFCCCCCC, 0xFFFFFFFF, 0xFF000000, 0}},
    {TS::gcsInfo,
     {0xFF0DCAF0, 0xFF000000, 0xFFB3E5FC, 0xFF055160, 0xFF808080, 0xFFD3D3D3, 0xFFE0FFFF, 0xFFE0FFFF,
      0xFFF0FFFF, 0xFF00FFFF, 0xFFE0F7FA, 0xFF138496, 0xFF000000,
      0xFF138496, 0xFFD1ECF1, 0xFF0F5C6B, 0xFF138496,
      0xFF17A2B8, 0xFFFFFFFF, 0xFF1596AA, 0xFF148A9C, 0xFF17A2B8, 0,
      0xFF17A2B8, 0xFFCCCCCC, 0xFFFFFFFF, 0xFF000000, 0}},
    {TS::gcsLight,
     {0xFFE9ECEF, 0xFF495057, 0xFFF8F9FA, 0xFF495057, 0xFFD3D3D3, 0xFFF5F5F5, 0xFFADD8E6, 0xFFFFFFE0,
      0xFFFFFFFF, 0xFFD0D0D0, 0xFFFAFAFA, 0xFFADB5BD, 0xFF000000,
      0xFFADB5BD, 0xFFF8F9FA, 0xFF868E96, 0xFF495057,
      0xFFF8F9FA, 0xFF212529, 0xFFE5E6E7, 0xFFD3D4D4, 0xFFF8F9FA, 0,
      0xFFF8F9FA, 0xFFCCCCCC, 0xFFFFFFFF, 0xFF495057, 0}},
    {TS::gcsDark,
     {0xFF212529, 0xFFFFFFFF, 0xFF343A40, 0xFFFFFFFF, 0xFF696969, 0xFF696969, 0xFFA9A9A9, 0xFFC0C0C0,
      0xFF2F4F4F, 0xFF696969, 0xFFF8F9FA, 0xFF212529, 0xFFFFFFFF,
      0xFF212529, 0xFF495057, 0xFF000000, 0xFFF8F9FA,
      0xFF343A40, 0xFFFFFFFF, 0xFF30363B, 0xFF2C3136, 0xFF343A40, 0,
      0xFF343A40, 0xFFCCCCCC, 0xFFFFFFFF, 0xFFFFFFFF, 0}},
    {TS::gcsCustom,
     {0xFFD3D3D3, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF808080, 0xFFF5F5F5, 0xFFADD8E6, 0xFFFFFFE0,
      0xFFFFFFFF, 0xFFD0D0D0, 0xFFE9ECEF, 0xFF0056D2, 0xFF000000,
      0xFF0056D2, 0xFFE9ECEF, 0xFF003D8F, 0xFF000000,
      0xFF007BFF, 0xFFFFFFFF, 0xFF0056D2, 0xFF003D8F, 0xFF007BFF, 0,
      0xFF007BFF, 0xFFCCCCCC, 0xFFFFFFFF, 0xFF000000, 0}},
}};

// Colours are compared as text so that a failure shows alpha, red, green and blue as hex pairs
// instead of one decimal number. The eight-digit padding keeps 0 readable as "#00000000".
std::string Hex(TAlphaColor Color) { return fmt::format("#{:08X}", Color); }

// Uses the scheme's ordinal as an index into the registered names, so it must be given one of the
// declared schemes.
std::string SchemeName(TS Scheme) {
  return std::string(TEnumNames<TS>::Values[static_cast<int>(Scheme)]);
}

// Checks each getter in each scheme while the sets are untouched, which makes a wrong table entry
// show up apart from the override rules tested further down.
TEST(EffectiveColors, EverySchemeAnswersFromItsTable) {
  for (const TSchemeRow& row : SchemeTable) {
    TCorvaneStyleController controller(nullptr);
    // For the gcsLight row this call changes nothing, because a new controller already has that
    // scheme.
    controller.SetColorScheme(row.Scheme);
    for (std::size_t i = 0; i < ColorFunctions.size(); ++i) {
      // The inner parentheses are required: a call binds tighter than .*, so without them the
      // expression would try to call the pointer itself.
      const TAlphaColor actual = (controller.*ColorFunctions[i].Function)();
      EXPECT_EQ(Hex(actual), Hex(row.Expected[i])) << SchemeName(row.Scheme) << " " << ColorFunctions[i].Name;
    }
  }
}

// Pins the starting scheme through both the property and the colours derived from it.
TEST(EffectiveColors, ANewControllerIsLight) {
  TCorvaneStyleController controller(nullptr);
  EXPECT_EQ(controller.ColorScheme(), TS::gcsLight);
  EXPECT_EQ(Hex(controller.GetEffectiveButtonBackgroundColor()), "#FFF8F9FA");
  EXPECT_EQ(Hex(controller.GetEffectiveButtonTextColor()), "#FF212529");
  // This equals the background F8F9FA with each channel scaled by 0.925: 248 gives 229.4, 249
  // gives 230.325 and 250 gives 231.25, which round to E5, E6 and E7.
  EXPECT_EQ(Hex(controller.GetEffectiveButtonHoverBackgroundColor()), "#FFE5E6E7");
}

// ---- Which set values win, and when ----

using TSetChange = std::function<void(TCorvaneStyleController&, TAlphaColor)>;

// One rule to test: Change writes a colour into a set and Function reads the answer that the
// colour may affect. Both must concern the same value, or the case would compare unrelated
// colours.
struct TOverrideCase {
  const char* Name;
  TSetChange Change;
  TColorFunction Function;
  bool WinsOutsideCustom; // false: the set's value counts in gcsCustom only
};

// This colour must differ from every initial set value and every scheme answer. If it equalled an
// initial value the write would change nothing, and if it equalled a scheme's answer a win could
// not be told from a loss. It occurs nowhere in SchemeTable.
constexpr TAlphaColor Chosen = 0xFF112233;

// Lists the setter and getter pairs together with the rule for each. The layout colours and the
// progress bar stroke have no column in SchemeTable, so in this file they are covered here alone.
const std::vector<TOverrideCase>& OverrideCases() {
  using C = TCorvaneStyleController;
  // Built on the first call and shared afterwards. The lambdas capture nothing and receive the
  // controller as an argument, so one list serves every controller the test creates.
  static const std::vector<TOverrideCase> cases = {
      {"panel fill", [](C& c, TAlphaColor v) { c.AdvancedPanelStyles().SetFillColor(v); },
       &C::GetEffectivePanelFillColor, true},
      {"panel stroke", [](C& c, TAlphaColor v) { c.AdvancedPanelStyles().SetStrokeColor(v); },
       &C::GetEffectivePanelStrokeColor, true},
      {"bar text", [](C& c, TAlphaColor v) { c.AdvancedProgressBarStyles().SetTextColor(v); },
       &C::GetEffectiveProgressBarTextColor, true},
      {"bar background", [](C& c, TAlphaColor v) { c.AdvancedProgressBarStyles().SetBackgroundColor(v); },
       &C::GetEffectiveProgressBarBackgroundColor, false},
      {"bar progress", [](C& c, TAlphaColor v) { c.AdvancedProgressBarStyles().SetProgressColor(v); },
       &C::GetEffectiveProgressBarProgressColor, false},
      {"circle progress", [](C& c, TAlphaColor v) { c.AdvancedProgressCircleStyles().SetProgressColor(v); },
       &C::GetEffectiveProgressCircleProgressColor, false},
      {"circle unused", [](C& c, TAlphaColor v) { c.AdvancedProgressCircleStyles().SetUnusedColor(v); },
       &C::GetEffectiveProgressCircleUnusedColor, false},
      {"circle indicator", [](C& c, TAlphaColor v) { c.AdvancedProgressCircleStyles().SetIndicatorColor(v); },
       &C::GetEffectiveProgressCircleIndicatorColor, false},
      {"circle text", [](C& c, TAlphaColor v) { c.AdvancedProgressCircleStyles().SetTextColor(v); },
       &C::GetEffectiveProgressCircleTextColor, false},
      {"button background", [](C& c, TAlphaColor v) { c.AdvancedButtonColors().SetBackgroundColor(v); },
       &C::GetEffectiveButtonBackgroundColor, false},
      {"button text", [](C& c, TAlphaColor v) { c.AdvancedButtonColors().SetTextColor(v); },
       &C::GetEffectiveButtonTextColor, false},
      {"button hover", [](C& c, TAlphaColor v) { c.AdvancedButtonColors().SetHoverBackgroundColor(v); },
       &C::GetEffectiveButtonHoverBackgroundColor, false},
      {"button pressed", [](C& c, TAlphaColor v) { c.AdvancedButtonColors().SetPressedBackgroundColor(v); },
       &C::GetEffectiveButtonPressedBackgroundColor, false},
      {"button border", [](C& c, TAlphaColor v) { c.AdvancedButtonColors().SetBorderColor(v); },
       &C::GetEffectiveButtonBorderColor, false},
      {"button group selected", [](C& c, TAlphaColor v) { c.AdvancedButtonColors().SetGroupSelectedColour(v); },
       &C::GetEffectiveButtonGroupSelectedColour, true},
      {"switch on", [](C& c, TAlphaColor v) { c.AdvancedSwitchColors().SetOnColor(v); },
       &C::GetEffectiveSwitchOnColor, true},
      {"switch off", [](C& c, TAlphaColor v) { c.AdvancedSwitchColors().SetOffColor(v); },
       &C::GetEffectiveSwitchOffColor, true},
      {"switch thumb", [](C& c, TAlphaColor v) { c.AdvancedSwitchColors().SetThumbColor(v); },
       &C::GetEffectiveSwitchThumbColor, true},
      {"switch text", [](C& c, TAlphaColor v) { c.AdvancedSwitchColors().SetTextColor(v); },
       &C::GetEffectiveSwitchTextColor, true},
      {"switch border", [](C& c, TAlphaColor v) { c.AdvancedSwitchColors().SetBorderColor(v); },
       &C::GetEffectiveSwitchBorderColor, true},
      {"layout standard", [](C& c, TAlphaColor v) { c.LayoutColors().SetStandardColor(v); },
       &C::GetEffectiveLayoutStandardColor, true},
      {"layout hover", [](C& c, TAlphaColor v) { c.LayoutColors().SetHoverColor(v); },
       &C::GetEffectiveLayoutHoverColor, true},
      {"layout clicked", [](C& c, TAlphaColor v) { c.LayoutColors().SetClickedColor(v); },
       &C::GetEffectiveLayoutClickedColor, true},
      {"layout even row", [](C& c, TAlphaColor v) { c.LayoutColors().SetEvenRowColor(v); },
       &C::GetEffectiveLayoutEvenRowColor, true},
      {"layout odd row", [](C& c, TAlphaColor v) { c.LayoutColors().SetOddRowColor(v); },
       &C::GetEffectiveLayoutOddRowColor, true},
      {"bar stroke", [](C& c, TAlphaColor v) { c.AdvancedProgressBarStyles().SetStrokeColor(v); },
       &C::GetEffectiveProgressBarStrokeColor, true},
  };
  return cases;
}

// A changed set value is answered in gcsCustom always, and in the other schemes only where
// the rule says so; otherwise the scheme's table value stays.
TEST(EffectiveColors, AChangedSetValueWinsWhereTheRuleSays) {
  // Runs every case in every scheme. In gcsDark, "button background" keeps the scheme's #FF343A40
  // after the write, while "panel fill" switches to #FF112233; in gcsCustom both answer the
  // written colour.
  for (const TSchemeRow& row : SchemeTable) {
    for (const TOverrideCase& c : OverrideCases()) {
      // A new controller for each pair is necessary because Change leaves its set altered, and
      // that would distort the value read as "before" in the next case.
      TCorvaneStyleController controller(nullptr);
      controller.SetColorScheme(row.Scheme);
      // Must be read after the scheme is chosen and before the write, since it is the answer
      // expected when the set's value does not win.
      const TAlphaColor before = (controller.*c.Function)();
      c.Change(controller, Chosen);
      // In gcsCustom each case wins whatever its flag says; the flag matters for the other nine
      // schemes.
      const bool wins = c.WinsOutsideCustom || row.Scheme == TS::gcsCustom;
      EXPECT_EQ(Hex((controller.*c.Function)()), Hex(wins ? Chosen : before))
          << SchemeName(row.Scheme) << " " << c.Name;
    }
  }
}

// Shows that the panel fill rule depends on the value the set holds now and not on whether
// somebody has written it.
TEST(EffectiveColors, PanelFillOfTheDarkSchemeYieldsOnlyToAChangedFill) {
  TCorvaneStyleController controller(nullptr);
  controller.SetColorScheme(TS::gcsDark);
  EXPECT_EQ(Hex(controller.GetEffectivePanelFillColor()), "#FF2F4F4F");
  controller.AdvancedPanelStyles().SetFillColor(0xFF112233);
  EXPECT_EQ(Hex(controller.GetEffectivePanelFillColor()), "#FF112233");
  // White is the fill's initial value, as the gcsCustom row of the table shows. Writing it back
  // makes the fill count as unchanged, so the dark scheme's own colour returns.
  controller.AdvancedPanelStyles().SetFillColor(0xFFFFFFFF);
  EXPECT_EQ(Hex(controller.GetEffectivePanelFillColor()), "#FF2F4F4F");
}

// In gcsCustom the hover, pressed and border colours are separate values of the set, so changing
// the background alone must leave all three as they were.
TEST(EffectiveColors, CustomButtonHoverAndPressedComeFromTheSetNotFromDarkening) {
  TCorvaneStyleController controller(nullptr);
  controller.SetColorScheme(TS::gcsCustom);
  controller.AdvancedButtonColors().SetBackgroundColor(0xFF102030);
  // Scaling the new background 102030 by 0.925 would give 0F1E2C; the expected answer is instead
  // the set's initial hover colour.
  EXPECT_EQ(Hex(controller.GetEffectiveButtonHoverBackgroundColor()), "#FF0056D2");
  EXPECT_EQ(Hex(controller.GetEffectiveButtonPressedBackgroundColor()), "#FF003D8F");
  // In the other nine rows of the table the border equals the button background. Here it keeps its
  // own value and does not follow the new background.
  EXPECT_EQ(Hex(controller.GetEffectiveButtonBorderColor()), "#FF007BFF");
}

// ---- Values passed through in every scheme ----

TEST(EffectiveColors, ShapeValuesAreTheSetsOwnInEveryScheme) {
  // All values are written before any is read, so a setter that disturbed a neighbouring value
  // would be noticed too.
  for (const TSchemeRow& row : SchemeTable) {
    TCorvaneStyleController c(nullptr);
    c.SetColorScheme(row.Scheme);
    // 2.5 is exactly representable in binary floating point, which is why a plain equality check
    // is enough below.
    c.AdvancedPanelStyles().SetStrokeThickness(2.5f);
    c.AdvancedPanelStyles().SetCorners(TCorners{TCorner::TopLeft});
    c.AdvancedPanelStyles().SetCornerType(TCornerType::Bevel);
    // The X and Y radii differ from each other and from the progress bar's 8 and 9, so a getter
    // that returned the wrong axis or the wrong set would fail.
    c.AdvancedPanelStyles().SetXRadius(6);
    c.AdvancedPanelStyles().SetYRadius(7);
    c.AdvancedPanelStyles().SetHeaderHeight(41);
    c.AdvancedPanelStyles().SetFooterHeight(31);
    c.AdvancedProgressBarStyles().SetStrokeThickness(3);
    c.AdvancedProgressBarStyles().SetXRadius(8);
    c.AdvancedProgressBarStyles().SetYRadius(9);
    // A different corner from the panel's, to tell the two sets apart; the corner types differ for
    // the same reason.
    c.AdvancedProgressBarStyles().SetCorners(TCorners{TCorner::BottomRight});
    c.AdvancedProgressBarStyles().SetCornerType(TCornerType::InnerLine);
    c.AdvancedProgressCircleStyles().SetRingThickness(10);
    c.AdvancedProgressCircleStyles().SetIndicatorSize(12);
    // Names the scheme in the failures of all the checks that follow, up to the end of this loop
    // pass.
    SCOPED_TRACE(SchemeName(row.Scheme));
    EXPECT_EQ(c.GetEffectivePanelStrokeThickness(), 2.5f);
    EXPECT_EQ(c.GetEffectivePanelCorners(), TCorners{TCorner::TopLeft});
    EXPECT_EQ(c.GetEffectivePanelCornerType(), TCornerType::Bevel);
    EXPECT_EQ(c.GetEffectivePanelXRadius(), 6);
    EXPECT_EQ(c.GetEffectivePanelYRadius(), 7);
    EXPECT_EQ(c.GetEffectivePanelHeaderHeight(), 41);
    EXPECT_EQ(c.GetEffectivePanelFooterHeight(), 31);
    EXPECT_EQ(c.GetEffectiveProgressBarStrokeThickness(), 3);
    EXPECT_EQ(c.GetEffectiveProgressBarXRadius(), 8);
    EXPECT_EQ(c.GetEffectiveProgressBarYRadius(), 9);
    EXPECT_EQ(c.GetEffectiveProgressBarCorners(), TCorners{TCorner::BottomRight});
    EXPECT_EQ(c.GetEffectiveProgressBarCornerType(), TCornerType::InnerLine);
    EXPECT_EQ(c.GetEffectiveProgressCircleRingThickness(), 10);
    EXPECT_EQ(c.GetEffectiveProgressCircleIndicatorSize(), 12);
  }
}

// ---- Darkening ----

struct TDarkenCase {
  // The colour holds alpha in its top byte, followed by red, green and blue.
  TAlphaColor Color;
  // Below 1 the factor darkens, 1 leaves the colour alone and above 1 it brightens.
  double Factor;
  TAlphaColor Expected;
};

// Each of the three colour channels is scaled on its own, rounded and held at 255, while the alpha
// byte is carried over. For 0xFF80FF40 and 2.5, red 128 gives 320 and is held at 255, green is
// held there as well, and blue 64 gives 160, or A0. Rounding halves to even matters for exact
// halves: 250 times 0.85 is 212.5 and becomes 212, where rounding upwards would give 213.
TEST(DarkenColor, ScalesRedGreenAndBlueRoundingHalvesToEven) {
  const TDarkenCase cases[] = {
      {0, 0.85, 0},                            // "not set" stays unset
      {0x01000000, 0.85, 0x01000000},          // alpha only: not 0, so kept as it is
      {0xFF007BFF, 0.925, 0xFF0072EC},         // 113.775 -> 114, 235.875 -> 236
      {0x80FFFFFF, 0.85, 0x80D9D9D9},          // alpha kept
      {0xFF143C00, 0.925, 0xFF123800},         // 18.5 -> 18 and 55.5 -> 56: halves go to even
      {0xFFF8F9FA, 0.85, 0xFFD3D4D4},          // 212.5 -> 212
      {0xFF808080, 1.0, 0xFF808080},
      {0xFF80FF40, 2.5, 0xFFFFFFA0},           // brightening stops at a full channel
      {0xFF808080, std::nan(""), 0xFF000000},  // no undefined conversion for NaN
  };
  // The input and factor are added to the message because two rows may share an input, as
  // 0xFF808080 does with 1.0 and NaN.
  for (const TDarkenCase& c : cases)
    EXPECT_EQ(Hex(DarkenColor(c.Color, c.Factor)), Hex(c.Expected)) << Hex(c.Color) << " x " << c.Factor;
}

} // namespace
} // namespace corvane
