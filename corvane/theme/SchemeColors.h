#pragma once

// The built-in colour tables of the style controller, one row per scheme. gcsCustom has
// no row in the first four tables: for it the controller answers from its colour sets.

#include <corvane/platform/AlphaColor.h>
#include <corvane/theme/GridColorScheme.h>

namespace corvane {

struct TGridSchemeColors {
  TAlphaColor HeaderBackgroundColor;
  TAlphaColor HeaderFontColor;
  TAlphaColor BackgroundColor;
  TAlphaColor FontColor;
};

struct TGridSchemeAccentColors {
  TAlphaColor BorderColor;
  TAlphaColor AlternateRowColor;
  TAlphaColor SelectedRowColor;
  TAlphaColor HoverColor;
};

struct TPanelAndProgressBarSchemeColors {
  TAlphaColor PanelFillColor;
  TAlphaColor PanelStrokeColor;
  TAlphaColor ProgressBarBackgroundColor;
  TAlphaColor ProgressBarProgressColor;
  TAlphaColor ProgressBarTextColor;
};

struct TProgressCircleSchemeColors {
  TAlphaColor ProgressColor;
  TAlphaColor UnusedColor;
  TAlphaColor IndicatorColor;
  TAlphaColor TextColor;
};

struct TButtonSchemeColors {
  TAlphaColor BackgroundColor;
  TAlphaColor TextColor;
};

// gcsCustom has a row here: a switch falls back to these when its set holds 0.
struct TSwitchSchemeColors {
  TAlphaColor OnColor;
  TAlphaColor TextColor;
};

// The built-in schemes only; asking for gcsCustom raises std::out_of_range.
const TGridSchemeColors& GetGridSchemeColors(TCorvaneGridColorScheme Scheme);
const TGridSchemeAccentColors& GetGridSchemeAccentColors(TCorvaneGridColorScheme Scheme);
const TPanelAndProgressBarSchemeColors& GetPanelAndProgressBarSchemeColors(TCorvaneGridColorScheme Scheme);
const TProgressCircleSchemeColors& GetProgressCircleSchemeColors(TCorvaneGridColorScheme Scheme);
const TButtonSchemeColors& GetButtonSchemeColors(TCorvaneGridColorScheme Scheme);
// Every scheme, gcsCustom included.
const TSwitchSchemeColors& GetSwitchSchemeColors(TCorvaneGridColorScheme Scheme);

} // namespace corvane
