#include <corvane/platform/Memo.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/TextInput.h>

namespace corvane {

const TClassInfo& TMemo::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TMemo> builder("TMemo", &TControl::StaticClassInfo());
    builder.Creatable()
        .Property("Text", &TMemo::Text, &TMemo::SetText, std::string())
        .Property("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false)
        .SubObject("TextSettings", &TMemo::TextSettings)
        .PropertyNoDefault("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
        .NeverStored();
    return builder.Build();
  }();
  return info;
}

TMemo::TMemo(TComponent* AOwner) : TControl(AOwner) {
  text_settings_.SetOnChanged(TNotifyEvent(this, &TMemo::SettingsChanged));
  SetCanFocus(true);
  SetBounds(0, 0, 200, 100);
}

void TMemo::SetText(const std::string& Value) {
  if (text_ == Value) return;
  text_ = Value;
  on_change_(this);
  Repaint();
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const char c = text_[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!text_.empty()) lines.push_back(std::move(line));
  return lines;
}

void TMemo::SetLines(const std::vector<std::string>& Value) {
  std::string joined;
  for (std::size_t i = 0; i < Value.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += Value[i];
  }
  SetText(joined);
}

void TMemo::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  TControl::KeyDown(Key, KeyChar, Shift);
  if (read_only_ || !Enabled()) return;
  std::string edited = text_;
  if (!ApplyTextKey(edited, Key, KeyChar, TLineMode::MultiLine)) return;
  SetText(edited);
  Key = 0;
  KeyChar = 0;
}

void TMemo::Paint(TCanvas& Canvas) {
  const TRectF textRect = PaintInputBox(Canvas, *this);
  TCanvasStateSaver saver(Canvas);
  Canvas.IntersectClipRect(LocalRect());
  text_settings_.FillText(Canvas, textRect, text_, Enabled() ? 0 : GrayTextColor);
}

} // namespace corvane
