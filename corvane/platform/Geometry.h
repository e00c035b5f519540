#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace corvane {

// Geometry is in device-independent pixels, as float (the component model's Single).

struct TPointF {
  float X = 0;
  float Y = 0;

  constexpr TPointF operator+(TPointF other) const { return {X + other.X, Y + other.Y}; }
  constexpr TPointF operator-(TPointF other) const { return {X - other.X, Y - other.Y}; }
  constexpr bool operator==(const TPointF&) const = default;
};

struct TSizeF {
  float Width = 0;
  float Height = 0;

  constexpr bool operator==(const TSizeF&) const = default;
};

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  static constexpr TRectF FromSize(float x, float y, float width, float height) {
    return {x, y, x + width, y + height};
  }

  [[nodiscard]] constexpr float Width() const { return Right - Left; }
  [[nodiscard]] constexpr float Height() const { return Bottom - Top; }
  [[nodiscard]] constexpr TPointF TopLeft() const { return {Left, Top}; }
  [[nodiscard]] constexpr TSizeF Size() const { return {Width(), Height()}; }
  [[nodiscard]] constexpr TPointF CenterPoint() const {
    return {(Left + Right) / 2, (Top + Bottom) / 2};
  }
  [[nodiscard]] constexpr bool IsEmpty() const { return !(Right > Left) || !(Bottom > Top); }
  [[nodiscard]] constexpr bool Contains(TPointF point) const {
    return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
  }

  [[nodiscard]] constexpr TRectF Offset(float dx, float dy) const {
    return {Left + dx, Top + dy, Right + dx, Bottom + dy};
  }
  // Grows by dx and dy on each side (negative values shrink).
  [[nodiscard]] constexpr TRectF Inflate(float dx, float dy) const {
    return {Left - dx, Top - dy, Right + dx, Bottom + dy};
  }
  [[nodiscard]] TRectF Intersect(const TRectF& other) const {
    TRectF result{std::max(Left, other.Left), std::max(Top, other.Top),
                  std::min(Right, other.Right), std::min(Bottom, other.Bottom)};
    if (result.IsEmpty()) return {};
    return result;
  }
  [[nodiscard]] TRectF Union(const TRectF& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
            std::max(Bottom, other.Bottom)};
  }

  constexpr bool operator==(const TRectF&) const = default;
};

// Two float values "differ" for a setter when they are unequal or either is NaN, so that
// assigning NaN always runs the setter's effects.
inline bool SameValue(float a, float b) { return a == b && !std::isnan(a) && !std::isnan(b); }

// A setter's compare-and-store: stores a differing value (by SameValue for floating point)
// and answers whether it changed, so the caller runs its effects only then.
template <class T>
bool StoreIfDifferent(T& Field, const T& Value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (SameValue(Field, Value)) return false;
  } else if (Field == Value) {
    return false;
  }
  Field = Value;
  return true;
}

} // namespace corvane
