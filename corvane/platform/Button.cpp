/*
 * Funnels the Return and Space keys into the same Click call that other clicks use, and draws the
 * button. Click hands the modal result to the parent form before it runs the inherited click.
 * Changes to the text or the text settings ask for a repaint, and Paint takes its colours from
 * CurrentLook.
 */
#include <corvane/platform/Button.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>

namespace corvane {

namespace {

constexpr float CornerRadius = 3;
constexpr float TextInset = 4;

} // namespace

const TClassInfo& TButton::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TButton> builder("TButton", &TControl::StaticClassInfo());
    builder.Creatable()
        .Property("Text", &TButton::Text, &TButton::SetText, std::string())
        .SubObject("TextSettings", &TButton::TextSettings)
        .Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, TModalResult{mrNone});
    return builder.Build();
  }();
  return info;
}

TButton::TButton(TComponent* AOwner) : TControl(AOwner) {
  text_settings_.SetOnChanged(TNotifyEvent(this, &TButton::SettingsChanged));
  SetCanFocus(true);
  SetBounds(0, 0, 80, 22);
}

void TButton::SetText(const std::string& Value) {
  if (text_ == Value) return;
  text_ = Value;
  Repaint();
}

void TButton::Click() {
  if (modal_result_ != mrNone) {
    if (TForm* form = ParentForm()) form->SetModalResult(modal_result_);
  }
  TControl::Click();
}

void TButton::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  TControl::KeyDown(Key, KeyChar, Shift);
  // Key is tested after the inherited handler, which receives it by reference and can prevent the
  // click by zeroing it.
  if ((Key != vk::Return && Key != vk::Space) || !Enabled()) return;
  Key = 0;
  KeyChar = 0;
  Click();
}

// The first matching state wins: disabled, pressed, hovered, then focused, so a pressed button
// under the pointer gets 0xFFCCE4F7. Only the disabled look ignores the font colour.
TButton::TLook TButton::CurrentLook() const {
  const TAlphaColor text = text_settings_.FontColor();
  if (!Enabled()) return {0xFFCCCCCC, 0xFFBFBFBF, 0xFF838383};
  if (IsPressed()) return {0xFFCCE4F7, 0xFF005499, text};
  if (IsMouseOver()) return {0xFFE5F1FB, 0xFF0078D7, text};
  return {0xFFE1E1E1, IsFocused() ? 0xFF0078D7 : 0xFFADADAD, text};
}

void TButton::Paint(TCanvas& Canvas) {
  const TLook look = CurrentLook();
  {
    TCanvasStateSaver saver(Canvas);
    // The half-unit inset keeps the one-unit border inside the control: across an 80 wide button
    // the path runs from 0.5 to 79.5, and the stroke reaches 0 and 80.
    const TRectF body = LocalRect().Inflate(-0.5F, -0.5F);
    Canvas.Fill().SetKind(TBrushKind::Solid);
    Canvas.Fill().SetColor(look.Body);
    Canvas.FillRect(body, CornerRadius, CornerRadius, AllCorners, 1);
    Canvas.Stroke().SetKind(TBrushKind::Solid);
    Canvas.Stroke().SetThickness(1);
    Canvas.Stroke().SetDash(TStrokeDash::Solid);
    Canvas.Stroke().SetColor(look.Border);
    Canvas.DrawRect(body, CornerRadius, CornerRadius, AllCorners, 1);
  }
  text_settings_.FillText(Canvas, Padding().PaddingRect(LocalRect()).Inflate(-TextInset, 0), text_, look.Text);
}

} // namespace corvane
