#include <corvane/platform/Edit.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Properties.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TEdit::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TEdit> builder("TEdit", &TCustomTextInput::StaticClassInfo());
    builder.Creatable()
        .Property("TextPrompt", &TEdit::TextPrompt, &TEdit::SetTextPrompt, std::string())
        .Property<bool>("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly, false)
        .SubObject<TTextSettings>("TextSettings", &TEdit::TextSettings);
    return builder.Build();
  }();
  return info;
}

TEdit::TEdit(TComponent* AOwner) : TCustomTextInput(AOwner, TLineMode::SingleLine, {}) { SetBounds(0, 0, 100, 22); }

void TEdit::SetText(const std::string& Value) {
  std::string line = Value;
  std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
  TCustomTextInput::SetText(line);
}

void TEdit::SetTextPrompt(const std::string& Value) {
  if (text_prompt_ == Value) return;
  text_prompt_ = Value;
  Repaint();
}

void TEdit::Paint(TCanvas& Canvas) {
  const TRectF textRect = PaintInputBox(Canvas);
  if (Text().empty())
    TextSettings().FillText(Canvas, textRect, text_prompt_, GrayTextColor);
  else
    TextSettings().FillText(Canvas, textRect, Text(), TextColor());
}

} // namespace corvane
