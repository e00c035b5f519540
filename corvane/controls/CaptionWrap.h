#pragma once

// How the advanced button breaks a plain caption into lines: greedily at single blanks, a
// word joining the line while the joined text fits. The manual height counts these lines
// and painting draws them, so both agree on where a caption breaks.

#include <string>
#include <vector>

namespace corvane {

class TCanvas;

// The lines of Caption in the canvas's current font for the width Available. Empty words
// (two blanks in a row) are kept; a single word wider than Available takes a line of its
// own.
[[nodiscard]] std::vector<std::string> WrapCaptionLines(const TCanvas& Canvas, const std::string& Caption,
                                                        float Available);

} // namespace corvane
