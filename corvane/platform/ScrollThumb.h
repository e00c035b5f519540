#pragma once

// The arithmetic of one scroll bar, along its track: the thumb's length is to the track's as
// the viewport's to the content's (never shorter than a grip, never longer than the track),
// and its place on the free part of the track is the position's on the scrolling range. The
// scroll box's bars and the data grid's bar share it.

#include <optional>

namespace corvane {

struct TScrollThumbSpan {
  float Start = 0; // from the track's start
  float Length = 0;
};

struct TScrollBarMeasure {
  float TrackLength = 0;
  float Viewport = 0; // how much of the content shows
  float Content = 0;
  float Position = 0; // how far the content is scrolled, 0..Range
  float Range = 0;    // the largest position
  float MinThumbLength = 0;
};

[[nodiscard]] TScrollThumbSpan ScrollThumbSpan(const TScrollBarMeasure& Bar);

// The position that puts the thumb's start ThumbStart from the track's start, held within
// the range; none when the thumb cannot move.
[[nodiscard]] std::optional<float> ScrollPositionForThumb(const TScrollBarMeasure& Bar, float ThumbStart);

} // namespace corvane
