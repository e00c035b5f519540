#pragma once

// TTextSettings: how a text control writes its text (Font, FontColor, HorzAlign,
// VertAlign, WordWrap, Trimming). Each control makes its own with the defaults that suit
// it, and a form file stores only what differs from those.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Font.h>
#include <corvane/platform/Object.h>
#include <corvane/platform/TextLayout.h>

namespace corvane {

class TCanvas;

struct TTextSettingsDefaults {
  TAlphaColor FontColor = 0xFF000000;
  TTextAlign HorzAlign = TTextAlign::Leading;
  TTextAlign VertAlign = TTextAlign::Center;
  bool WordWrap = false;
  TTextTrimming Trimming = TTextTrimming::None;
};

class TTextSettings : public TPersistent {
  CORVANE_CLASS(TTextSettings)
public:
  explicit TTextSettings(TTextSettingsDefaults Defaults = {});

  TFont& Font() { return font_; }
  [[nodiscard]] const TFont& Font() const { return font_; }
  void SetFont(const TFont& Source) { font_.Assign(Source); }
  [[nodiscard]] TAlphaColor FontColor() const { return values_.FontColor; }
  void SetFontColor(TAlphaColor Value);
  [[nodiscard]] TTextAlign HorzAlign() const { return values_.HorzAlign; }
  void SetHorzAlign(TTextAlign Value);
  [[nodiscard]] TTextAlign VertAlign() const { return values_.VertAlign; }
  void SetVertAlign(TTextAlign Value);
  [[nodiscard]] bool WordWrap() const { return values_.WordWrap; }
  void SetWordWrap(bool Value);
  [[nodiscard]] TTextTrimming Trimming() const { return values_.Trimming; }
  void SetTrimming(TTextTrimming Value);
  [[nodiscard]] const TTextSettingsDefaults& Defaults() const { return defaults_; }

  // Reports every change, the font's included.
  [[nodiscard]] TNotifyEvent OnChanged() const { return on_changed_; }
  void SetOnChanged(TNotifyEvent Value) { on_changed_ = std::move(Value); }

  void Assign(const TPersistent& Source) override;

  // Writes Text into Rect on Canvas with these settings, in Color (FontColor when 0).
  void FillText(TCanvas& Canvas, const TRectF& Rect, const std::string& Text, TAlphaColor Color = 0) const;

  // A text layout from the application's factory with these settings, Text and MaxSize.
  [[nodiscard]] std::unique_ptr<TTextLayout> CreateLayout(const std::string& Text, TSizeF MaxSize) const;

private:
  template <class T>
  void Set(T& Field, T Value);
  void Changed() { on_changed_(this); }

  TFont font_;
  TTextSettingsDefaults values_;
  TTextSettingsDefaults defaults_;
  TNotifyEvent on_changed_;
};

} // namespace corvane
