#pragma once

// TCustomTextInput: what the one-line edit and the memo share — the text with its change
// event, read-only, the text settings, the keys that edit the text and the box they are
// drawn in. TEdit and TMemo add how they hold lines and how they paint.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/TextSettings.h>

#include <cstdint>
#include <string>

namespace corvane {

enum class TLineMode : std::uint8_t {
  SingleLine, // Return is ignored
  MultiLine,  // Return starts a new line
};

// The grey in which prompts and disabled text are written.
inline constexpr TAlphaColor GrayTextColor = 0xFF8A8A8A;

// Publishes Text only: TEdit and TMemo publish the rest in their own order (TEdit has its
// prompt before ReadOnly), so that form files keep the order they have always had.
class TCustomTextInput : public TControl {
  CORVANE_CLASS(TCustomTextInput)
public:
  [[nodiscard]] const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& Value);
  [[nodiscard]] bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool Value) { read_only_ = Value; }
  TTextSettings& TextSettings() { return text_settings_; }
  [[nodiscard]] const TTextSettings& TextSettings() const { return text_settings_; }
  void SetTextSettings(const TTextSettings& Source) { text_settings_.Assign(Source); }

  // Fired when the text changes.
  [[nodiscard]] TNotifyEvent OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent Value) { on_change_ = std::move(Value); }

  // Backspace removes the last character, Return adds a line break in multi-line mode, a
  // printable character is appended; a key that edits the text is consumed.
  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;

protected:
  TCustomTextInput(TComponent* AOwner, TLineMode Mode, TTextSettingsDefaults Defaults);

  // A white box with a grey border, blue while the control has focus; returns the
  // rectangle the text goes in.
  TRectF PaintInputBox(TCanvas& Canvas) const;
  // The colour to write the text in: the settings' own, or grey while disabled.
  [[nodiscard]] TAlphaColor TextColor() const { return Enabled() ? 0 : GrayTextColor; }

private:
  void SettingsChanged(TObject*) { Repaint(); }

  std::string text_;
  bool read_only_ = false;
  TLineMode line_mode_;
  TTextSettings text_settings_;
  TNotifyEvent on_change_;
};

} // namespace corvane
