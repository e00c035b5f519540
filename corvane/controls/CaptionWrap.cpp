/*
 * Breaks a caption in one pass, holding a pending line and flushing it when the next word no
 * longer fits.
 */
#include <corvane/controls/CaptionWrap.h>

#include <corvane/platform/Canvas.h>

namespace corvane {

std::vector<std::string> WrapCaptionLines(const TCanvas& Canvas, const std::string& Caption, float Available) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  // The "<=" lets a trailing blank yield a last empty word. After the final word start is size +
  // 1, which ends the loop.
  while (start <= Caption.size()) {
    std::size_t end = Caption.find(' ', start);
    if (end == std::string::npos) end = Caption.size();
    const std::string word = Caption.substr(start, end - start);
    start = end + 1;
    std::string joined = line.empty() ? word : line + " " + word;
    if (line.empty() || Canvas.TextWidth(joined) <= Available) {
      line = std::move(joined);
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

} // namespace corvane
