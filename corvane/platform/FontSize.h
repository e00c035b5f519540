#pragma once

// The size range every font is made in, wherever its size comes from (a property, a form
// file, a markup tag). Glyphs far larger than any window only cost time and memory, and
// from 65,536 px on no font can be made for them at all.

namespace corvane {

inline constexpr float MinFontSize = 1;
inline constexpr float MaxFontSize = 1000;

// Value brought into [MinFontSize, MaxFontSize]; NaN gives MinFontSize.
[[nodiscard]] float BoundedFontSize(float Value);
// The same for a number read as a double, which may lie beyond any float.
[[nodiscard]] float BoundedFontSize(double Value);

} // namespace corvane
