#include <corvane/platform/EstimatedTextLayout.h>

#include <algorithm>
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

// The paragraphs of a text, split at CR LF, CR or LF.
std::vector<std::string_view> Paragraphs(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    result.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  result.push_back(text.substr(start));
  return result;
}

struct TLineBreaker {
  float CharWidth; // in pixels
  float MaxWidth;  // wrap limit in pixels

  // Breaks a paragraph into lines; returns the widest line's character count and adds the
  // number of lines to Lines.
  std::size_t Wrap(std::string_view paragraph, int& Lines) const {
    std::size_t widest = 0;
    std::size_t line = 0; // characters on the current line
    bool lineHasWord = false;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', start);
      if (end == std::string_view::npos) end = paragraph.size();
      const std::size_t word = CharacterCount(paragraph.substr(start, end - start));
      const std::size_t joined = lineHasWord ? line + 1 + word : word;
      if (lineHasWord && static_cast<float>(joined) * CharWidth > MaxWidth) {
        widest = std::max(widest, line);
        ++Lines;
        line = word;
      } else {
        line = joined;
      }
      lineHasWord = true;
      start = end + 1;
    }
    ++Lines;
    return std::max(widest, line);
  }
};

} // namespace

TTextLayout::TMeasuredText TEstimatedTextLayout::Measure() const {
  const float size = Font().Size();
  const TLineBreaker breaker{factors_.CharWidth * size, MaxSize().Width};
  std::size_t widest = 0;
  int lines = 0;
  for (std::string_view paragraph : Paragraphs(Text())) {
    if (WordWrap()) {
      widest = std::max(widest, breaker.Wrap(paragraph, lines));
    } else {
      widest = std::max(widest, CharacterCount(paragraph));
      ++lines;
    }
  }
  return {static_cast<float>(widest) * breaker.CharWidth,
          static_cast<float>(lines) * factors_.LineHeight * size, lines};
}

} // namespace corvane
