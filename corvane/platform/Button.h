#pragma once

// TButton: a push button with a caption, drawn flat with a light grey body that turns blue
// under the pointer and darker while pressed.

#include <corvane/platform/Control.h>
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
  TTextSettings text_settings_{{.HorzAlign = TTextAlign::Center}};
};

} // namespace corvane
