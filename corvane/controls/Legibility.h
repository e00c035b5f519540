#pragma once

// Whether one colour can be told from another, as a reader sees it: the contrast ratio of
// the web's accessibility guidelines, from 1 (the same) to 21 (black on white). A theme's
// table may pair a colour with a page it vanishes on — the light scheme's nearly white
// switch on a white page, the dark scheme's nearly black progress ring on a dark one — and
// the controls use these to keep what they draw visible.

#include <corvane/platform/AlphaColor.h>

namespace corvane {

// What text needs against what is behind it.
inline constexpr double TextContrast = 4.5;
// What the parts of a control (a track, a ring, a focus ring) need against their page.
inline constexpr double PartContrast = 3.0;

// Alpha is not taken into account: both colours count as opaque.
[[nodiscard]] double ContrastRatio(TAlphaColor A, TAlphaColor B);
[[nodiscard]] inline bool StandsOut(TAlphaColor Color, TAlphaColor Behind, double Ratio) {
  return ContrastRatio(Color, Behind) >= Ratio;
}

// Color when it stands out from Behind by Ratio; else black or white, whichever stands out
// more.
[[nodiscard]] TAlphaColor LegibleOn(TAlphaColor Color, TAlphaColor Behind, double Ratio);

// The page text of this colour is meant to be read on: white under dark text, black under
// light text.
[[nodiscard]] TAlphaColor PageUnder(TAlphaColor Text);

} // namespace corvane
