#pragma once

// The advanced button's small caption markup: "<b>", "<i>", "<s>" and their closing tags,
// "<font size=N>" and "</font>", and "<br>". Tags do not nest: each one switches the current
// state, and "</font>" goes back to the base size whatever sizes came before. "<" always
// opens a tag and ">" always closes one; neither is ever drawn, and unknown tags are dropped.
//
// A caption is drawn in two steps. First it is split into logical lines at "<br>" and each
// logical line is re-wrapped word by word to the text width and written back as markup, one
// string per visual line, every visual line opening the styles its first word needs and
// closing them at its end. Then each visual line is cut into runs of equally styled text.

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TCanvas;

struct TMarkupStyle {
  bool Bold = false;
  bool Italic = false;
  bool Strike = false;
  float Size = 0;
  bool operator==(const TMarkupStyle&) const = default;
};

// Applies the text of one tag (what stood between "<" and ">") to Style. A size that does
// not read as a positive number gives BaseSize; sizes beyond a font's range are brought into it.
void ApplyMarkupTag(std::string_view Tag, TMarkupStyle& Style, float BaseSize);

// The caption split at "<br>" tags (in any letter case; "<br/>" is not one). Always at least
// one line.
[[nodiscard]] std::vector<std::string> SplitMarkupLogicalLines(std::string_view Caption);

struct TMarkupWord {
  std::string Text;
  TMarkupStyle Style; // in force at the word's first character
};

// The words of one logical line, split at blanks outside tags.
[[nodiscard]] std::vector<TMarkupWord> MarkupWords(std::string_view LogicalLine, float BaseSize);

// The caption as visual lines written back as markup, wrapped to Width with the canvas's
// current font as the base font. The canvas font is left changed.
[[nodiscard]] std::vector<std::string> WrapMarkupCaption(std::string_view Caption, TCanvas& Canvas, float Width);

struct TMarkupRun {
  std::string Text;
  TMarkupStyle Style;
};

// The runs of equally styled text of one visual line.
[[nodiscard]] std::vector<TMarkupRun> MarkupRuns(std::string_view Line, float BaseSize);

// The width of one visual line, with the canvas font's size as the base size. The canvas
// font is left changed.
[[nodiscard]] float MeasureMarkupLine(TCanvas& Canvas, std::string_view Line);

// Gives the canvas font the run's size and its bold and italic, and strike-out when
// StrikeOut is wanted.
enum class TStrikeInFont : bool { No, Yes };
void ApplyMarkupFont(TCanvas& Canvas, const TMarkupStyle& Style, TStrikeInFont StrikeOut);

} // namespace corvane
