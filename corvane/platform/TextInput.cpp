#include <corvane/platform/TextInput.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Input.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>

namespace corvane {

namespace {

constexpr float TextInset = 4;

// Removes the last UTF-8 character (and a CR before a removed LF).
bool RemoveLastCharacter(std::string& Text) {
  if (Text.empty()) return false;
  std::size_t end = Text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(Text[end]) & 0xC0) == 0x80) --end;
  const bool lineFeed = Text[end] == '\n';
  Text.erase(end);
  if (lineFeed && !Text.empty() && Text.back() == '\r') Text.pop_back();
  return true;
}

bool IsPrintable(char32_t c) { return c >= 0x20 && c != 0x7F && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Applies a key to Text; answers whether Text changed.
bool ApplyTextKey(std::string& Text, std::uint16_t Key, char32_t KeyChar, TLineMode Mode) {
  if (Key == vk::Back) return RemoveLastCharacter(Text);
  if (Key == vk::Return) {
    if (Mode == TLineMode::SingleLine) return false;
    Text += '\n';
    return true;
  }
  if (!IsPrintable(KeyChar)) return false;
  AppendUtf8(Text, KeyChar);
  return true;
}

} // namespace

const TClassInfo& TCustomTextInput::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCustomTextInput>("TCustomTextInput", &TControl::StaticClassInfo())
          .Property("Text", &TCustomTextInput::Text, &TCustomTextInput::SetText, std::string())
          .Build();
  return info;
}

TCustomTextInput::TCustomTextInput(TComponent* AOwner, TLineMode Mode, TTextSettingsDefaults Defaults)
    : TControl(AOwner), line_mode_(Mode), text_settings_(Defaults) {
  text_settings_.SetOnChanged(TNotifyEvent(this, &TCustomTextInput::SettingsChanged));
  SetCanFocus(true);
}

void TCustomTextInput::SetText(const std::string& Value) {
  if (text_ == Value) return;
  text_ = Value;
  on_change_(this);
  Repaint();
}

void TCustomTextInput::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  TControl::KeyDown(Key, KeyChar, Shift);
  if (read_only_ || !Enabled()) return;
  std::string edited = text_;
  if (!ApplyTextKey(edited, Key, KeyChar, line_mode_)) return;
  SetText(edited);
  Key = 0;
  KeyChar = 0;
}

TRectF TCustomTextInput::PaintInputBox(TCanvas& Canvas) const {
  TCanvasStateSaver saver(Canvas);
  const TRectF box = LocalRect().Inflate(-0.5F, -0.5F);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(Enabled() ? 0xFFFFFFFF : 0xFFF0F0F0);
  Canvas.FillRect(box, 2, 2, AllCorners, 1);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetThickness(1);
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  Canvas.Stroke().SetColor(IsFocused() ? 0xFF0078D7 : 0xFF7A7A7A);
  Canvas.DrawRect(box, 2, 2, AllCorners, 1);
  return LocalRect().Inflate(-TextInset, -TextInset / 2);
}

} // namespace corvane
