/*
 * Keeps the text as a list of paragraphs, each a byte range with a layout and a height made on
 * demand. Reset splits the whole text, while Apply splits only the paragraphs around a change and
 * shifts the rest. Queries find the paragraph by binary search, over the starts for an offset or
 * over the summed heights for a y, then ask its layout and add the paragraph's start or top. The
 * const queries fill these caches as they go. The text is borrowed, so after it changes Apply or
 * Reset must run before the next query.
 */
#include <corvane/platform/TextEditingView.h>

#include <corvane/platform/TextBoundaries.h>
#include <corvane/platform/TextSettings.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Far enough beside any line to mean its start or its end.
constexpr float FarAway = 1e6F;

} // namespace

// Reads the settings as they are now; layouts already made do not follow a later change, so Reset
// has to drop them.
std::unique_ptr<TTextLayout> TTextEditingView::CreateLayout(std::string_view Text) const {
  auto layout = settings_.CreateLayout(std::string(Text), {LayoutWidth(), TTextLayout::MaxLayoutSize});
  layout->SetWordWrap(Wraps());
  layout->SetVerticalAlign(TTextAlign::Leading);
  // Unwrapped lines are placed by the field itself; wrapped ones align within the width.
  if (!Wraps()) layout->SetHorizontalAlign(TTextAlign::Leading);
  return layout;
}

// Empty text still gives one empty paragraph, so the list is never empty after Reset. "ab\ncd"
// gives 0 to 2 and 3 to 5: the break at 2 belongs to neither range.
void TTextEditingView::Split(std::size_t From, std::size_t To, std::vector<TParagraph>& Out) const {
  const std::string& text = *text_;
  for (std::size_t start = From;;) {
    const TTextRange range = ParagraphRangeAt(text, start);
    Out.push_back({range.Start, range.End, nullptr, std::nullopt});
    // The second test ends the loop at the last paragraph, beyond which there is no break to step
    // over.
    if (range.End >= To || range.End == text.size()) return;
    start = NextGraphemeBoundary(text, range.End);
  }
}

void TTextEditingView::Reset(const std::string& Text) {
  text_ = &Text;
  paragraphs_.clear();
  Split(0, Text.size(), paragraphs_);
  // The line height is measured again too, since the font may be what changed.
  line_height_.reset();
  tops_valid_ = false;
}

// Runs when the text is already new but the ranges are still old. Typing one byte at 4 in
// "ab\ncd\nef\ngh" takes paragraphs 0 to 2, splits 0 to 9 of the new text into 0-2, 3-6 and 7-9,
// and shifts the last paragraph from 9-11 to 10-12.
void TTextEditingView::Apply(const TTextChange& Change) {
  if (text_ == nullptr || paragraphs_.empty()) return;
  // The paragraphs around the change are split again: a line break typed or removed at an
  // edge can join or part its neighbours.
  const std::size_t first = IndexAt(Change.Pos) > 0 ? IndexAt(Change.Pos) - 1 : 0;
  const std::size_t last = std::min(IndexAt(Change.Pos + Change.Removed) + 1, paragraphs_.size() - 1);
  // Signed, because a deletion moves the later paragraphs back.
  const auto delta = static_cast<std::ptrdiff_t>(Change.Inserted) - static_cast<std::ptrdiff_t>(Change.Removed);
  const auto oldEnd = static_cast<std::ptrdiff_t>(paragraphs_[last].End);
  std::vector<TParagraph> fresh;
  Split(paragraphs_[first].Start, static_cast<std::size_t>(oldEnd + delta), fresh);
  // These keep their layouts and heights: a layout knows only its own paragraph's text, not where
  // it stands.
  for (std::size_t i = last + 1; i < paragraphs_.size(); ++i) {
    paragraphs_[i].Start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(paragraphs_[i].Start) + delta);
    paragraphs_[i].End = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(paragraphs_[i].End) + delta);
  }
  // The neighbours split again keep their layouts when their text stayed as it was.
  const auto reuse = [](TParagraph& Old, TParagraph& Fresh, std::ptrdiff_t Shift) {
    if (Fresh.Start != static_cast<std::size_t>(static_cast<std::ptrdiff_t>(Old.Start) + Shift) ||
        Fresh.End != static_cast<std::size_t>(static_cast<std::ptrdiff_t>(Old.End) + Shift))
      return;
    Fresh.Layout = std::move(Old.Layout);
    Fresh.Height = Old.Height;
  };
  // At the very first paragraph, first is the changed one itself and must be laid out anew. The
  // next line likewise skips the last paragraph when the change reaches it.
  if (first < IndexAt(Change.Pos)) reuse(paragraphs_[first], fresh.front(), 0);
  if (last > IndexAt(Change.Pos + Change.Removed) && fresh.size() > 1) reuse(paragraphs_[last], fresh.back(), delta);
  const auto at = paragraphs_.begin() + static_cast<std::ptrdiff_t>(first);
  // Reuse has already moved the layouts worth keeping into fresh, so erasing drops only outdated
  // ones.
  paragraphs_.erase(at, paragraphs_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  paragraphs_.insert(paragraphs_.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(fresh.begin()),
                     std::make_move_iterator(fresh.end()));
  tops_valid_ = false;
}

void TTextEditingView::SetWrapWidth(std::optional<float> Width) {
  if (Width == wrap_width_) return;
  wrap_width_ = Width;
  // Every layout and height depends on the width, so all are dropped. Before the first Reset the
  // width is only remembered.
  if (text_ != nullptr) Reset(*text_);
}

// ---- Paragraph geometry ----

std::size_t TTextEditingView::IndexAt(std::size_t Pos) const {
  // Finds the first paragraph starting after Pos and steps back one. With 0-2 and 3-5, offset 2
  // gives paragraph 0 and offset 3 gives paragraph 1.
  const auto it = std::upper_bound(paragraphs_.begin(), paragraphs_.end(), Pos,
                                   [](std::size_t value, const TParagraph& p) { return value < p.Start; });
  return it == paragraphs_.begin() ? 0 : static_cast<std::size_t>(it - paragraphs_.begin()) - 1;
}

// The layout is made on first use and works with offsets counted from the paragraph's start.
const TTextLayout& TTextEditingView::LayoutOf(std::size_t Index) const {
  const TParagraph& p = paragraphs_[Index];
  if (!p.Layout) p.Layout = CreateLayout(std::string_view(*text_).substr(p.Start, p.End - p.Start));
  return *p.Layout;
}

float TTextEditingView::LineHeight() const {
  if (!line_height_) line_height_ = CreateLayout({})->TextHeight();
  return *line_height_;
}

float TTextEditingView::HeightOf(std::size_t Index) const {
  // Without wrapping a paragraph is one line, so nothing needs measuring.
  if (!Wraps()) return LineHeight();
  const TParagraph& p = paragraphs_[Index];
  // Measured without keeping the layout: only paragraphs shown or visited by the caret keep one.
  if (!p.Height)
    p.Height = p.Layout ? p.Layout->TextHeight()
                        : CreateLayout(std::string_view(*text_).substr(p.Start, p.End - p.Start))->TextHeight();
  return *p.Height;
}

// Sums the heights into one entry more than there are paragraphs: three of height 20 give 0, 20,
// 40, 60. Heights are cached apart from the tops, so after an edit only the paragraphs split anew
// are measured.
void TTextEditingView::UpdateTops() const {
  if (tops_valid_) return;
  tops_.resize(paragraphs_.size() + 1);
  float top = 0;
  for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
    tops_[i] = top;
    top += HeightOf(i);
  }
  tops_[paragraphs_.size()] = top;
  tops_valid_ = true;
}

float TTextEditingView::TopOf(std::size_t Index) const {
  UpdateTops();
  return tops_[Index];
}

std::size_t TTextEditingView::IndexAtY(float Y) const {
  UpdateTops();
  // The total at the end is left out of the search, so a Y below the content gives the last
  // paragraph; one above it gives the first.
  const auto it = std::upper_bound(tops_.begin(), tops_.end() - 1, Y);
  return it == tops_.begin() ? 0 : static_cast<std::size_t>(it - tops_.begin()) - 1;
}

float TTextEditingView::ContentHeight() const {
  if (paragraphs_.empty()) return LineHeight();
  UpdateTops();
  return tops_.back();
}

float TTextEditingView::FirstLineWidth() const { return paragraphs_.empty() ? 0 : LayoutOf(0).TextWidth(); }

// ---- Positions ----

TRectF TTextEditingView::CaretRect(std::size_t Pos) const {
  if (paragraphs_.empty()) return {0, 0, 0, LineHeight()};
  const std::size_t index = IndexAt(Pos);
  // The clamp to p.End matters for an offset inside the line break, which the layout does not
  // contain.
  const TParagraph& p = paragraphs_[index];
  return LayoutOf(index).CaretRect(std::min(Pos, p.End) - p.Start).Offset(0, TopOf(index));
}

std::size_t TTextEditingView::PositionAt(TPointF Point) const {
  if (paragraphs_.empty()) return 0;
  const std::size_t index = IndexAtY(Point.Y);
  const TParagraph& p = paragraphs_[index];
  const std::size_t inParagraph = LayoutOf(index).PositionAt({Point.X, Point.Y - TopOf(index)});
  return p.Start + std::min(inParagraph, p.End - p.Start);
}

std::size_t TTextEditingView::PositionOnLine(std::size_t Pos, int Lines, float X) const {
  const TRectF caret = CaretRect(Pos);
  // Aiming at the middle of a line keeps rounding from reaching a neighbour. From a caret at top
  // 40 with height 20, one line up is y 30.
  const float y = caret.CenterPoint().Y + static_cast<float>(Lines) * caret.Height();
  if (y < 0) return 0;
  if (y >= ContentHeight()) return text_ != nullptr ? text_->size() : 0;
  return PositionAt({X, y});
}

std::size_t TTextEditingView::LineStart(std::size_t Pos) const {
  return PositionAt({-FarAway, CaretRect(Pos).CenterPoint().Y});
}

std::size_t TTextEditingView::LineEnd(std::size_t Pos) const {
  const TRectF caret = CaretRect(Pos);
  const std::size_t end = PositionAt({FarAway, caret.CenterPoint().Y});
  // At a wrap the far end is the next line's start; the caret stays on its own line.
  if (CaretRect(end).Top > caret.Top + caret.Height() / 2) return PreviousGraphemeBoundary(*text_, end);
  return end;
}

int TTextEditingView::PageLines() const {
  // Counts whole lines only: 95 over 20 gives 4. The two lower bounds avoid a division by zero and
  // a page key that does not move.
  return std::max(1, static_cast<int>(std::floor(page_height_ / std::max(LineHeight(), 1.0F))));
}

std::vector<TRectF> TTextEditingView::SelectionRects(std::size_t From, std::size_t To, float Top, float Bottom) const {
  std::vector<TRectF> rects;
  if (From >= To || paragraphs_.empty()) return rects;
  const float breakWidth = LineHeight() / 3;
  // The limits work on whole paragraphs, so a long wrapped one partly in view gives rectangles for
  // its hidden lines too.
  const std::size_t last = std::min(IndexAt(To), IndexAtY(Bottom));
  for (std::size_t index = std::max(IndexAt(From), IndexAtY(Top)); index <= last; ++index) {
    const TParagraph& p = paragraphs_[index];
    const std::size_t stop = std::min(To, p.End);
    // The test allows pos to equal stop, so that an empty paragraph inside the selection still
    // shows its break.
    for (std::size_t pos = std::max(From, p.Start); pos <= stop;) {
      const TRectF start = CaretRect(pos);
      const std::size_t lineEnd = std::min(LineEnd(pos), stop);
      const TRectF end = CaretRect(lineEnd);
      const bool selectsBreak = lineEnd == p.End && To > p.End;
      // In right-to-left text the end can stand left of the start, hence the minimum and maximum.
      rects.push_back({std::min(start.Left, end.Left), start.Top,
                       std::max(start.Left, end.Left) + (selectsBreak ? breakWidth : 0), start.Bottom});
      // Looks half a line below the current one for the next wrapped line. The loop ends when the
      // selection is used up, the position does not advance, or the paragraph has no further line.
      const std::size_t next = PositionAt({0, start.Bottom + start.Height() / 2});
      if (lineEnd >= stop || next <= pos || start.Bottom >= TopOf(index) + HeightOf(index)) break;
      pos = next;
    }
  }
  return rects;
}

std::vector<TTextEditingView::TVisibleParagraph> TTextEditingView::Visible(float Top, float Bottom) const {
  std::vector<TVisibleParagraph> visible;
  if (paragraphs_.empty()) return visible;
  for (std::size_t index = IndexAtY(Top); index < paragraphs_.size() && TopOf(index) < Bottom; ++index) {
    const TParagraph& p = paragraphs_[index];
    // The text is a view into the borrowed string and holds only until that changes.
    visible.push_back({std::string_view(*text_).substr(p.Start, p.End - p.Start), {0, TopOf(index)}});
  }
  return visible;
}

} // namespace corvane
