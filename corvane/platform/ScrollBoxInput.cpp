// The wheel and the keys of a scroll box. A box at the end of its content leaves the turn
// or the key unhandled, so that a box around it scrolls on.

#include <corvane/platform/ScrollBox.h>

namespace corvane {

void TCustomScrollBox::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  TControl::MouseWheel(Shift, WheelDelta, Handled);
  if (Handled) return;
  // A positive delta turns the wheel away from the user, which brings earlier content.
  const float distance = -static_cast<float>(WheelDelta) / static_cast<float>(WheelNotch) * WheelNotchDistance;
  const bool sideways = !directions_.contains(TOrientation::Vertical) ||
                        (Shift.contains(TShiftStateFlag::ssShift) && directions_.contains(TOrientation::Horizontal));
  Handled = sideways ? ScrollBy(distance, 0) : ScrollBy(0, distance);
}

void TCustomScrollBox::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  TControl::KeyDown(Key, KeyChar, Shift);
  const TPointF distance = KeyScrollDistance(Key);
  if (distance == TPointF{} || !ScrollBy(distance.X, distance.Y)) return;
  Key = 0;
  KeyChar = 0;
}

TPointF TCustomScrollBox::KeyScrollDistance(std::uint16_t Key) const {
  const bool vertical = directions_.contains(TOrientation::Vertical);
  const bool horizontal = directions_.contains(TOrientation::Horizontal);
  // Paging and the ends go along the box's main direction: down where it scrolls down.
  const auto along = [vertical](float Distance) { return vertical ? TPointF{0, Distance} : TPointF{Distance, 0}; };
  const TOrientation main = vertical ? TOrientation::Vertical : TOrientation::Horizontal;
  const float position = vertical ? ViewportPosition().Y : ViewportPosition().X;
  const float end = vertical ? MaxViewportPosition().Y : MaxViewportPosition().X;
  const float line = WheelNotchDistance;
  switch (Key) {
  case vk::Up: return vertical ? TPointF{0, -line} : TPointF{};
  case vk::Down: return vertical ? TPointF{0, line} : TPointF{};
  case vk::Left: return horizontal ? TPointF{-line, 0} : TPointF{};
  case vk::Right: return horizontal ? TPointF{line, 0} : TPointF{};
  case vk::Prior: return along(-PageDistance(main));
  case vk::Next: return along(PageDistance(main));
  case vk::Home: return along(-position);
  case vk::End: return along(end - position);
  default: return {};
  }
}

} // namespace corvane
