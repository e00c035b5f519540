#pragma once

// TTextEditingView: the text of an edit or memo laid out paragraph by paragraph, so that a
// change lays out again only the paragraphs it touched and painting visits only those in
// view. It answers where the caret stands, which position a point means, and where the
// selection lies, in content coordinates: (0, 0) is the top left of the first line.

#include <corvane/platform/TextEditing.h>
#include <corvane/platform/TextEditingKeys.h>
#include <corvane/platform/TextLayout.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TTextSettings;

class TTextEditingView final : public TCaretGeometry {
public:
  explicit TTextEditingView(const TTextSettings& Settings) : settings_(Settings) {}

  // Lays out Text afresh; the view reads Text until the next Reset, so it must live as long.
  void Reset(const std::string& Text);
  // Lays out again the paragraphs Change touched in Text (the same string as before).
  void Apply(const TTextChange& Change);
  // Lines wrap at Width; none: they do not wrap.
  void SetWrapWidth(std::optional<float> Width);
  // The height of the part in view, for Page Up and Page Down.
  void SetPageHeight(float Height) { page_height_ = Height; }

  [[nodiscard]] float ContentHeight() const;
  // The width of the first paragraph: all of a one-line text.
  [[nodiscard]] float FirstLineWidth() const;
  [[nodiscard]] float LineHeight() const;
  [[nodiscard]] TRectF CaretRect(std::size_t Pos) const;
  [[nodiscard]] std::size_t PositionAt(TPointF Point) const;
  // The rectangles of the selection [From, To) line by line, for the lines between Top and
  // Bottom; a selected line break shows as a little room after its line.
  [[nodiscard]] std::vector<TRectF> SelectionRects(std::size_t From, std::size_t To, float Top, float Bottom) const;

  struct TVisibleParagraph {
    std::string_view Text;
    TPointF Origin;
  };
  [[nodiscard]] std::vector<TVisibleParagraph> Visible(float Top, float Bottom) const;
  [[nodiscard]] bool Wraps() const { return wrap_width_.has_value(); }
  [[nodiscard]] float LayoutWidth() const { return wrap_width_.value_or(TTextLayout::MaxLayoutSize); }

  // ---- TCaretGeometry ----
  [[nodiscard]] float CaretX(std::size_t Pos) const override { return CaretRect(Pos).Left; }
  [[nodiscard]] std::size_t PositionOnLine(std::size_t Pos, int Lines, float X) const override;
  [[nodiscard]] std::size_t LineStart(std::size_t Pos) const override;
  [[nodiscard]] std::size_t LineEnd(std::size_t Pos) const override;
  [[nodiscard]] int PageLines() const override;

private:
  struct TParagraph {
    std::size_t Start = 0;
    std::size_t End = 0; // before the line break
    mutable std::unique_ptr<TTextLayout> Layout;
    mutable std::optional<float> Height;
  };

  // Adds the paragraphs of text_ from From (a paragraph start) up to and including the one
  // that ends at or after To.
  void Split(std::size_t From, std::size_t To, std::vector<TParagraph>& Out) const;
  [[nodiscard]] std::size_t IndexAt(std::size_t Pos) const;
  [[nodiscard]] std::size_t IndexAtY(float Y) const;
  [[nodiscard]] const TTextLayout& LayoutOf(std::size_t Index) const;
  [[nodiscard]] float HeightOf(std::size_t Index) const;
  [[nodiscard]] float TopOf(std::size_t Index) const;
  void UpdateTops() const;
  [[nodiscard]] std::unique_ptr<TTextLayout> CreateLayout(std::string_view Text) const;

  const TTextSettings& settings_;
  const std::string* text_ = nullptr;
  std::vector<TParagraph> paragraphs_;
  std::optional<float> wrap_width_;
  float page_height_ = 0;
  mutable std::optional<float> line_height_;
  // Paragraph tops, recomputed after a change of heights.
  mutable std::vector<float> tops_;
  mutable bool tops_valid_ = false;
};

} // namespace corvane
