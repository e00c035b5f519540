#pragma once

// TLabel: a text that cannot be edited. With AutoSize on, the label takes the size of its
// measured text: the height only when it wraps (the width is the wrap limit), both sides
// otherwise.

#include <corvane/platform/Control.h>
#include <corvane/platform/TextSettings.h>

#include <string>

namespace corvane {

class TLabel : public TControl {
  CORVANE_CLASS(TLabel)
public:
  explicit TLabel(TComponent* AOwner);

  [[nodiscard]] const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& Value);
  // Sets the text from data bound to the label.
  virtual void SetData(const std::string& Value) { SetText(Value); }
  TTextSettings& TextSettings() { return text_settings_; }
  [[nodiscard]] const TTextSettings& TextSettings() const { return text_settings_; }
  void SetTextSettings(const TTextSettings& Source) { text_settings_.Assign(Source); }
  [[nodiscard]] bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool Value);
  // Shortcut for TextSettings.WordWrap (stored there).
  [[nodiscard]] bool WordWrap() const { return text_settings_.WordWrap(); }
  void SetWordWrap(bool Value) { text_settings_.SetWordWrap(Value); }

  // The size the text takes with the current settings, wrapped at the current width less
  // the padding when it wraps; padding included.
  [[nodiscard]] TSizeF MeasureTextSize() const;

protected:
  void Paint(TCanvas& Canvas) override;
  void Resize() override;
  void Loaded() override;
  // After the text or its settings changed: the base re-applies AutoSize and repaints.
  virtual void TextChanged();
  virtual void TextSettingsChanged();

private:
  void SettingsChanged(TObject* Sender);
  void ApplyAutoSize();

  std::string text_;
  TTextSettings text_settings_{{.WordWrap = true}};
  bool auto_size_ = false;
  bool auto_sizing_ = false;
};

} // namespace corvane
