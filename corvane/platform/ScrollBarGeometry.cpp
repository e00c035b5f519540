/*
 * Converts between scroll positions and thumb places; both directions share ThumbLength, so they
 * stay consistent.
 */
#include <corvane/platform/ScrollBarGeometry.h>

#include <algorithm>

namespace corvane {

float TScrollBarGeometry::ThumbLength() const {
  if (!(Content > 0)) return TrackLength;
  // A track of 100 showing 50 of 200 gives 25. The inner min keeps clamp's bounds in order on
  // tracks shorter than MinThumbLength.
  return std::clamp(TrackLength * Viewport / Content, std::min(MinThumbLength, TrackLength), TrackLength);
}

float TScrollBarGeometry::ThumbStart() const {
  const float offset = Range > 0 ? (TrackLength - ThumbLength()) * Position / Range : 0;
  return TrackStart + offset;
}

float TScrollBarGeometry::PositionForThumbAt(float Start) const {
  const float free = TrackLength - ThumbLength();
  // A thumb filling the track cannot move, and dividing by free would fail.
  if (!(free > 0)) return Position;
  return std::clamp((Start - TrackStart) / free * Range, 0.0F, Range);
}

} // namespace corvane
