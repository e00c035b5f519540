/*
 * Caches a text block's measured size. Setters that affect the layout drop the cache only when the
 * value really changes, and the next size query measures again, so several changes in a row cost
 * one measurement.
 */
#include <corvane/platform/TextLayout.h>

namespace corvane {

TTextLayout::TTextLayout() {
  // Capturing this is sound because the class can be neither copied nor moved.
  font_.SetOnChanged([this](TObject*) { Invalidate(); });
}

void TTextLayout::SetText(const std::string& Value) {
  if (text_ == Value) return;
  text_ = Value;
  Invalidate();
}

void TTextLayout::SetWordWrap(bool Value) {
  if (word_wrap_ == Value) return;
  word_wrap_ = Value;
  Invalidate();
}

void TTextLayout::SetMaxSize(TSizeF Value) {
  if (max_size_ == Value) return;
  max_size_ = Value;
  Invalidate();
}

void TTextLayout::SetHorizontalAlign(TTextAlign Value) {
  if (horizontal_align_ == Value) return;
  horizontal_align_ = Value;
  Invalidate(); // wrapped lines are aligned within the width
}
// Keeps the cached measurement: TextRect applies this alignment afresh on each call.
void TTextLayout::SetVerticalAlign(TTextAlign Value) { vertical_align_ = Value; }

void TTextLayout::SetTrimming(TTextTrimming Value) {
  if (trimming_ == Value) return;
  trimming_ = Value;
  Invalidate();
}

const TTextLayout::TMeasuredText& TTextLayout::Measured() const {
  if (!measured_) measured_ = Measure();
  return *measured_;
}

float AlignedOffset(TTextAlign Align, float Room, float Size) {
  switch (Align) {
  case TTextAlign::Leading: return 0;
  // Negative when the text exceeds the room: Room 100 and Size 140 give -20 here, -40 for
  // Trailing.
  case TTextAlign::Center: return (Room - Size) / 2;
  case TTextAlign::Trailing: return Room - Size;
  }
  return 0;
}

TRectF TTextLayout::TextRect() const {
  const TMeasuredText& m = Measured();
  const float x = AlignedOffset(horizontal_align_, max_size_.Width, m.Width);
  const float y = AlignedOffset(vertical_align_, max_size_.Height, m.Height);
  return TRectF::FromSize(x, y, m.Width, m.Height);
}

} // namespace corvane
