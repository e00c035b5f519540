/*
 * Shows a text and, with AutoSize on, fits the control to it. Changes of text, settings, wrapped
 * width or loading state all lead to ApplyAutoSize, which measures and then sets the size.
 * Painting and measuring use the same text settings and padding, so a fitted label has room for
 * its text.
 */
#include <corvane/platform/Label.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TLabel::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TLabel> builder("TLabel", &TControl::StaticClassInfo());
    // WordWrap is never stored under its own name because its value lives in TextSettings.
    builder.Creatable()
        .Property("Text", &TLabel::Text, &TLabel::SetText, std::string())
        .SubObject("TextSettings", &TLabel::TextSettings)
        .Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, false)
        .PropertyNoDefault("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
        .NeverStored();
    return builder.Build();
  }();
  return info;
}

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  // Changes made directly on TextSettings() reach the label through this handler.
  text_settings_.SetOnChanged(TNotifyEvent(this, &TLabel::SettingsChanged));
  SetBounds(0, 0, 120, 17);
}

void TLabel::SetText(const std::string& Value) {
  if (text_ == Value) return;
  text_ = Value;
  TextChanged();
}

void TLabel::SetAutoSize(bool Value) {
  if (auto_size_ == Value) return;
  auto_size_ = Value;
  ApplyAutoSize();
}

void TLabel::SettingsChanged(TObject*) { TextSettingsChanged(); }

void TLabel::TextChanged() {
  ApplyAutoSize();
  Repaint();
}

void TLabel::TextSettingsChanged() {
  ApplyAutoSize();
  Repaint();
}

void TLabel::Resize() {
  // The OnResize handler may free the label.
  const TDestructionWatch alive(*this);
  TControl::Resize();
  // A wrapped label's height depends on its width.
  if (alive && WordWrap()) ApplyAutoSize();
}

void TLabel::Loaded() {
  TControl::Loaded();
  // ApplyAutoSize does nothing during loading, so the fit is made up for here.
  ApplyAutoSize();
}

TSizeF TLabel::MeasureTextSize() const {
  const TBounds& pad = Padding();
  // A label 120 wide with 5 of padding on both sides wraps at 110; the padding is added back to
  // the result below.
  const float wrapWidth = WordWrap() ? Width() - pad.Left() - pad.Right() : TTextLayout::MaxLayoutSize;
  const auto layout = text_settings_.CreateLayout(text_, {wrapWidth, TTextLayout::MaxLayoutSize});
  return {layout->TextWidth() + pad.Left() + pad.Right(), layout->TextHeight() + pad.Top() + pad.Bottom()};
}

void TLabel::ApplyAutoSize() {
  // auto_sizing_ stops the recursion when setting the size comes back through Resize.
  if (!auto_size_ || auto_sizing_ || IsLoading() || IsDestroying()) return;
  auto_sizing_ = true;
  const TSizeF size = MeasureTextSize();
  if (WordWrap())
    SetHeight(size.Height);
  else
    SetBounds(Position().X(), Position().Y(), size.Width, size.Height);
  auto_sizing_ = false;
}

void TLabel::Paint(TCanvas& Canvas) { text_settings_.FillText(Canvas, Padding().PaddingRect(LocalRect()), text_); }

} // namespace corvane
