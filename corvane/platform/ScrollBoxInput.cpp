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
  const TOrientation orientation =
      directions_.contains(TOrientation::Vertical) ? TOrientation::Vertical : TOrientation::Horizontal;
  const float page = PageDistance(orientation);
  const float home = -(orientation == TOrientation::Vertical ? ViewportPosition().Y : ViewportPosition().X);
  const float end = (orientation == TOrientation::Vertical ? MaxViewportPosition().Y : MaxViewportPosition().X) + home;
  float distance = 0;
  switch (Key) {
  case vk::Prior: distance = -page; break;
  case vk::Next: distance = page; break;
  case vk::Home: distance = home; break;
  case vk::End: distance = end; break;
  default: return;
  }
  const bool moved = orientation == TOrientation::Vertical ? ScrollBy(0, distance) : ScrollBy(distance, 0);
  if (!moved) return;
  Key = 0;
  KeyChar = 0;
}

} // namespace corvane
