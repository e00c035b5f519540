/*
 * Holds the theme's values for seven kinds of control and reports each real change to the owner.
 * Every set is a pair: a plain struct with the values and their defaults, and a class that reads
 * them through Values() and writes them through Change(), both inherited from TCorvaneColorSetOf.
 * A setter reports one change for each value that differs, while Assign() copies a whole struct
 * and reports once. A new value needs a field, a getter and a setter here, and an entry in the
 * property table of its class.
 */
#pragma once

// The seven colour sets of a style controller, one per kind of control. Each set's values
// live in a plain struct whose member initialisers are the set's initial values.
//
//   TCorvaneAdvancedGridColors            grid header, body, rows and hover
//   TCorvaneAdvancedPanelStyles           panel corners, fill, stroke, header and footer
//   TCorvaneLayoutColors                  layout container fills and row colours
//   TCorvaneAdvancedProgressBarStyles     progress bar colours and shape
//   TCorvaneAdvancedProgressCircleStyles  progress circle colours and ring
//   TCorvaneAdvancedButtonColors          advanced button colours
//   TCorvaneAdvancedSwitchColors          switch colours

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Corners.h>
#include <corvane/theme/ColorSet.h>

namespace corvane {

// ---- Grid ----

struct TCorvaneAdvancedGridColorValues {
  // Colours carry alpha in the top byte, then red, green and blue: this one is opaque with 0xD3,
  // or 211, in each channel, a light grey.
  TAlphaColor HeaderBackgroundColor = 0xFFD3D3D3;
  TAlphaColor HeaderFontColor = 0xFF000000;
  TAlphaColor BackgroundColor = 0xFFFFFFFF;
  TAlphaColor FontColor = 0xFF000000;
  TAlphaColor BorderColor = 0xFF808080;
  // Each channel is 245 against 255 in BackgroundColor, so alternate rows stand out only slightly
  // from the body. The two are separate values: a theme that darkens BackgroundColor has to set
  // this one as well.
  TAlphaColor AlternateRowColor = 0xFFF5F5F5;
  TAlphaColor SelectedRowColor = 0xFFADD8E6;
  TAlphaColor HoverColor = 0xFFFFFFE0;
  // CopyValues() relies on this to decide whether an assigned set differs. Being defaulted, it
  // takes in any field added later without further work.
  bool operator==(const TCorvaneAdvancedGridColorValues&) const = default;
};

// Passes itself as the first template argument so that the base's Assign() can recognise a source
// of exactly this kind; any other source is handed on to TPersistent::Assign().
class TCorvaneAdvancedGridColors
    : public TCorvaneColorSetOf<TCorvaneAdvancedGridColors, TCorvaneAdvancedGridColorValues> {
  // Nothing else in the class body declares the StaticClassInfo() that ColorSets.cpp defines, so
  // the macro has to stay together with that definition.
  CORVANE_CLASS(TCorvaneAdvancedGridColors)
public:
  // Without an owner the set works as a plain holder of values and its changes are reported to
  // nobody, which suits a set built only as the source of an Assign(). The owner is kept as a bare
  // pointer and is not deleted by the set.
  explicit TCorvaneAdvancedGridColors(TComponent* AOwner = nullptr) : TCorvaneColorSetOf(AOwner) {}

  // The getters return copies taken from the value struct, so a caller cannot alter a colour
  // without passing through a setter.
  [[nodiscard]] TAlphaColor HeaderBackgroundColor() const { return Values().HeaderBackgroundColor; }
  [[nodiscard]] TAlphaColor HeaderFontColor() const { return Values().HeaderFontColor; }
  [[nodiscard]] TAlphaColor BackgroundColor() const { return Values().BackgroundColor; }
  [[nodiscard]] TAlphaColor FontColor() const { return Values().FontColor; }
  [[nodiscard]] TAlphaColor BorderColor() const { return Values().BorderColor; }
  [[nodiscard]] TAlphaColor AlternateRowColor() const { return Values().AlternateRowColor; }
  [[nodiscard]] TAlphaColor SelectedRowColor() const { return Values().SelectedRowColor; }
  [[nodiscard]] TAlphaColor HoverColor() const { return Values().HoverColor; }
  // The member pointer tells Change() which field to compare, store and report. On a fresh set,
  // passing 0xFFD3D3D3 changes nothing and stays silent; passing 0xFF000000 stores it and reports
  // once.
  void SetHeaderBackgroundColor(TAlphaColor Value) { Change(&ValuesType::HeaderBackgroundColor, Value); }
  void SetHeaderFontColor(TAlphaColor Value) { Change(&ValuesType::HeaderFontColor, Value); }
  void SetBackgroundColor(TAlphaColor Value) { Change(&ValuesType::BackgroundColor, Value); }
  void SetFontColor(TAlphaColor Value) { Change(&ValuesType::FontColor, Value); }
  void SetBorderColor(TAlphaColor Value) { Change(&ValuesType::BorderColor, Value); }
  void SetAlternateRowColor(TAlphaColor Value) { Change(&ValuesType::AlternateRowColor, Value); }
  void SetSelectedRowColor(TAlphaColor Value) { Change(&ValuesType::SelectedRowColor, Value); }
  // Setting all eight colours one after the other can report up to eight changes. Filling an
  // ownerless set and assigning it to this one reports a single change.
  void SetHoverColor(TAlphaColor Value) { Change(&ValuesType::HoverColor, Value); }
};

// ---- Panel ----

struct TCorvaneAdvancedPanelStyleValues {
  // All corners take part in the rounding at first; which of them do is kept apart from how far
  // they are rounded, which the two radii hold.
  TCorners Corners = AllCorners;
  TCornerType CornerType = TCornerType::Round;
  TAlphaColor FillColor = 0xFFFFFFFF;
  // The footer starts lower than the header, 30 against 40, and the two heights are not tied to
  // each other.
  float FooterHeight = 30;
  float HeaderHeight = 40;
  TAlphaColor StrokeColor = 0xFFD0D0D0;
  float StrokeThickness = 1;
  float XRadius = 4;
  float YRadius = 4;
  // Numbers are compared exactly here, whereas the setters go through SameValue(). A NaN never
  // equals itself, so assigning a set that holds one counts as a change every time.
  bool operator==(const TCorvaneAdvancedPanelStyleValues&) const = default;
};

// Carries shape and sizes besides colours, so one report to the owner may mean a new height or
// radius and not just a new colour.
class TCorvaneAdvancedPanelStyles
    : public TCorvaneColorSetOf<TCorvaneAdvancedPanelStyles, TCorvaneAdvancedPanelStyleValues> {
  CORVANE_CLASS(TCorvaneAdvancedPanelStyles)
public:
  explicit TCorvaneAdvancedPanelStyles(TComponent* AOwner = nullptr) : TCorvaneColorSetOf(AOwner) {}

  [[nodiscard]] TCorners Corners() const { return Values().Corners; }
  [[nodiscard]] TCornerType CornerType() const { return Values().CornerType; }
  [[nodiscard]] TAlphaColor FillColor() const { return Values().FillColor; }
  [[nodiscard]] float FooterHeight() const { return Values().FooterHeight; }
  [[nodiscard]] float HeaderHeight() const { return Values().HeaderHeight; }
  [[nodiscard]] TAlphaColor StrokeColor() const { return Values().StrokeColor; }
  [[nodiscard]] float StrokeThickness() const { return Values().StrokeThickness; }
  [[nodiscard]] float XRadius() const { return Values().XRadius; }
  [[nodiscard]] float YRadius() const { return Values().YRadius; }
  // A whole corner set replaces the old one; to add or drop a single corner, a caller reads
  // Corners(), alters the copy and passes it back.
  void SetCorners(TCorners Value) { Change(&ValuesType::Corners, Value); }
  void SetCornerType(TCornerType Value) { Change(&ValuesType::CornerType, Value); }
  void SetFillColor(TAlphaColor Value) { Change(&ValuesType::FillColor, Value); }
  // The height is stored as given, with no range check at this level. Change() picks the
  // floating-point comparison for it, since its type is float.
  void SetFooterHeight(float Value) { Change(&ValuesType::FooterHeight, Value); }
  void SetHeaderHeight(float Value) { Change(&ValuesType::HeaderHeight, Value); }
  void SetStrokeColor(TAlphaColor Value) { Change(&ValuesType::StrokeColor, Value); }
  void SetStrokeThickness(float Value) { Change(&ValuesType::StrokeThickness, Value); }
  void SetXRadius(float Value) { Change(&ValuesType::XRadius, Value); }
  void SetYRadius(float Value) { Change(&ValuesType::YRadius, Value); }
};

// ---- Layout container ----

// All zero: a layout container keeps its own colours until a theme sets these.
struct TCorvaneLayoutColorValues {
  // 0 is also what DarkenColor() returns for 0, so a shade derived from an unset colour stays
  // unset.
  TAlphaColor StandardColor = 0;
  TAlphaColor HoverColor = 0;
  TAlphaColor ClickedColor = 0;
  // Even and odd rows have a colour each, so a theme can set one and leave the other at 0.
  TAlphaColor EvenRowColor = 0;
  TAlphaColor OddRowColor = 0;
  bool operator==(const TCorvaneLayoutColorValues&) const = default;
};

// Behaves like the other sets in every way but its defaults, so a fresh one differs from a themed
// one in exactly the colours the theme has set.
class TCorvaneLayoutColors : public TCorvaneColorSetOf<TCorvaneLayoutColors, TCorvaneLayoutColorValues> {
  CORVANE_CLASS(TCorvaneLayoutColors)
public:
  explicit TCorvaneLayoutColors(TComponent* AOwner = nullptr) : TCorvaneColorSetOf(AOwner) {}

  [[nodiscard]] TAlphaColor StandardColor() const { return Values().StandardColor; }
  [[nodiscard]] TAlphaColor HoverColor() const { return Values().HoverColor; }
  [[nodiscard]] TAlphaColor ClickedColor() const { return Values().ClickedColor; }
  [[nodiscard]] TAlphaColor EvenRowColor() const { return Values().EvenRowColor; }
  [[nodiscard]] TAlphaColor OddRowColor() const { return Values().OddRowColor; }
  // Passing 0 takes a colour back to the unset state; it is reported as a change only when another
  // value was there before.
  void SetStandardColor(TAlphaColor Value) { Change(&ValuesType::StandardColor, Value); }
  void SetHoverColor(TAlphaColor Value) { Change(&ValuesType::HoverColor, Value); }
  void SetClickedColor(TAlphaColor Value) { Change(&ValuesType::ClickedColor, Value); }
  void SetEvenRowColor(TAlphaColor Value) { Change(&ValuesType::EvenRowColor, Value); }
  void SetOddRowColor(TAlphaColor Value) { Change(&ValuesType::OddRowColor, Value); }
};

// ---- Progress bar ----

struct TCorvaneAdvancedProgressBarStyleValues {
  // The unfilled part is a pale grey, 0xE9, 0xEC, 0xEF, and the filled part a strong blue, so the
  // two differ clearly without the outline.
  TAlphaColor BackgroundColor = 0xFFE9ECEF;
  TAlphaColor ProgressColor = 0xFF0056D2;
  TAlphaColor TextColor = 0xFF000000;
  // The outline colour, its thickness, the radii and the corners start with the same values as in
  // the panel styles, but they are copies: changing one struct leaves the other as it was.
  TAlphaColor StrokeColor = 0xFFD0D0D0;
  float StrokeThickness = 1;
  float XRadius = 4;
  float YRadius = 4;
  TCorners Corners = AllCorners;
  TCornerType CornerType = TCornerType::Round;
  // As for the panel, the float members are compared exactly when a whole set is assigned.
  bool operator==(const TCorvaneAdvancedProgressBarStyleValues&) const = default;
};

// Its members are the same in kind as those of the panel, but the classes are unrelated for
// Assign(): a panel style given as the source fails the type test and is not copied.
class TCorvaneAdvancedProgressBarStyles
    : public TCorvaneColorSetOf<TCorvaneAdvancedProgressBarStyles, TCorvaneAdvancedProgressBarStyleValues> {
  CORVANE_CLASS(TCorvaneAdvancedProgressBarStyles)
public:
  explicit TCorvaneAdvancedProgressBarStyles(TComponent* AOwner = nullptr) : TCorvaneColorSetOf(AOwner) {}

  [[nodiscard]] TAlphaColor BackgroundColor() const { return Values().BackgroundColor; }
  [[nodiscard]] TAlphaColor ProgressColor() const { return Values().ProgressColor; }
  [[nodiscard]] TAlphaColor TextColor() const { return Values().TextColor; }
  [[nodiscard]] TAlphaColor StrokeColor() const { return Values().StrokeColor; }
  [[nodiscard]] float StrokeThickness() const { return Values().StrokeThickness; }
  [[nodiscard]] float XRadius() const { return Values().XRadius; }
  [[nodiscard]] float YRadius() const { return Values().YRadius; }
  [[nodiscard]] TCorners Corners() const { return Values().Corners; }
  [[nodiscard]] TCornerType CornerType() const { return Values().CornerType; }
  void SetBackgroundColor(TAlphaColor Value) { Change(&ValuesType::BackgroundColor, Value); }
  void SetProgressColor(TAlphaColor Value) { Change(&ValuesType::ProgressColor, Value); }
  void SetTextColor(TAlphaColor Value) { Change(&ValuesType::TextColor, Value); }
  void SetStrokeColor(TAlphaColor Value) { Change(&ValuesType::StrokeColor, Value); }
  void SetStrokeThickness(float Value) { Change(&ValuesType::StrokeThickness, Value); }
  // Only the horizontal radius changes; for evenly rounded corners a caller sets YRadius to the
  // same value.
  void SetXRadius(float Value) { Change(&ValuesType::XRadius, Value); }
  void SetYRadius(float Value) { Change(&ValuesType::YRadius, Value); }
  void SetCorners(TCorners Value) { Change(&ValuesType::Corners, Value); }
  void SetCornerType(TCornerType Value) { Change(&ValuesType::CornerType, Value); }
};

// ---- Progress circle ----

struct TCorvaneAdvancedProgressCircleStyleValues {
  // The same blue as the bar's ProgressColor and the same pale grey for the rest, so bars and
  // circles match until a theme changes one of them. Nothing keeps them equal afterwards.
  TAlphaColor ProgressColor = 0xFF0056D2;
  TAlphaColor UnusedColor = 0xFFE9ECEF;
  TAlphaColor IndicatorColor = 0xFF003D8F;
  TAlphaColor TextColor = 0xFF000000;
  // Ring and indicator start at the same size, 8. A theme that widens the ring to 12 leaves
  // IndicatorSize at 8 unless it sets that too.
  float RingThickness = 8;
  float IndicatorSize = 8;
  bool operator==(const TCorvaneAdvancedProgressCircleStyleValues&) const = default;
};

// Has no stroke or corner values, unlike the bar, but adds the ring and indicator sizes and a
// colour for the indicator.
class TCorvaneAdvancedProgressCircleStyles
    : public TCorvaneColorSetOf<TCorvaneAdvancedProgressCircleStyles, TCorvaneAdvancedProgressCircleStyleValues> {
  CORVANE_CLASS(TCorvaneAdvancedProgressCircleStyles)
public:
  explicit TCorvaneAdvancedProgressCircleStyles(TComponent* AOwner = nullptr) : TCorvaneColorSetOf(AOwner) {}

  [[nodiscard]] TAlphaColor ProgressColor() const { return Values().ProgressColor; }
  [[nodiscard]] TAlphaColor UnusedColor() const { return Values().UnusedColor; }
  [[nodiscard]] TAlphaColor IndicatorColor() const { return Values().IndicatorColor; }
  [[nodiscard]] TAlphaColor TextColor() const { return Values().TextColor; }
  [[nodiscard]] float RingThickness() const { return Values().RingThickness; }
  [[nodiscard]] float IndicatorSize() const { return Values().IndicatorSize; }
  void SetProgressColor(TAlphaColor Value) { Change(&ValuesType::ProgressColor, Value); }
  void SetUnusedColor(TAlphaColor Value) { Change(&ValuesType::UnusedColor, Value); }
  void SetIndicatorColor(TAlphaColor Value) { Change(&ValuesType::IndicatorColor, Value); }
  void SetTextColor(TAlphaColor Value) { Change(&ValuesType::TextColor, Value); }
  // Like the other numbers, it is reported only when SameValue() finds a difference, so passing 8
  // to a fresh set is silent.
  void SetRingThickness(float Value) { Change(&ValuesType::RingThickness, Value); }
  void SetIndicatorSize(float Value) { Change(&ValuesType::IndicatorSize, Value); }
};

// ---- Advanced button ----

struct TCorvaneAdvancedButtonColorValues {
  TAlphaColor BackgroundColor = 0xFF007BFF;
  TAlphaColor TextColor = 0xFFFFFFFF;
  // The three backgrounds darken step by step, with green falling from 0x7B to 0x56 to 0x3D. They
  // are fixed values, not derived from BackgroundColor, so a theme with another base colour sets
  // all three.
  TAlphaColor HoverBackgroundColor = 0xFF0056D2;
  TAlphaColor PressedBackgroundColor = 0xFF003D8F;
  // Equal to BackgroundColor, so the border does not show at first. A new background alone leaves
  // the old blue as a visible edge.
  TAlphaColor BorderColor = 0xFF007BFF;
  TAlphaColor GroupSelectedColour = 0; // 0: the theme offers no group-selected colour
  bool operator==(const TCorvaneAdvancedButtonColorValues&) const = default;
};

// Five of its six colours start opaque and ready to use; GroupSelectedColour starts at 0 and is
// the one that a reader has to test before use.
class TCorvaneAdvancedButtonColors
    : public TCorvaneColorSetOf<TCorvaneAdvancedButtonColors, TCorvaneAdvancedButtonColorValues> {
  CORVANE_CLASS(TCorvaneAdvancedButtonColors)
public:
  explicit TCorvaneAdvancedButtonColors(TComponent* AOwner = nullptr) : TCorvaneColorSetOf(AOwner) {}

  [[nodiscard]] TAlphaColor BackgroundColor() const { return Values().BackgroundColor; }
  [[nodiscard]] TAlphaColor TextColor() const { return Values().TextColor; }
  [[nodiscard]] TAlphaColor HoverBackgroundColor() const { return Values().HoverBackgroundColor; }
  [[nodiscard]] TAlphaColor PressedBackgroundColor() const { return Values().PressedBackgroundColor; }
  [[nodiscard]] TAlphaColor BorderColor() const { return Values().BorderColor; }
  [[nodiscard]] TAlphaColor GroupSelectedColour() const { return Values().GroupSelectedColour; }
  void SetBackgroundColor(TAlphaColor Value) { Change(&ValuesType::BackgroundColor, Value); }
  void SetTextColor(TAlphaColor Value) { Change(&ValuesType::TextColor, Value); }
  void SetHoverBackgroundColor(TAlphaColor Value) { Change(&ValuesType::HoverBackgroundColor, Value); }
  void SetPressedBackgroundColor(TAlphaColor Value) { Change(&ValuesType::PressedBackgroundColor, Value); }
  void SetBorderColor(TAlphaColor Value) { Change(&ValuesType::BorderColor, Value); }
  // Going back to 0 withdraws the colour again, and the owner hears of it like any other change.
  void SetGroupSelectedColour(TAlphaColor Value) { Change(&ValuesType::GroupSelectedColour, Value); }
};

// ---- Switch ----

// All zero: 0 means "use the scheme's colour" for every colour but the border.
struct TCorvaneAdvancedSwitchColorValues {
  TAlphaColor OnColor = 0;
  TAlphaColor OffColor = 0;
  TAlphaColor ThumbColor = 0;
  TAlphaColor TextColor = 0;
  // Read as a plain colour, 0 has zero alpha, which means no visible border.
  TAlphaColor BorderColor = 0;
  bool operator==(const TCorvaneAdvancedSwitchColorValues&) const = default;
};

// Keeps the 0 values as they are: the getters return them unchanged, and choosing the scheme's
// colour instead is left to whoever reads them.
class TCorvaneAdvancedSwitchColors
    : public TCorvaneColorSetOf<TCorvaneAdvancedSwitchColors, TCorvaneAdvancedSwitchColorValues> {
  CORVANE_CLASS(TCorvaneAdvancedSwitchColors)
public:
  explicit TCorvaneAdvancedSwitchColors(TComponent* AOwner = nullptr) : TCorvaneColorSetOf(AOwner) {}

  [[nodiscard]] TAlphaColor OnColor() const { return Values().OnColor; }
  [[nodiscard]] TAlphaColor OffColor() const { return Values().OffColor; }
  [[nodiscard]] TAlphaColor ThumbColor() const { return Values().ThumbColor; }
  [[nodiscard]] TAlphaColor TextColor() const { return Values().TextColor; }
  [[nodiscard]] TAlphaColor BorderColor() const { return Values().BorderColor; }
  // The on and off colours are independent, so a theme may set this one and leave OffColor at 0.
  void SetOnColor(TAlphaColor Value) { Change(&ValuesType::OnColor, Value); }
  void SetOffColor(TAlphaColor Value) { Change(&ValuesType::OffColor, Value); }
  void SetThumbColor(TAlphaColor Value) { Change(&ValuesType::ThumbColor, Value); }
  void SetTextColor(TAlphaColor Value) { Change(&ValuesType::TextColor, Value); }
  void SetBorderColor(TAlphaColor Value) { Change(&ValuesType::BorderColor, Value); }
};

} // namespace corvane
