#include <corvane/platform/Edit.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/TextInput.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TEdit::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TEdit> builder("TEdit", &TControl::StaticClassInfo());
    builder.Creatable()
        .Property("Text", &TEdit::Text, &TEdit::SetText, std::string())
        .Property("TextPrompt", &TEdit::TextPrompt, &TEdit::SetTextPrompt, std::string())
        .Property("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly, false)
        .SubObject("TextSettings", &TEdit::TextSettings);
    return builder.Build();
  }();
  return info;
}

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner) {
  text_settings_.SetOnChanged(TNotifyEvent(this, &TEdit::SettingsChanged));
  SetCanFocus(true);
  SetBounds(0, 0, 100, 22);
}

void TEdit::SetText(const std::string& Value) {
  std::string line = Value;
  std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
  if (text_ == line) return;
  text_ = std::move(line);
  on_change_(this);
  Repaint();
}

void TEdit::SetTextPrompt(const std::string& Value) {
  if (text_prompt_ == Value) return;
  text_prompt_ = Value;
  Repaint();
}

void TEdit::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  TControl::KeyDown(Key, KeyChar, Shift);
  if (read_only_ || !Enabled()) return;
  std::string edited = text_;
  if (!ApplyTextKey(edited, Key, KeyChar, TLineMode::SingleLine)) return;
  SetText(edited);
  Key = 0;
  KeyChar = 0;
}

void TEdit::Paint(TCanvas& Canvas) {
  const TRectF textRect = PaintInputBox(Canvas, *this);
  if (text_.empty())
    text_settings_.FillText(Canvas, textRect, text_prompt_, GrayTextColor);
  else
    text_settings_.FillText(Canvas, textRect, text_, Enabled() ? 0 : GrayTextColor);
}

} // namespace corvane
