#pragma once

// TEdit: a one-line text box. Typing appends to the text and Backspace removes the last
// character; TextPrompt is shown in grey while the text is empty.

#include <corvane/platform/Control.h>
#include <corvane/platform/TextSettings.h>

#include <string>

namespace corvane {

class TEdit : public TControl {
  CORVANE_CLASS(TEdit)
public:
  explicit TEdit(TComponent* AOwner);

  [[nodiscard]] const std::string& Text() const { return text_; }
  // Line breaks are dropped: the edit holds one line.
  virtual void SetText(const std::string& Value);
  [[nodiscard]] const std::string& TextPrompt() const { return text_prompt_; }
  void SetTextPrompt(const std::string& Value);
  [[nodiscard]] bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool Value) { read_only_ = Value; }
  TTextSettings& TextSettings() { return text_settings_; }
  [[nodiscard]] const TTextSettings& TextSettings() const { return text_settings_; }
  void SetTextSettings(const TTextSettings& Source) { text_settings_.Assign(Source); }

  // Fired when the text changes.
  [[nodiscard]] TNotifyEvent OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent Value) { on_change_ = std::move(Value); }

  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;

protected:
  void Paint(TCanvas& Canvas) override;

private:
  void SettingsChanged(TObject*) { Repaint(); }

  std::string text_;
  std::string text_prompt_;
  bool read_only_ = false;
  TTextSettings text_settings_;
  TNotifyEvent on_change_;
};

} // namespace corvane
