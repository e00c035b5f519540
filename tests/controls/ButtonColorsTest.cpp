// The advanced button's colours: every preset style in every state as one table (fill,
// border, text colour), then the theme, custom and group colours, and the rules that
// decide between states.

#include <corvane/controls/ButtonColors.h>
#include <corvane/theme/ColorSets.h>
#include <corvane/theme/StyleController.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace corvane::testing {
namespace {

using enum TCorvaneButtonStyle;

// Pins down how ResolveButtonColors turns a style, the mouse and group state and the button's own
// settings into fill, border and text colour. No button is built: a TButtonColorInput is filled
// in, resolved and compared. The preset table goes through InState, the settings cases change a
// default input with a lambda, and the scheme test points one input at a style controller and
// changes that controller between calls. TState lists the situations of the preset table; a new
// value needs a case in InState and a row for each style.
enum class TState { Normal, Hovered, Pressed, SelectedStaysDown, Disabled };

// Starts from a default input, which stands for an enabled button at rest with its hover effect
// on, and changes just the flags that make up the state. Normal therefore has nothing to set.
TButtonColorInput InState(TCorvaneButtonStyle Style, TState State) {
  TButtonColorInput input;
  input.Style = Style;
  switch (State) {
  case TState::Normal: break;
  case TState::Hovered: input.Hovered = true; break;
  // Both flags are set, as the pointer is over a button while it is pressed. The pressed rows thus
  // also prove that pressing wins over hovering.
  case TState::Pressed: input.Pressed = input.Hovered = true; break;
  // Both flags are needed for the latched colour: a member that is selected but does not stay down
  // keeps its normal colours, as a case further down shows.
  case TState::SelectedStaysDown: input.SelectedInGroup = input.StaysDown = true; break;
  case TState::Disabled: input.Enabled = false; break;
  }
  return input;
}

// Writes a colour as alpha, red, green and blue with leading zeros, so no colour at all reads
// #00000000 and a hovered outline's tint #26007BFF. Comparing these strings makes a failure
// readable, where the bare numbers would print in decimal.
std::string Hex(TAlphaColor Color) { return fmt::format("#{:08X}", Color); }

// These two are the text colours that the resolver picks by contrast. They also serve as border
// colours in the table, where an outline style draws its border in its text colour.
constexpr TAlphaColor White = ButtonPalette::White;
constexpr TAlphaColor DarkText = ButtonPalette::DarkText;

// One row of the preset table. A zero fill or stroke is fully transparent, so the solid styles
// have no border and the link style has neither body nor border.
struct TColorCase {
  TCorvaneButtonStyle Style;
  TState State;
  TButtonColors Expected; // fill, stroke, text
};

// The solid styles come straight from the colour table of the button's description; an
// outline style tints its body with its style colour (alpha 0x26 hovered, 0x40 pressed)
// and draws its border in the style colour while tinted, else in its text colour.
const TColorCase StyleStateTable[] = {
    // clang-format off
    {bsPrimary, TState::Normal, {0xFF007BFF, 0, White}},
    {bsPrimary, TState::Hovered, {0xFF0072EC, 0, White}},
    {bsPrimary, TState::Pressed, {0xFF0069D9, 0, White}},
    {bsPrimary, TState::SelectedStaysDown, {0xFF0062CC, 0, White}},
    {bsPrimary, TState::Disabled, {0xFF66B0FF, 0, DarkText}},
    {bsSecondary, TState::Normal, {0xFF6C757D, 0, White}},
    {bsSecondary, TState::Hovered, {0xFF646C74, 0, White}},
    {bsSecondary, TState::Pressed, {0xFF5C636A, 0, White}},
    {bsSecondary, TState::SelectedStaysDown, {0xFF565E64, 0, White}},
    {bsSecondary, TState::Disabled, {0xFFA7ACB1, 0, DarkText}},
    {bsSuccess, TState::Normal, {0xFF28A745, 0, DarkText}},
    {bsSuccess, TState::Hovered, {0xFF259A40, 0, White}},
    {bsSuccess, TState::Pressed, {0xFF228E3B, 0, White}},
    {bsSuccess, TState::SelectedStaysDown, {0xFF208637, 0, White}},
    {bsSuccess, TState::Disabled, {0xFF7ECA8F, 0, DarkText}},
    {bsDanger, TState::Normal, {0xFFDC3545, 0, White}},
    {bsDanger, TState::Hovered, {0xFFCC3140, 0, White}},
    {bsDanger, TState::Pressed, {0xFFBB2D3B, 0, White}},
    {bsDanger, TState::SelectedStaysDown, {0xFFB02A37, 0, White}},
    {bsDanger, TState::Disabled, {0xFFEA868F, 0, DarkText}},
    {bsWarning, TState::Normal, {0xFFFFC107, 0, DarkText}},
    {bsWarning, TState::Hovered, {0xFFECB306, 0, DarkText}},
    {bsWarning, TState::Pressed, {0xFFD9A406, 0, DarkText}},
    {bsWarning, TState::SelectedStaysDown, {0xFFCC9A06, 0, DarkText}},
    {bsWarning, TState::Disabled, {0xFFFFDA6A, 0, DarkText}},
    {bsInfo, TState::Normal, {0xFF17A2B8, 0, DarkText}},
    {bsInfo, TState::Hovered, {0xFF1596AA, 0, White}},
    {bsInfo, TState::Pressed, {0xFF148A9C, 0, White}},
    {bsInfo, TState::SelectedStaysDown, {0xFF128293, 0, White}},
    {bsInfo, TState::Disabled, {0xFF74C7D4, 0, DarkText}},
    {bsLight, TState::Normal, {0xFFF8F9FA, 0, DarkText}},
    {bsLight, TState::Hovered, {0xFFE5E6E7, 0, DarkText}},
    {bsLight, TState::Pressed, {0xFFD3D4D4, 0, DarkText}},
    {bsLight, TState::SelectedStaysDown, {0xFFC6C7C8, 0, DarkText}},
    {bsLight, TState::Disabled, {0xFFFBFBFC, 0, DarkText}},
    {bsDark, TState::Normal, {0xFF343A40, 0, White}},
    {bsDark, TState::Hovered, {0xFF30363B, 0, White}},
    {bsDark, TState::Pressed, {0xFF2C3136, 0, White}},
    {bsDark, TState::SelectedStaysDown, {0xFF2A2E33, 0, White}},
    {bsDark, TState::Disabled, {0xFF85898C, 0, DarkText}},
    {bsLink, TState::Normal, {0, 0, 0xFF007BFF}},
    {bsLink, TState::Hovered, {0, 0, 0xFF007BFF}},
    {bsLink, TState::Pressed, {0, 0, 0xFF007BFF}},
    {bsLink, TState::SelectedStaysDown, {0, 0, DarkText}},
    {bsLink, TState::Disabled, {0, 0, 0xFF6C757D}},
    {bsOutlinePrimary, TState::Normal, {0, 0xFF007BFF, 0xFF007BFF}},
    {bsOutlinePrimary, TState::Hovered, {0x26007BFF, 0xFF007BFF, 0xFF007BFF}},
    {bsOutlinePrimary, TState::Pressed, {0x40007BFF, 0xFF007BFF, 0xFF007BFF}},
    {bsOutlinePrimary, TState::SelectedStaysDown, {0xFF007BFF, White, White}},
    {bsOutlinePrimary, TState::Disabled, {0xFFF8F9FA, DarkText, DarkText}},
    {bsOutlineSecondary, TState::Normal, {0, 0xFF6C757D, 0xFF6C757D}},
    {bsOutlineSecondary, TState::Hovered, {0x266C757D, 0xFF6C757D, 0xFF6C757D}},
    {bsOutlineSecondary, TState::Pressed, {0x406C757D, 0xFF6C757D, 0xFF6C757D}},
    {bsOutlineSecondary, TState::SelectedStaysDown, {0xFF6C757D, White, White}},
    {bsOutlineSecondary, TState::Disabled, {0xFFF8F9FA, DarkText, DarkText}},
    {bsOutlineSuccess, TState::Normal, {0, 0xFF28A745, 0xFF28A745}},
    {bsOutlineSuccess, TState::Hovered, {0x2628A745, 0xFF28A745, 0xFF28A745}},
    {bsOutlineSuccess, TState::Pressed, {0x4028A745, 0xFF28A745, 0xFF28A745}},
    {bsOutlineSuccess, TState::SelectedStaysDown, {0xFF28A745, DarkText, DarkText}},
    {bsOutlineSuccess, TState::Disabled, {0xFFF8F9FA, DarkText, DarkText}},
    {bsOutlineDanger, TState::Normal, {0, 0xFFDC3545, 0xFFDC3545}},
    {bsOutlineDanger, TState::Hovered, {0x26DC3545, 0xFFDC3545, 0xFFDC3545}},
    {bsOutlineDanger, TState::Pressed, {0x40DC3545, 0xFFDC3545, 0xFFDC3545}},
    {bsOutlineDanger, TState::SelectedStaysDown, {0xFFDC3545, White, White}},
    {bsOutlineDanger, TState::Disabled, {0xFFF8F9FA, DarkText, DarkText}},
    {bsOutlineWarning, TState::Normal, {0, 0xFFFFC107, 0xFFFFC107}},
    {bsOutlineWarning, TState::Hovered, {0x26FFC107, 0xFFFFC107, 0xFFFFC107}},
    {bsOutlineWarning, TState::Pressed, {0x40FFC107, 0xFFFFC107, 0xFFFFC107}},
    {bsOutlineWarning, TState::SelectedStaysDown, {0xFFFFC107, DarkText, DarkText}},
    {bsOutlineWarning, TState::Disabled, {0xFFF8F9FA, DarkText, DarkText}},
    {bsOutlineInfo, TState::Normal, {0, 0xFF17A2B8, 0xFF17A2B8}},
    {bsOutlineInfo, TState::Hovered, {0x2617A2B8, 0xFF17A2B8, 0xFF17A2B8}},
    {bsOutlineInfo, TState::Pressed, {0x4017A2B8, 0xFF17A2B8, 0xFF17A2B8}},
    {bsOutlineInfo, TState::SelectedStaysDown, {0xFF17A2B8, DarkText, DarkText}},
    {bsOutlineInfo, TState::Disabled, {0xFFF8F9FA, DarkText, DarkText}},
    {bsOutlineLight, TState::Normal, {0, 0xFFF8F9FA, 0xFFF8F9FA}},
    {bsOutlineLight, TState::Hovered, {0x26F8F9FA, 0xFFF8F9FA, 0xFFF8F9FA}},
    {bsOutlineLight, TState::Pressed, {0x40F8F9FA, 0xFFF8F9FA, 0xFFF8F9FA}},
    {bsOutlineLight, TState::SelectedStaysDown, {0xFFF8F9FA, DarkText, DarkText}},
    {bsOutlineLight, TState::Disabled, {0xFFF8F9FA, DarkText, DarkText}},
    {bsOutlineDark, TState::Normal, {0, 0xFF343A40, 0xFF343A40}},
    {bsOutlineDark, TState::Hovered, {0x26343A40, 0xFF343A40, 0xFF343A40}},
    {bsOutlineDark, TState::Pressed, {0x40343A40, 0xFF343A40, 0xFF343A40}},
    {bsOutlineDark, TState::SelectedStaysDown, {0xFF343A40, White, White}},
    {bsOutlineDark, TState::Disabled, {0xFFF8F9FA, DarkText, DarkText}},
    // clang-format on
};

// The text colour is checked in each state because it follows the fill and not the style. Success
// has dark text on its normal 0xFF28A745, but white text once hovering darkens the fill to
// 0xFF259A40. Selected outline styles get a solid body, and their text and border switch to the
// contrasting colour together.
TEST(ButtonColors, EveryPresetStyleInEveryState) {
  for (const TColorCase& c : StyleStateTable) {
    const TButtonColors actual = ResolveButtonColors(InState(c.Style, c.State));
    // The style's number is used as an index into its names, which works only while the values run
    // from zero without gaps and the names keep the same order. The state is shown by its number,
    // from 0 for Normal to 4 for Disabled.
    SCOPED_TRACE(fmt::format("{} in state {}", TEnumNames<TCorvaneButtonStyle>::Values[static_cast<int>(c.Style)],
                             static_cast<int>(c.State)));
    // The three parts are compared one by one, so a failure tells which of them is wrong and the
    // others are still checked.
    EXPECT_EQ(Hex(actual.Fill), Hex(c.Expected.Fill));
    EXPECT_EQ(Hex(actual.Stroke), Hex(c.Expected.Stroke));
    EXPECT_EQ(Hex(actual.TextColor), Hex(c.Expected.TextColor));
  }
}

// Colours that the button's own settings or its theme decide.
struct TSettingCase {
  // Shown in the failure trace; it states the rule that the case stands for.
  std::string Name;
  TButtonColorInput Input;
  TButtonColors Expected;
};

TEST(ButtonColors, CustomGroupAndHoverSettings) {
  // Builds the input for one case: the style first, then the case's own changes. Change is a
  // template parameter, so each case can pass a different lambda, and an empty one leaves the
  // defaults.
  auto input = [](TCorvaneButtonStyle Style, auto Change) {
    TButtonColorInput in;
    in.Style = Style;
    Change(in);
    return in;
  };
  // Together the cases fix the order of precedence: disabled comes first, then selection, then
  // pressing, then hovering, and a group-selected colour replaces the latched one. A custom font
  // colour holds at rest only; red text turns white when the hovered fill becomes 0xFF0072EC.
  // Switching the hover effect off silences both pressing and hovering, but not the style's own
  // colours.
  const TSettingCase cases[] = {
      {"custom colour without a fill paints primary",
       input(bsCustomColour, [](auto&) {}), {0xFF007BFF, 0, White}},
      {"custom fill, stroke and font colour",
       input(bsCustomColour, [](auto& in) { in.CustomFillColor = 0xFF112233, in.CustomStrokeColor = 0xFFAABBCC, in.CustomFontColor = 0xFFFF0000; }),
       {0xFF112233, 0xFFAABBCC, 0xFFFF0000}},
      {"a hovered custom button's text contrasts with its darkened fill",
       input(bsCustomColour, [](auto& in) { in.CustomFontColor = 0xFFFF0000, in.Hovered = true; }),
       {0xFF0072EC, 0, White}},
      {"the group-selected colour wins over the latched colour",
       input(bsPrimary, [](auto& in) { in.SelectedInGroup = in.StaysDown = true, in.GroupSelectedColour = 0xFF00FF00; }),
       {0xFF00FF00, 0, DarkText}},
      {"a selected member that does not stay down keeps its colours",
       input(bsDanger, [](auto& in) { in.SelectedInGroup = true; }), {0xFFDC3545, 0, White}},
      {"selection wins over hover and press",
       input(bsPrimary, [](auto& in) { in.SelectedInGroup = in.StaysDown = in.Pressed = in.Hovered = true; }),
       {0xFF0062CC, 0, White}},
      {"without hover effect pressing and hovering change nothing",
       input(bsSuccess, [](auto& in) { in.HoverEffect = false, in.Pressed = in.Hovered = true; }),
       {0xFF28A745, 0, DarkText}},
      {"without hover effect an outline button stays empty; its border keeps the text colour",
       input(bsOutlineInfo, [](auto& in) { in.HoverEffect = false, in.Hovered = true; }),
       {0, 0xFF17A2B8, 0xFF17A2B8}},
      {"a disabled button ignores selection and hover",
       input(bsPrimary, [](auto& in) { in.Enabled = false, in.SelectedInGroup = in.StaysDown = in.Hovered = true; }),
       {0xFF66B0FF, 0, DarkText}},
      {"the scheme style without a controller is primary",
       input(bsColorScheme, [](auto&) {}), {0xFF007BFF, 0, White}},
  };
  // Each input is complete in itself, so the cases do not depend on one another or on their order.
  for (const TSettingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TButtonColors actual = ResolveButtonColors(c.Input);
    EXPECT_EQ(Hex(actual.Fill), Hex(c.Expected.Fill));
    EXPECT_EQ(Hex(actual.Stroke), Hex(c.Expected.Stroke));
    EXPECT_EQ(Hex(actual.TextColor), Hex(c.Expected.TextColor));
  }
}

// Covers the fixed schemes first and then the custom one, on the same controller and the same
// input.
TEST(ButtonColors, TheSchemeStyleFollowsTheController) {
  TCorvaneStyleController controller(nullptr);
  TButtonColorInput input;
  input.Style = bsColorScheme;
  // The input holds a pointer, so the controller has to outlive it. It also means that a change to
  // the controller shows in the next call without filling in the input again.
  input.Controller = &controller;
  // The default scheme and the primary scheme expect the same fill; the other seven each have
  // their own palette colour.
  const std::pair<TCorvaneGridColorScheme, TAlphaColor> schemes[] = {
      {TCorvaneGridColorScheme::gcsDefault, ButtonPalette::Primary}, {TCorvaneGridColorScheme::gcsPrimary, ButtonPalette::Primary},
      {TCorvaneGridColorScheme::gcsSecondary, ButtonPalette::Secondary}, {TCorvaneGridColorScheme::gcsSuccess, ButtonPalette::Success},
      {TCorvaneGridColorScheme::gcsDanger, ButtonPalette::Danger}, {TCorvaneGridColorScheme::gcsWarning, ButtonPalette::Warning},
      {TCorvaneGridColorScheme::gcsInfo, ButtonPalette::Info}, {TCorvaneGridColorScheme::gcsLight, ButtonPalette::Light},
      {TCorvaneGridColorScheme::gcsDark, ButtonPalette::Dark}};
  for (const auto& [scheme, fill] : schemes) {
    // Must come before resolving, since the input itself never changes in this loop and only the
    // controller tells the schemes apart.
    controller.SetColorScheme(scheme);
    SCOPED_TRACE(TEnumNames<TCorvaneGridColorScheme>::Values[static_cast<int>(scheme)]);
    EXPECT_EQ(Hex(ResolveButtonColors(input).Fill), Hex(fill));
    // The expected text colour is computed and not written out. It is worth as much as
    // ContrastTextColor itself, whose results the last test fixes with literal values.
    EXPECT_EQ(Hex(ResolveButtonColors(input).TextColor), Hex(ContrastTextColor(fill)));
  }

  // The custom scheme answers from the controller's button colours, state by state.
  controller.SetColorScheme(TCorvaneGridColorScheme::gcsCustom);
  // A reference into the controller, so the setters below act on the colours that the input
  // already points to.
  TCorvaneAdvancedButtonColors& set = controller.AdvancedButtonColors();
  set.SetBackgroundColor(0xFF101010);
  set.SetTextColor(0xFFFFFF00);
  set.SetHoverBackgroundColor(0xFFEEEEEE);
  set.SetPressedBackgroundColor(0xFF202020);
  // At rest the custom scheme uses its own text colour, here yellow, even though contrast with the
  // dark fill would give white.
  EXPECT_EQ(ResolveButtonColors(input), (TButtonColors{0xFF101010, 0, 0xFFFFFF00}));
  input.Hovered = true;
  // Hovering replaces the fill, and the text is now the dark one that contrasts with 0xFFEEEEEE,
  // no longer the yellow set above.
  EXPECT_EQ(ResolveButtonColors(input), (TButtonColors{0xFFEEEEEE, 0, DarkText}));
  // Hovered is still true from the step before, so this also shows that the pressed colour wins
  // over the hover colour.
  input.Pressed = true;
  EXPECT_EQ(ResolveButtonColors(input), (TButtonColors{0xFF202020, 0, White}));
  // Both flags are cleared so that the last check depends on the selection alone.
  input.Pressed = input.Hovered = false;
  // StaysDown is left false: with a group-selected colour given, being selected is enough to
  // change the fill, while the latched colour of the preset styles needs both flags.
  input.SelectedInGroup = true;
  set.SetGroupSelectedColour(0xFF00AA00);
  EXPECT_EQ(Hex(ResolveButtonColors(input).Fill), "#FF00AA00");
}

TEST(ButtonColors, ContrastAndScaling) {
  EXPECT_EQ(ContrastTextColor(0), DarkText);
  // Opaque black would call for white text, but at alpha 0x7F, 127 of 255, what lies behind the
  // button counts for more, so the text is dark as it is with no fill at all.
  EXPECT_EQ(ContrastTextColor(0x7F000000), DarkText); // mostly transparent
  EXPECT_EQ(ContrastTextColor(0xFF000000), White);
  EXPECT_EQ(ContrastTextColor(0xFFFFFFFF), DarkText);
  // Scaling works on red, green and blue separately: 255 x 0.5 = 127.5 gives 128, which is 0x80.
  // The alpha of 0x80 is the same before and after, so a darkened colour stays as transparent as
  // it was.
  EXPECT_EQ(Hex(ScaleColor(0x80FFFFFF, 0.5)), "#80808080"); // 127.5 rounds to even; alpha kept
  EXPECT_EQ(Hex(ScaleColor(0xFF030303, 0.5)), "#FF020202"); // 1.5 rounds to even
  // Outline primary and outline dark are the first and last outline styles in the table above. The
  // link style has an empty body like an outline style at rest, but no border, so it must not
  // count as one.
  EXPECT_TRUE(IsOutlineStyle(bsOutlinePrimary));
  EXPECT_TRUE(IsOutlineStyle(bsOutlineDark));
  EXPECT_FALSE(IsOutlineStyle(bsLink));
  EXPECT_FALSE(IsOutlineStyle(bsColorScheme));
}

} // namespace
} // namespace corvane::testing
