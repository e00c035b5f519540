// Showing and hiding a toast: placing it in its parent, the fade-in and fade-out on the
// application clock, the auto-hide timer, the events and ShowToast.

#include <corvane/controls/Toast.h>

#include <corvane/platform/Animation.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Timer.h>

#include <optional>

namespace corvane {

namespace {

struct TRoom {
  float Width;
  float Height;
};

// The room the parent gives its children, or nothing for a parent that has no size.
std::optional<TRoom> RoomOf(const TFmxObject* Parent) {
  if (Parent == nullptr) return std::nullopt;
  if (const TControl* control = Parent->AsControl()) return TRoom{control->Width(), control->Height()};
  if (const auto* form = dynamic_cast<const TForm*>(Parent))
    return TRoom{static_cast<float>(form->ClientWidth()), static_cast<float>(form->ClientHeight())};
  return std::nullopt;
}

enum class TEdge : std::uint8_t { Start, Middle, End };

TEdge HorizontalEdge(TToastPosition Position) {
  switch (Position) {
  case TToastPosition::tpTopLeft:
  case TToastPosition::tpMiddleLeft:
  case TToastPosition::tpBottomLeft: return TEdge::Start;
  case TToastPosition::tpTopRight:
  case TToastPosition::tpMiddleRight:
  case TToastPosition::tpBottomRight: return TEdge::End;
  default: return TEdge::Middle;
  }
}

TEdge VerticalEdge(TToastPosition Position) {
  const auto row = static_cast<int>(Position) / 3;
  return row == 0 ? TEdge::Start : row == 1 ? TEdge::Middle : TEdge::End;
}

// The anchors that keep a toast at its place while the parent is resized: the edges it is
// placed against, and neither edge of a direction it is centred in (which keeps it centred).
TAnchors AnchorsFor(TToastPosition Position) {
  TAnchors anchors;
  if (HorizontalEdge(Position) == TEdge::Start) anchors.insert(TAnchorKind::akLeft);
  if (HorizontalEdge(Position) == TEdge::End) anchors.insert(TAnchorKind::akRight);
  if (VerticalEdge(Position) == TEdge::Start) anchors.insert(TAnchorKind::akTop);
  if (VerticalEdge(Position) == TEdge::End) anchors.insert(TAnchorKind::akBottom);
  return anchors;
}

float PlaceAlong(TEdge Edge, float Room, float Size, float Gap) {
  switch (Edge) {
  case TEdge::Start: return Gap;
  case TEdge::Middle: return (Room - Size) / 2;
  case TEdge::End: return Room - Size - Gap;
  }
  return Gap;
}

} // namespace

// Toasts shown at one place of one parent stack instead of covering each other: each
// visible one there moves a later one away from the edge by its height and a gap.
float TCorvaneToast::StackOffset() const {
  float offset = 0;
  for (TFmxObject* sibling : Parent()->Children()) {
    const auto* toast = dynamic_cast<const TCorvaneToast*>(sibling);
    if (toast == nullptr || toast == this || !toast->Visible()) continue;
    if (toast->FToastPosition == FToastPosition) offset += toast->Height() + EdgeGap;
  }
  return offset;
}

// The top-centre place is centred horizontally at EdgeGap from the top. A parent narrower
// than the toast and its gaps narrows the toast, which then keeps the gaps. The anchors keep
// the toast at its place when the parent is resized later.
void TCorvaneToast::PlaceInParent() {
  const std::optional<TRoom> room = RoomOf(Parent());
  if (!room) return;
  if (const float fits = room->Width - 2 * EdgeGap; fits > 0 && Width() > fits) SetWidth(fits);
  float x = PlaceAlong(HorizontalEdge(FToastPosition), room->Width, Width(), EdgeGap);
  float y = PlaceAlong(VerticalEdge(FToastPosition), room->Height, Height(), EdgeGap);
  const float stacked = StackOffset();
  y += VerticalEdge(FToastPosition) == TEdge::End ? -stacked : stacked;
  SetBounds(x, y, Width(), Height());
  SetAnchors(AnchorsFor(FToastPosition));
}

void TCorvaneToast::Show() {
  if (Visible() || IsDestroying()) return;
  UpdateSize();
  PlaceInParent();
  SetOpacity(0);
  SetVisible(true);
  BringToFront();
  FAutoHideTimer->SetEnabled(false);
  if (FAutoHide && FDelay > 0) {
    FAutoHideTimer->SetInterval(FDelay);
    FAutoHideTimer->SetEnabled(true);
  }
  FFadeOutAnimation->StopAtCurrent();
  FFadeInAnimation->Start();
}

void TCorvaneToast::Hide() {
  if (!Visible() || IsDestroying()) return;
  FAutoHideTimer->SetEnabled(false);
  // A fade-out already running goes on; a fade-in still running gives way to it.
  if (FFadeOutAnimation->Running()) return;
  FFadeInAnimation->StopAtCurrent();
  FFadeOutAnimation->Start();
}

void TCorvaneToast::FadeInFinished(TObject* /*Sender*/) { FOnShow(this); }

// A handler may free the toast: nothing touches it after that.
void TCorvaneToast::FadeOutFinished(TObject* /*Sender*/) {
  const TDestructionWatch alive(*this);
  SetVisible(false);
  FOnHide(this);
  if (alive) FOnClose(this);
}

void TCorvaneToast::AutoHideTimerFired(TObject* /*Sender*/) {
  FAutoHideTimer->SetEnabled(false);
  Hide();
}

TCorvaneToast* TCorvaneToast::ShowToast(TComponent* AOwner, const std::string& ATitle, const std::string& AMessage,
                                        TToastPosition APosition, TToastStyle AStyle, bool AAutoHide, int ADelay) {
  auto* parent = dynamic_cast<TFmxObject*>(AOwner);
  if (parent == nullptr || parent->IsDestroying()) return nullptr;
  auto* toast = new TCorvaneToast(AOwner);
  toast->SetParent(parent);
  toast->SetTitle(ATitle);
  toast->SetMessage(AMessage);
  toast->SetToastStyle(AStyle);
  toast->FAutoHide = AAutoHide;
  toast->FDelay = ADelay;
  toast->FToastPosition = APosition;
  toast->Show();
  return toast;
}

} // namespace corvane
