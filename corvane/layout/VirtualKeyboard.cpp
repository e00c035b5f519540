// Moving content out of the way of the on-screen keyboard: when the keyboard would cover the
// focused control inside the container, the host (the nearest vertical scroll box, else the
// outermost container) gets a bottom margin as tall as the keyboard, and a scroll box
// scrolls the control into view. Hiding the keyboard gives the host its margin back.

#include <corvane/layout/Layout.h>

#include <corvane/layout/ScreenPoint.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/ScrollBox.h>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// Parent chains are followed at most this far: a cycle or an absurd depth ends the walk.
constexpr int CMaxChainSteps = 100;
// How far above the keyboard the focused control's bottom must stay.
constexpr float CKeyboardClearance = 20;

bool IsInside(const TFmxObject* Object, const TFmxObject* Ancestor) {
  int steps = 0;
  for (const TFmxObject* node = Object; node != nullptr && steps <= CMaxChainSteps; node = node->Parent(), ++steps)
    if (node == Ancestor) return true;
  return false;
}

TControl* FocusedControlOfActiveForm() {
  const TForm* form = Application().ActiveForm();
  return form == nullptr ? nullptr : form->Focused();
}

TRectF ScreenBounds(const TControl& Control) {
  const TPointF origin = LocalToScreen(Control, {0, 0});
  return TRectF::FromSize(origin.X, origin.Y, Control.Width(), Control.Height());
}

void ScrollIntoView(TVertScrollBox& Box, float Overlap) {
  const TPointF viewport = Box.ViewportPosition();
  float y = viewport.Y + Overlap;
  y = std::min(y, Box.ContentBounds().Height() - Box.Height());
  y = std::max(y, 0.0F);
  Box.SetViewportPosition({viewport.X, y});
}

} // namespace

void TCorvaneLayout::SubscribeToVirtualKeyboard() {
  UnsubscribeFromVirtualKeyboard();
  FVKMessageID = Application().Messages().SubscribeToMessage<TVKStateChangeMessage>(
      [this](TObject* Sender, const TVKStateChangeMessage& Message) { VirtualKeyboardChanged(Sender, Message); });
  FOriginalParentBottomMargin = 0;
  ForgetKeyboardHost();
}

void TCorvaneLayout::UnsubscribeFromVirtualKeyboard() {
  if (FVKMessageID == 0) return;
  Application().Messages().Unsubscribe(FVKMessageID);
  FVKMessageID = 0;
}

void TCorvaneLayout::ForgetKeyboardHost() {
  if (FVKParentControl != nullptr && FVKParentControl != this) FVKParentControl->RemoveFreeNotification(this);
  FVKParentControl = nullptr;
}

void TCorvaneLayout::VirtualKeyboardChanged(TObject* /*Sender*/, const TVKStateChangeMessage& Message) {
  if (IsLoading() || IsDestroying() || !FAdjustForVirtualKeyboard) return;
  if (!Message.KeyboardVisible()) {
    if (FVKParentControl == nullptr) return;
    FVKParentControl->Margins().SetBottom(FOriginalParentBottomMargin);
    ForgetKeyboardHost();
    return;
  }
  TControl* focused = FocusedControlOfActiveForm();
  if (focused == nullptr || !IsInside(focused, this) || HasAdjustingAncestorAround(focused)) return;
  try {
    MakeRoomForKeyboard(*focused, Message.KeyboardBounds());
  } catch (const std::exception&) {
    // The content stays where it was; the keyboard covers it.
  }
}

// The outermost container that adjusts for the keyboard handles it, once.
bool TCorvaneLayout::HasAdjustingAncestorAround(const TControl* Focused) const {
  int steps = 0;
  for (const TFmxObject* node = Parent(); node != nullptr && steps <= CMaxChainSteps; node = node->Parent(), ++steps)
    if (const auto* outer = ClassCast<TCorvaneLayout>(node);
        outer != nullptr && outer->FAdjustForVirtualKeyboard && IsInside(Focused, outer))
      return true;
  return false;
}

TControl* TCorvaneLayout::KeyboardHost() {
  TControl* host = this;
  int steps = 0;
  for (TFmxObject* node = this; node != nullptr && steps <= CMaxChainSteps; node = node->Parent(), ++steps) {
    if (auto* box = ClassCast<TVertScrollBox>(node)) return box;
    if (auto* layout = ClassCast<TCorvaneLayout>(node)) host = layout;
  }
  return host;
}

void TCorvaneLayout::MakeRoomForKeyboard(const TControl& Focused, const TRectF& Keyboard) {
  const TRectF bounds = ScreenBounds(Focused);
  if (!(bounds.Width() > 0 && bounds.Height() > 0)) return;
  const float overlap = bounds.Bottom - Keyboard.Top + CKeyboardClearance;
  if (!(overlap > 0)) return;
  TControl* host = KeyboardHost();
  if (FVKParentControl == nullptr) {
    FOriginalParentBottomMargin = host->Margins().Bottom();
    FVKParentControl = host;
    // The host may go before the keyboard does; it must not be reached then.
    if (host != this) host->FreeNotification(this);
  }
  host->Margins().SetBottom(Keyboard.Height());
  if (auto* box = ClassCast<TVertScrollBox>(host)) ScrollIntoView(*box, overlap);
}

} // namespace corvane
