#pragma once

// TFont: the family, size (in device-independent pixels) and style of text. Canvases, text
// layouts and text settings each own one. A family that is not installed is replaced by the
// machine's sans-serif face when text is shaped; the font keeps the name it was given.

#include <corvane/platform/Event.h>
#include <corvane/platform/Object.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Set.h>

#include <cstdint>
#include <string>

namespace corvane {

enum class TFontStyle : std::uint8_t {
  fsBold,      // heavier strokes
  fsItalic,    // slanted
  fsUnderline, // a line under the text
  fsStrikeOut, // a line through the middle of the text
};
using TFontStyles = TSet<TFontStyle>;

template <>
struct TEnumNames<TFontStyle> {
  static constexpr std::string_view Values[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
};

class TFont : public TPersistent {
  CORVANE_CLASS(TFont)
public:
  static constexpr const char* DefaultFamily = "Segoe UI";
  static constexpr float DefaultSize = 12;

  TFont() = default;

  [[nodiscard]] const std::string& Family() const { return family_; }
  void SetFamily(const std::string& Value);
  [[nodiscard]] float Size() const { return size_; }
  // Sizes are brought into the range of FontSize.h: every font has to be one that can be made.
  void SetSize(float Value);
  [[nodiscard]] TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles Value);

  [[nodiscard]] TNotifyEvent OnChanged() const { return on_changed_; }
  void SetOnChanged(TNotifyEvent Value) { on_changed_ = std::move(Value); }

  void Assign(const TPersistent& Source) override;
  [[nodiscard]] bool Equals(const TFont& Other) const;

private:
  void Changed() { on_changed_(this); }

  std::string family_ = DefaultFamily;
  float size_ = DefaultSize;
  TFontStyles style_;
  TNotifyEvent on_changed_;
};

} // namespace corvane
