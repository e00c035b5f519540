/*
 * Turns a scroll position into a thumb span and a thumb start back into a position, using one
 * clamped length for both so that dragging inverts drawing.
 */
#include <corvane/platform/ScrollThumb.h>

#include <algorithm>

namespace corvane {

TScrollThumbSpan ScrollThumbSpan(const TScrollBarMeasure& Bar) {
  const float track = std::max(0.0F, Bar.TrackLength);
  const float share = Bar.Content > 0 ? track * Bar.Viewport / Bar.Content : track;
  // A track of 200, viewport 100 and content 1000 give 20; a minimum of 30 raises that to 30.
  const float length = std::clamp(share, std::min(Bar.MinThumbLength, track), track);
  const float start = Bar.Range > 0 ? (track - length) * std::clamp(Bar.Position / Bar.Range, 0.0F, 1.0F) : 0;
  return {start, length};
}

std::optional<float> ScrollPositionForThumb(const TScrollBarMeasure& Bar, float ThumbStart) {
  const float free = std::max(0.0F, Bar.TrackLength) - ScrollThumbSpan(Bar).Length;
  if (!(free > 0) || !(Bar.Range > 0)) return std::nullopt;
  return std::clamp(ThumbStart / free * Bar.Range, 0.0F, Bar.Range);
}

} // namespace corvane
