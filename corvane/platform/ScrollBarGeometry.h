#pragma once

// One scroll bar along its track, for every control that shows one: the thumb's length is
// to the track's as the viewport's to the content's, and its place on the free part of the
// track is the scroll position's on the scrolling range. Everything is measured along the
// bar (down a vertical one, across a horizontal one).

namespace corvane {

struct TScrollBarGeometry {
  float TrackStart = 0;
  float TrackLength = 0;
  float Viewport = 0;
  float Content = 0;
  // The scroll position, within [0, Range].
  float Position = 0;
  float Range = 0;
  // A thumb never gets shorter than this (unless the track is), so that it can be grabbed.
  float MinThumbLength = 20;

  [[nodiscard]] float ThumbLength() const;
  [[nodiscard]] float ThumbStart() const;
  // The scroll position that puts the thumb's start at Start, within the range: a drag
  // keeps the grabbed point of the thumb under the pointer.
  [[nodiscard]] float PositionForThumbAt(float Start) const;
};

} // namespace corvane
