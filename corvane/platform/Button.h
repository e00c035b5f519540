#pragma once

// TButton: a push button with a caption, drawn flat with a light grey body that turns blue
// under the pointer and darker while pressed. On a modal form, a button with a modal result
// closes the form with that result when clicked; Return and Space click a focused button.

#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/TextSettings.h>

#include <string>

namespace corvane {

class TButton : public TControl {
  CORVANE_CLASS(TButton)
public:
  explicit TButton(TComponent* AOwner);

  [[nodiscard]] const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& Value);
  TTextSettings& TextSettings() { return text_settings_; }
  [[nodiscard]] const TTextSettings& TextSettings() const { return text_settings_; }
  void SetTextSettings(const TTextSettings& Source) { text_settings_.Assign(Source); }
  // The result a click gives the button's form (mrNone: none). The form learns it before
  // OnClick runs, so a handler may still keep the form open by setting mrNone on it.
  [[nodiscard]] TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult Value) { modal_result_ = Value; }

  void Click() override;
  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;

  // The body and border colours for the button's current state.
  struct TLook {
    TAlphaColor Body;
    TAlphaColor Border;
    TAlphaColor Text;
  };
  [[nodiscard]] TLook CurrentLook() const;

protected:
  void Paint(TCanvas& Canvas) override;

private:
  void SettingsChanged(TObject*) { Repaint(); }

  std::string text_;
  TModalResult modal_result_ = mrNone;
  TTextSettings text_settings_{{.HorzAlign = TTextAlign::Center}};
};

} // namespace corvane
