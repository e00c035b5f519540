#pragma once

// TTextLayout: a block of text laid out in a box (text, font, word wrap, maximum size and
// alignment) that reports the size it takes. Measuring is the backend's job: the render
// layer measures with Pango, tests use fixed metrics, and without either the platform
// estimates (EstimatedTextLayout.h). Code that needs a layout asks the application's factory:
//   auto layout = Application().TextLayouts().CreateTextLayout();

#include <corvane/platform/Font.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Properties.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

enum class TTextAlign : std::uint8_t {
  Center,   // centred in the box
  Leading,  // at the left (horizontally) or the top (vertically)
  Trailing, // at the right (horizontally) or the bottom (vertically)
};

// The offset of a span of Size inside Room under an alignment.
[[nodiscard]] float AlignedOffset(TTextAlign Align, float Room, float Size);

enum class TTextTrimming : std::uint8_t {
  None,      // text that does not fit overflows
  Character, // cut after the last character that fits, with an ellipsis
  Word,      // cut after the last word that fits, with an ellipsis
};

template <>
struct TEnumNames<TTextAlign> {
  static constexpr std::string_view Values[] = {"Center", "Leading", "Trailing"};
};
template <>
struct TEnumNames<TTextTrimming> {
  static constexpr std::string_view Values[] = {"None", "Character", "Word"};
};

class TTextLayout {
public:
  // The default maximum size: in effect unlimited.
  static constexpr float MaxLayoutSize = 65535;

  TTextLayout();
  virtual ~TTextLayout() = default;
  TTextLayout(const TTextLayout&) = delete;
  TTextLayout& operator=(const TTextLayout&) = delete;

  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(const std::string& Value);
  // Changing the font through this reference also invalidates the layout.
  TFont& Font() { return font_; }
  [[nodiscard]] const TFont& Font() const { return font_; }
  [[nodiscard]] bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool Value);
  // The box the text is laid out in: Width limits wrapped lines, both place the text.
  [[nodiscard]] TSizeF MaxSize() const { return max_size_; }
  void SetMaxSize(TSizeF Value);
  [[nodiscard]] TTextAlign HorizontalAlign() const { return horizontal_align_; }
  void SetHorizontalAlign(TTextAlign Value);
  [[nodiscard]] TTextAlign VerticalAlign() const { return vertical_align_; }
  void SetVerticalAlign(TTextAlign Value);
  [[nodiscard]] TTextTrimming Trimming() const { return trimming_; }
  void SetTrimming(TTextTrimming Value);

  // The laid-out size: the widest line and the height of all lines. An empty text is one
  // empty line high.
  [[nodiscard]] float TextWidth() const { return Measured().Width; }
  [[nodiscard]] float TextHeight() const { return Measured().Height; }
  [[nodiscard]] int LineCount() const { return Measured().Lines; }
  // Where the text sits in the box (0, 0, MaxSize) under the two alignments.
  [[nodiscard]] TRectF TextRect() const;

  // ---- Positions ----
  // Positions are byte offsets into Text() between grapheme clusters; points are relative
  // to the top left of the text as laid out with leading alignment (where a canvas writes
  // it when asked to write it into a rectangle from that point).
  // The caret before the character at Index: a zero-width rectangle as high as its line.
  [[nodiscard]] virtual TRectF CaretRect(std::size_t Index) const = 0;
  // The caret position nearest to Point; a point beside a line gives its start or end.
  [[nodiscard]] virtual std::size_t PositionAt(TPointF Point) const = 0;

protected:
  struct TMeasuredText {
    float Width = 0;
    float Height = 0;
    int Lines = 0;
  };
  // Lays out Text() with the current settings.
  [[nodiscard]] virtual TMeasuredText Measure() const = 0;
  // Counts the changes of the settings, so that a backend can keep its own laid-out form.
  [[nodiscard]] std::uint64_t Generation() const { return generation_; }

private:
  const TMeasuredText& Measured() const;
  void Invalidate() {
    measured_.reset();
    ++generation_;
  }

  std::string text_;
  TFont font_;
  bool word_wrap_ = false;
  TSizeF max_size_{MaxLayoutSize, MaxLayoutSize};
  TTextAlign horizontal_align_ = TTextAlign::Leading;
  TTextAlign vertical_align_ = TTextAlign::Leading;
  TTextTrimming trimming_ = TTextTrimming::None;
  mutable std::optional<TMeasuredText> measured_;
  std::uint64_t generation_ = 0;
};

// Makes the text layouts of one backend. The application object holds the one in use.
class TTextLayoutFactory {
public:
  virtual ~TTextLayoutFactory() = default;
  [[nodiscard]] virtual std::unique_ptr<TTextLayout> CreateTextLayout() const = 0;
};

} // namespace corvane
