/*
 * Builds one property table per colour set, tying each published name to the getter, setter and
 * default of one value. Every StaticClassInfo() takes the same path: its first call runs a lambda
 * that makes a fresh value struct, reads the defaults from it and chains the entries through
 * TClassInfoBuilder, and later calls return the same object. The setters named here are the
 * ordinary ones, so a value set through them is compared and reported to the owner. A field added
 * to a value struct needs its own entry here to join the table.
 */
#include <corvane/theme/ColorSets.h>

#include <corvane/platform/Properties.h>

// The property tables of the colour sets. Every stored default is the value struct's
// initial value, so a fresh set writes nothing to a form file.

namespace corvane {

// TPersistent is named as the parent because the two base classes in between only share value
// handling and have no table of their own. All eight values are colours, so Color() serves for
// every entry.
const TClassInfo& TCorvaneAdvancedGridColors::StaticClassInfo() {
  using C = TCorvaneAdvancedGridColors;
  // The lambda is called on the spot to initialise a function-local static. The language runs that
  // once, even when several threads arrive together, and would try again on the next call if it
  // threw.
  static const TClassInfo info = [] {
    // A default-made struct carries the member initialisers of the header, so the default of
    // HeaderBackgroundColor becomes 0xFFD3D3D3 without the number being written twice. The struct
    // is gone once the lambda returns.
    const ValuesType initial;
    return TClassInfoBuilder<C>("TCorvaneAdvancedGridColors", &TPersistent::StaticClassInfo())
        .Color("HeaderBackgroundColor", &C::HeaderBackgroundColor, &C::SetHeaderBackgroundColor,
               initial.HeaderBackgroundColor)
        .Color("HeaderFontColor", &C::HeaderFontColor, &C::SetHeaderFontColor, initial.HeaderFontColor)
        .Color("BackgroundColor", &C::BackgroundColor, &C::SetBackgroundColor, initial.BackgroundColor)
        .Color("FontColor", &C::FontColor, &C::SetFontColor, initial.FontColor)
        .Color("BorderColor", &C::BorderColor, &C::SetBorderColor, initial.BorderColor)
        .Color("AlternateRowColor", &C::AlternateRowColor, &C::SetAlternateRowColor, initial.AlternateRowColor)
        .Color("SelectedRowColor", &C::SelectedRowColor, &C::SetSelectedRowColor, initial.SelectedRowColor)
        .Color("HoverColor", &C::HoverColor, &C::SetHoverColor, initial.HoverColor)
        .Build();
  }();
  // The static lives to the end of the program, so callers may keep the reference.
  return info;
}

// Colours are entered with Color(); the corner settings and the plain numbers go through
// Property().
const TClassInfo& TCorvaneAdvancedPanelStyles::StaticClassInfo() {
  using C = TCorvaneAdvancedPanelStyles;
  static const TClassInfo info = [] {
    // Supplies, for example, 30 for FooterHeight and 40 for HeaderHeight. Changing an initialiser
    // in the header therefore also changes which values count as the default.
    const ValuesType initial;
    return TClassInfoBuilder<C>("TCorvaneAdvancedPanelStyles", &TPersistent::StaticClassInfo())
        .Property("Corners", &C::Corners, &C::SetCorners, initial.Corners)
        .Property("CornerType", &C::CornerType, &C::SetCornerType, initial.CornerType)
        .Color("FillColor", &C::FillColor, &C::SetFillColor, initial.FillColor)
        .Property("FooterHeight", &C::FooterHeight, &C::SetFooterHeight, initial.FooterHeight)
        .Property("HeaderHeight", &C::HeaderHeight, &C::SetHeaderHeight, initial.HeaderHeight)
        .Color("StrokeColor", &C::StrokeColor, &C::SetStrokeColor, initial.StrokeColor)
        .Property("StrokeThickness", &C::StrokeThickness, &C::SetStrokeThickness, initial.StrokeThickness)
        .Property("XRadius", &C::XRadius, &C::SetXRadius, initial.XRadius)
        .Property("YRadius", &C::YRadius, &C::SetYRadius, initial.YRadius)
        .Build();
  }();
  return info;
}

// Every default is 0 here, so a colour set back to 0 equals its default again and cannot be told
// from one that was never set.
const TClassInfo& TCorvaneLayoutColors::StaticClassInfo() {
  using C = TCorvaneLayoutColors;
  static const TClassInfo info = [] {
    const ValuesType initial;
    return TClassInfoBuilder<C>("TCorvaneLayoutColors", &TPersistent::StaticClassInfo())
        .Color("StandardColor", &C::StandardColor, &C::SetStandardColor, initial.StandardColor)
        .Color("HoverColor", &C::HoverColor, &C::SetHoverColor, initial.HoverColor)
        .Color("ClickedColor", &C::ClickedColor, &C::SetClickedColor, initial.ClickedColor)
        .Color("EvenRowColor", &C::EvenRowColor, &C::SetEvenRowColor, initial.EvenRowColor)
        .Color("OddRowColor", &C::OddRowColor, &C::SetOddRowColor, initial.OddRowColor)
        .Build();
  }();
  return info;
}

// The two radii are separate entries, so giving both a new value through their setters reports two
// changes to the owner, not one.
const TClassInfo& TCorvaneAdvancedProgressBarStyles::StaticClassInfo() {
  using C = TCorvaneAdvancedProgressBarStyles;
  static const TClassInfo info = [] {
    const ValuesType initial;
    return TClassInfoBuilder<C>("TCorvaneAdvancedProgressBarStyles", &TPersistent::StaticClassInfo())
        .Color("BackgroundColor", &C::BackgroundColor, &C::SetBackgroundColor, initial.BackgroundColor)
        .Color("ProgressColor", &C::ProgressColor, &C::SetProgressColor, initial.ProgressColor)
        .Color("TextColor", &C::TextColor, &C::SetTextColor, initial.TextColor)
        .Color("StrokeColor", &C::StrokeColor, &C::SetStrokeColor, initial.StrokeColor)
        .Property("StrokeThickness", &C::StrokeThickness, &C::SetStrokeThickness, initial.StrokeThickness)
        .Property("XRadius", &C::XRadius, &C::SetXRadius, initial.XRadius)
        .Property("YRadius", &C::YRadius, &C::SetYRadius, initial.YRadius)
        .Property("Corners", &C::Corners, &C::SetCorners, initial.Corners)
        .Property("CornerType", &C::CornerType, &C::SetCornerType, initial.CornerType)
        .Build();
  }();
  return info;
}

// RingThickness and IndicatorSize both start at 8 but are independent entries; setting one leaves
// the other alone.
const TClassInfo& TCorvaneAdvancedProgressCircleStyles::StaticClassInfo() {
  using C = TCorvaneAdvancedProgressCircleStyles;
  static const TClassInfo info = [] {
    const ValuesType initial;
    return TClassInfoBuilder<C>("TCorvaneAdvancedProgressCircleStyles", &TPersistent::StaticClassInfo())
        .Color("ProgressColor", &C::ProgressColor, &C::SetProgressColor, initial.ProgressColor)
        .Color("UnusedColor", &C::UnusedColor, &C::SetUnusedColor, initial.UnusedColor)
        .Color("IndicatorColor", &C::IndicatorColor, &C::SetIndicatorColor, initial.IndicatorColor)
        .Color("TextColor", &C::TextColor, &C::SetTextColor, initial.TextColor)
        .Property("RingThickness", &C::RingThickness, &C::SetRingThickness, initial.RingThickness)
        .Property("IndicatorSize", &C::IndicatorSize, &C::SetIndicatorSize, initial.IndicatorSize)
        .Build();
  }();
  return info;
}

// GroupSelectedColour is spelled with a "u" in the string, the accessors and the field, unlike the
// other names of this table. The string must keep that spelling for anything that refers to the
// property by name.
const TClassInfo& TCorvaneAdvancedButtonColors::StaticClassInfo() {
  using C = TCorvaneAdvancedButtonColors;
  static const TClassInfo info = [] {
    const ValuesType initial;
    return TClassInfoBuilder<C>("TCorvaneAdvancedButtonColors", &TPersistent::StaticClassInfo())
        .Color("BackgroundColor", &C::BackgroundColor, &C::SetBackgroundColor, initial.BackgroundColor)
        .Color("TextColor", &C::TextColor, &C::SetTextColor, initial.TextColor)
        .Color("HoverBackgroundColor", &C::HoverBackgroundColor, &C::SetHoverBackgroundColor,
               initial.HoverBackgroundColor)
        .Color("PressedBackgroundColor", &C::PressedBackgroundColor, &C::SetPressedBackgroundColor,
               initial.PressedBackgroundColor)
        .Color("BorderColor", &C::BorderColor, &C::SetBorderColor, initial.BorderColor)
        .Color("GroupSelectedColour", &C::GroupSelectedColour, &C::SetGroupSelectedColour,
               initial.GroupSelectedColour)
        .Build();
  }();
  return info;
}

// As with the layout colours, all defaults are 0, so only the colours that have been given a value
// differ from them.
const TClassInfo& TCorvaneAdvancedSwitchColors::StaticClassInfo() {
  using C = TCorvaneAdvancedSwitchColors;
  static const TClassInfo info = [] {
    const ValuesType initial;
    return TClassInfoBuilder<C>("TCorvaneAdvancedSwitchColors", &TPersistent::StaticClassInfo())
        .Color("OnColor", &C::OnColor, &C::SetOnColor, initial.OnColor)
        .Color("OffColor", &C::OffColor, &C::SetOffColor, initial.OffColor)
        .Color("ThumbColor", &C::ThumbColor, &C::SetThumbColor, initial.ThumbColor)
        .Color("TextColor", &C::TextColor, &C::SetTextColor, initial.TextColor)
        .Color("BorderColor", &C::BorderColor, &C::SetBorderColor, initial.BorderColor)
        .Build();
  }();
  return info;
}

} // namespace corvane
