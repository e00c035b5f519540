/*
 * Computes text size, caret position and hit position by counting code points and multiplying by
 * fixed factors. Measure, CaretRect and PositionAt each call Lines anew, so they share the same
 * line breaks without storing them. Offsets are byte positions in the UTF-8 text, while columns
 * count code points.
 */
#include <corvane/platform/EstimatedTextLayout.h>

#include <corvane/platform/TextBoundaries.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

namespace corvane {

namespace {

// Characters are code points: every byte that does not continue a UTF-8 sequence.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

struct TLineBreaker {
  std::string_view Text;
  float CharWidth; // in pixels
  float MaxWidth;  // wrap limit in pixels

  // Breaks the paragraph [Start, End) greedily at blanks; the blank at a break belongs to
  // neither line.
  void Wrap(std::size_t Start, std::size_t End, std::vector<TTextRange>& Lines) const {
    std::size_t lineStart = Start;
    std::size_t lineEnd = Start;
    std::size_t lineChars = 0;
    bool lineHasWord = false;
    // Running up to and including End gives a trailing blank an empty word after it, so the blank
    // is counted or wraps to an empty line.
    for (std::size_t wordStart = Start; wordStart <= End;) {
      std::size_t wordEnd = Text.find(' ', wordStart);
      if (wordEnd == std::string_view::npos || wordEnd > End) wordEnd = End;
      const std::size_t word = CharacterCount(Text.substr(wordStart, wordEnd - wordStart));
      const std::size_t joined = lineHasWord ? lineChars + 1 + word : word;
      // With CharWidth 10 and MaxWidth 70, "aaa bbb cc" joins bbb at 3 + 1 + 3 = 7 characters,
      // exactly 70, but cc would make 10, so the lines are [0, 7) and [8, 10). A word wider than
      // the limit stays whole on its own line.
      if (lineHasWord && static_cast<float>(joined) * CharWidth > MaxWidth) {
        Lines.push_back({lineStart, lineEnd});
        lineStart = wordStart;
        lineChars = word;
      } else {
        lineChars = joined;
      }
      lineEnd = wordEnd;
      lineHasWord = true;
      wordStart = wordEnd + 1;
    }
    Lines.push_back({lineStart, lineEnd});
  }
};

} // namespace

float TEstimatedTextLayout::CharWidth() const { return factors_.CharWidth * Font().Size(); }
float TEstimatedTextLayout::LineHeight() const { return factors_.LineHeight * Font().Size(); }

std::vector<TTextRange> TEstimatedTextLayout::Lines() const {
  const std::string_view text = Text();
  const TLineBreaker breaker{text, CharWidth(), MaxSize().Width};
  std::vector<TTextRange> lines;
  for (std::size_t start = 0;;) {
    const TTextRange paragraph = ParagraphRangeAt(text, start);
    if (WordWrap())
      breaker.Wrap(paragraph.Start, paragraph.End, lines);
    else
      lines.push_back(paragraph);
    // Tested after the push, so even empty text has one line; CaretRect and PositionAt rely on
    // that when they index the result.
    if (paragraph.End == text.size()) break;
    start = NextGraphemeBoundary(text, paragraph.End);
  }
  return lines;
}

TTextLayout::TMeasuredText TEstimatedTextLayout::Measure() const {
  const std::vector<TTextRange> lines = Lines();
  std::size_t widest = 0;
  for (const TTextRange& line : lines)
    widest = std::max(widest, CharacterCount(std::string_view(Text()).substr(line.Start, line.End - line.Start)));
  const int count = static_cast<int>(lines.size());
  return {static_cast<float>(widest) * CharWidth(), static_cast<float>(count) * LineHeight(), count};
}

TRectF TEstimatedTextLayout::CaretRect(std::size_t Index) const {
  const std::vector<TTextRange> lines = Lines();
  Index = std::min(Index, Text().size());
  // A row keeps the offsets up to the next row's start: with lines [0, 7) and [8, 10), offset 7 is
  // the end of row 0 and 8 the start of row 1.
  std::size_t row = 0;
  while (row + 1 < lines.size() && lines[row + 1].Start <= Index) ++row;
  const std::size_t from = lines[row].Start;
  const std::size_t column = CharacterCount(std::string_view(Text()).substr(from, std::max(Index, from) - from));
  const float x = static_cast<float>(column) * CharWidth();
  const float top = static_cast<float>(row) * LineHeight();
  return {x, top, x, top + LineHeight()};
}

std::size_t TEstimatedTextLayout::PositionAt(TPointF Point) const {
  const std::vector<TTextRange> lines = Lines();
  const float row = std::floor(Point.Y / LineHeight());
  // Clamped while still a float, because converting a negative or too large float to an unsigned
  // integer is undefined; points above or below the text take the first or last line.
  const TTextRange line = lines[static_cast<std::size_t>(std::clamp(row, 0.0F, static_cast<float>(lines.size() - 1)))];
  const std::string_view text = Text();
  // The boundary whose x is nearest: past a cluster's middle the caret goes after it.
  std::size_t pos = line.Start;
  float x = 0;
  while (pos < line.End) {
    const std::size_t next = std::min(NextGraphemeBoundary(text, pos), line.End);
    const float width = static_cast<float>(CharacterCount(text.substr(pos, next - pos))) * CharWidth();
    // With CharWidth 10 and one code point per cluster, X = 14 passes the first middle at 5 but
    // not the second at 15, giving the boundary after one character.
    if (Point.X < x + width / 2) break;
    x += width;
    pos = next;
  }
  return pos;
}

} // namespace corvane
