// Sections: tags; logical lines; words; wrapping into visual lines; runs and measuring.

#include <corvane/controls/ButtonMarkup.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/FontSize.h>
#include <corvane/platform/FormatSettings.h>
#include <corvane/platform/Text.h>

#include <algorithm>
#include <optional>

namespace corvane {

// ---- Tags ----

namespace {

// Matched after the tag is lower-cased and trimmed, so it must stay in lower case. It allows
// exactly one blank and none around "=": "font size =14" falls through as an unknown tag.
constexpr std::string_view FontSizePrefix = "font size=";

// Quotes are dropped wherever they stand, so "14" reads the same with or without them. The number
// is read with the application's format settings, the same ones the line writer formats with, so a
// size survives being written back as markup.
float ReadMarkupFontSize(std::string_view Value, float BaseSize) {
  std::string digits;
  for (const char c : Value)
    if (c != '"' && c != '\'') digits += c;
  const std::optional<double> size = ReadDecimal(TrimView(digits), Application().FormatSettings());
  // The negated test also sends a NaN to BaseSize, which "<= 0" would let through.
  if (!size || !(*size > 0)) return BaseSize;
  return BoundedFontSize(*size);
}

// Walks Line, applying tags to a style that starts plain at BaseSize. Text(c, style) gets
// every character outside tags; TagOpens(style) is told of every "<" before it takes effect.
template <class TOnText, class TOnTagOpens>
TMarkupStyle WalkMarkup(std::string_view Line, float BaseSize, TOnText Text, TOnTagOpens TagOpens) {
  // Each walk starts plain, so no style carries over from an earlier line.
  TMarkupStyle style{.Size = BaseSize};
  bool inTag = false;
  std::string tag;
  for (const char c : Line) {
    if (c == '<') {
      // A "<" inside an open tag starts the tag afresh: "<i<b>" applies only "b". A tag still open
      // at the end of the line is never applied, and its characters do not reach Text.
      TagOpens(style);
      inTag = true;
      tag.clear();
    } else if (c == '>') {
      // A stray ">" arrives here with an empty tag, which changes nothing.
      ApplyMarkupTag(tag, style, BaseSize);
      inTag = false;
      tag.clear();
    } else if (inTag) {
      tag += c;
    } else {
      Text(c, style);
    }
  }
  return style;
}

} // namespace

void ApplyMarkupTag(std::string_view Tag, TMarkupStyle& Style, float BaseSize) {
  const std::string tag = LowerCaseAscii(TrimView(Tag));
  if (tag == "b") Style.Bold = true;
  else if (tag == "/b") Style.Bold = false;
  else if (tag == "i") Style.Italic = true;
  else if (tag == "/i") Style.Italic = false;
  else if (tag == "s") Style.Strike = true;
  else if (tag == "/s") Style.Strike = false;
  else if (tag == "/font") Style.Size = BaseSize;
  else if (tag.starts_with(FontSizePrefix))
    Style.Size = ReadMarkupFontSize(std::string_view(tag).substr(FontSizePrefix.size()), BaseSize);
}

// ---- Logical lines ----

std::vector<std::string> SplitMarkupLogicalLines(std::string_view Caption) {
  std::vector<std::string> lines;
  std::string line;
  std::string tag;
  std::size_t tagStart = 0; // where the open tag's "<" sits in the line
  bool inTag = false;
  for (const char c : Caption) {
    if (c == '<') {
      inTag = true;
      tag.clear();
      tagStart = line.size();
      line += c;
    } else if (c == '>') {
      if (inTag && LowerCaseAscii(TrimView(tag)) == "br") {
        // Cuts the line back to where the tag began: for "ab<br>cd" the line holds "ab<br" and
        // tagStart is 2, leaving "ab". Other tags stay in the line for the later walks to apply.
        line.resize(tagStart);
        lines.push_back(std::move(line));
        line.clear();
      } else {
        line += c;
      }
      inTag = false;
      tag.clear();
    } else {
      line += c;
      if (inTag) tag += c;
    }
  }
  // A closing "<br>" adds no empty line after it: "a<br>" gives one line, while "a<br><br>b" gives
  // "a", an empty line and "b".
  if (!line.empty()) lines.push_back(std::move(line));
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// ---- Words ----

std::vector<TMarkupWord> MarkupWords(std::string_view LogicalLine, float BaseSize) {
  std::vector<TMarkupWord> words;
  TMarkupWord word;
  // Skipping empty words makes several blanks in a row count as one. The reset clears the style
  // and the moved-from text.
  auto endWord = [&] {
    if (!word.Text.empty()) words.push_back(std::move(word));
    word = {};
  };
  WalkMarkup(
      LogicalLine, BaseSize,
      [&](char c, const TMarkupStyle& style) {
        if (c == ' ') {
          endWord();
          return;
        }
        // A tag inside a word does not split it: "wo<b>rd</b>" is one plain word.
        if (word.Text.empty()) word.Style = style;
        word.Text += c;
      },
      [](const TMarkupStyle&) {});
  // The last word has no blank after it to end it.
  endWord();
  return words;
}

// ---- Wrapping into visual lines ----

namespace {

// One visual line being written: its markup and the styles it has opened.
class TVisualLineWriter {
public:
  explicit TVisualLineWriter(float BaseSize) : base_size_(BaseSize), open_{.Size = BaseSize} {}

  [[nodiscard]] bool Empty() const { return text_.empty(); }
  [[nodiscard]] float Width() const { return width_; }

  // Writes tags only where the word's style differs from what is open, so neighbouring words of
  // one style share a pair of tags. WordWidth is added as given and must have been measured in the
  // word's own font.
  void Append(const TMarkupWord& Word, float WordWidth) {
    SwitchSize(Word.Style.Size);
    Switch(open_.Bold, Word.Style.Bold, "b");
    Switch(open_.Italic, Word.Style.Italic, "i");
    Switch(open_.Strike, Word.Style.Strike, "s");
    if (!text_.empty()) text_ += ' ';
    text_ += Word.Text;
    width_ += WordWidth;
  }

  // The line with every open style closed; the writer starts a new line.
  std::string Close() {
    // The closing order is free, since each tag switches a single property.
    if (open_.Bold) text_ += "</b>";
    if (open_.Italic) text_ += "</i>";
    if (open_.Strike) text_ += "</s>";
    if (open_.Size != base_size_) text_ += "</font>";
    // Taken out first, because replacing the writer below discards its text.
    std::string line = std::move(text_);
    *this = TVisualLineWriter(base_size_);
    return line;
  }

private:
  // Going from one special size to another closes the first before opening the second: with base
  // 12, a step from 14 to 18 writes "</font>" and then the tag for 18. A return to the base size
  // writes only "</font>".
  void SwitchSize(float Size) {
    if (Size == open_.Size) return;
    if (open_.Size != base_size_) text_ += "</font>";
    if (Size != base_size_)
      text_ += "<font size=\"" + FormatDecimal(Size, Application().FormatSettings()) + "\">";
    open_.Size = Size;
  }
  void Switch(bool& Open, bool Wanted, std::string_view Tag) {
    if (Open == Wanted) return;
    text_ += Open ? "</" : "<";
    text_ += Tag;
    text_ += '>';
    Open = Wanted;
  }

  float base_size_;
  TMarkupStyle open_;
  std::string text_;
  float width_ = 0;
};

void WrapLogicalLine(std::string_view LogicalLine, TCanvas& Canvas, const TMarkupStyle& Base, float Width,
                     std::vector<std::string>& Lines) {
  const std::vector<TMarkupWord> words = MarkupWords(LogicalLine, Base.Size);
  // An empty logical line still yields one visual line, which keeps the gap between two "<br>"
  // tags.
  if (words.empty()) {
    Lines.emplace_back();
    return;
  }
  TVisualLineWriter writer(Base.Size);
  for (const TMarkupWord& word : words) {
    ApplyMarkupFont(Canvas, word.Style, TStrikeInFont::Yes);
    // The blank is measured with each word, the last one included: two words of 45 each, blank
    // included, share a line only from a Width of 90.
    const float width = Canvas.TextWidth(word.Text + " ");
    // An empty writer takes a word of any width, so an overlong word gets its own line and no
    // empty line is pushed before it.
    if (double(writer.Width()) + width > Width && !writer.Empty()) Lines.push_back(writer.Close());
    writer.Append(word, width);
  }
  Lines.push_back(writer.Close());
}

} // namespace

std::vector<std::string> WrapMarkupCaption(std::string_view Caption, TCanvas& Canvas, float Width) {
  // The base size is read once up front, because measuring leaves the canvas font at the size of
  // the last word.
  const TMarkupStyle base{.Size = Canvas.Font().Size()};
  std::vector<std::string> lines;
  for (const std::string& logical : SplitMarkupLogicalLines(Caption)) WrapLogicalLine(logical, Canvas, base, Width, lines);
  return lines;
}

// ---- Runs and measuring ----

std::vector<TMarkupRun> MarkupRuns(std::string_view Line, float BaseSize) {
  std::vector<TMarkupRun> runs;
  std::string run;
  // Called at each "<" before the tag applies, so the text gets the style it was collected under.
  // A tag without effect still ends the run: "a<x>b" gives two runs of equal style.
  auto endRun = [&](const TMarkupStyle& style) {
    if (!run.empty()) runs.push_back({std::move(run), style});
    run.clear();
  };
  const TMarkupStyle last = WalkMarkup(
      Line, BaseSize, [&](char c, const TMarkupStyle&) { run += c; }, endRun);
  // Text after the last tag has no "<" to end its run.
  endRun(last);
  return runs;
}

void ApplyMarkupFont(TCanvas& Canvas, const TMarkupStyle& Style, TStrikeInFont StrikeOut) {
  TFontStyles styles;
  if (Style.Bold) styles.insert(TFontStyle::fsBold);
  if (Style.Italic) styles.insert(TFontStyle::fsItalic);
  if (Style.Strike && StrikeOut == TStrikeInFont::Yes) styles.insert(TFontStyle::fsStrikeOut);
  Canvas.Font().SetSize(Style.Size);
  Canvas.Font().SetStyle(styles);
}

float MeasureMarkupLine(TCanvas& Canvas, std::string_view Line) {
  double width = 0;
  // The base size is taken before the loop body first changes the font, and is not read again.
  for (const TMarkupRun& run : MarkupRuns(Line, Canvas.Font().Size())) {
    ApplyMarkupFont(Canvas, run.Style, TStrikeInFont::Yes);
    width += Canvas.TextWidth(run.Text);
  }
  return static_cast<float>(width);
}

} // namespace corvane
