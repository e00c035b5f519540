#pragma once

// TMemo: a text box of several lines. Text is the lines joined by line feeds; typing
// appends, Return starts a new line and Backspace removes the last character.

#include <corvane/platform/Control.h>
#include <corvane/platform/TextSettings.h>

#include <string>
#include <vector>

namespace corvane {

class TMemo : public TControl {
  CORVANE_CLASS(TMemo)
public:
  explicit TMemo(TComponent* AOwner);

  [[nodiscard]] const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& Value);
  // The text split at CR LF, CR or LF.
  [[nodiscard]] std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& Value);
  [[nodiscard]] bool WordWrap() const { return text_settings_.WordWrap(); }
  void SetWordWrap(bool Value) { text_settings_.SetWordWrap(Value); }
  [[nodiscard]] bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool Value) { read_only_ = Value; }
  TTextSettings& TextSettings() { return text_settings_; }
  [[nodiscard]] const TTextSettings& TextSettings() const { return text_settings_; }
  void SetTextSettings(const TTextSettings& Source) { text_settings_.Assign(Source); }

  [[nodiscard]] TNotifyEvent OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent Value) { on_change_ = std::move(Value); }

  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;

protected:
  void Paint(TCanvas& Canvas) override;

private:
  void SettingsChanged(TObject*) { Repaint(); }

  std::string text_;
  bool read_only_ = false;
  TTextSettings text_settings_{{.VertAlign = TTextAlign::Leading}};
  TNotifyEvent on_change_;
};

} // namespace corvane
