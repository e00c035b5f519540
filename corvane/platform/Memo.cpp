/*
 * Publishes the memo's properties, converts its text to and from lines, and paints it. Editing and
 * text storage come from TCustomTextInput, which the constructor sets to multi-line with the text
 * starting at the top.
 */
#include <corvane/platform/Memo.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TMemo::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TMemo> builder("TMemo", &TCustomTextInput::StaticClassInfo());
    builder.Creatable()
        .Property<bool>("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false)
        .SubObject<TTextSettings>("TextSettings", &TMemo::TextSettings)
        .PropertyNoDefault("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
        .NeverStored()
        .Property<int>("MaxLength", &TMemo::MaxLength, &TMemo::SetMaxLength, 0)
        .Property<TEditCharCase>("CharCase", &TMemo::CharCase, &TMemo::SetCharCase, TEditCharCase::ecNormal)
        .Property("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs, false)
        .Property<const std::string&>("TextPrompt", &TMemo::TextPrompt, &TMemo::SetTextPrompt, std::string());
    return builder.Build();
  }();
  return info;
}

TMemo::TMemo(TComponent* AOwner)
    : TCustomTextInput(AOwner, TLineMode::MultiLine, {.VertAlign = TTextAlign::Leading}) {
  SetBounds(0, 0, 200, 100);
}

// Breaks separate lines, so a final break yields an empty last line: a, CR LF, b, LF gives "a",
// "b" and "".
std::vector<std::string> TMemo::Lines() const {
  const std::string& text = Text();
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    // Skips the LF of a CR LF pair, which would otherwise count as a second break.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    // A moved-from string has unspecified content, so it is cleared before reuse.
    line.clear();
  }
  // Empty text gives no lines, not one empty line.
  if (!text.empty()) lines.push_back(std::move(line));
  return lines;
}

// A value holding line breaks itself comes back from Lines as several lines.
void TMemo::SetLines(const std::vector<std::string>& Value) {
  std::string joined;
  for (std::size_t i = 0; i < Value.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += Value[i];
  }
  SetText(joined);
}

void TMemo::Paint(TCanvas& Canvas) {
  // The box goes first so that it does not cover the text.
  PaintInputBox(Canvas);
  PaintContent(Canvas);
}

} // namespace corvane
