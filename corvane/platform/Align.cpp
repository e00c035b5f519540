/*
 * Computes the bounds of a parent's children, either by docking or by anchors. Docking works on a
 * shrinking rectangle: each edge child takes a strip of it, and the remaining alignments are then
 * placed in what is left. Anchoring uses no such rectangle; it shifts or stretches a child's
 * present bounds by the change in the parent's size. A child with an alignment is left to docking,
 * so the two do not both move it.
 */
#include <corvane/platform/Align.h>

#include <corvane/platform/Control.h>

namespace corvane {

namespace {

using A = TAlignLayout;

void Place(TControl& c, const TRectF& r) {
  c.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// Docks one child to an edge of Area and shrinks Area by what it took.
void DockToEdge(TControl& c, TRectF& area) {
  // Margins count towards the strip taken: a Top child 30 high with top and bottom margins of 5,
  // in an area starting at 0, is placed at 5 and moves the area's top to 40. The size is read
  // again after Place, so the area shrinks by the size the control then has.
  const TBounds& m = c.Margins();
  const float fullWidth = area.Width() - m.Left() - m.Right();
  const float fullHeight = area.Height() - m.Top() - m.Bottom();
  switch (c.Align()) {
  case A::Top:
  case A::MostTop:
    Place(c, TRectF::FromSize(area.Left + m.Left(), area.Top + m.Top(), fullWidth, c.Height()));
    area.Top += c.Height() + m.Top() + m.Bottom();
    break;
  case A::Bottom:
  case A::MostBottom:
    Place(c, TRectF::FromSize(area.Left + m.Left(), area.Bottom - m.Bottom() - c.Height(),
                              fullWidth, c.Height()));
    area.Bottom -= c.Height() + m.Top() + m.Bottom();
    break;
  case A::Left:
  case A::MostLeft:
    Place(c, TRectF::FromSize(area.Left + m.Left(), area.Top + m.Top(), c.Width(), fullHeight));
    area.Left += c.Width() + m.Left() + m.Right();
    break;
  case A::Right:
  case A::MostRight:
    Place(c, TRectF::FromSize(area.Right - m.Right() - c.Width(), area.Top + m.Top(), c.Width(),
                              fullHeight));
    area.Right -= c.Width() + m.Left() + m.Right();
    break;
  default:
    break;
  }
  // When children take more than there is, the area collapses to zero size instead of turning
  // inside out, and later children start from that edge.
  if (area.Right < area.Left) area.Right = area.Left;
  if (area.Bottom < area.Top) area.Bottom = area.Top;
}

// Places a child that takes what the edge-docked children left.
void FillRemaining(TControl& c, const TRectF& area, const TRectF& whole) {
  const TRectF inner = c.Margins().PaddingRect(area);
  switch (c.Align()) {
  case A::Client:
    Place(c, inner);
    break;
  case A::Contents:
    Place(c, c.Margins().PaddingRect(whole));
    break;
  // Half the spare space goes on each side: in an inner width of 100, a child 40 wide starts 30
  // from the left. A child larger than the area gets a negative offset and sticks out equally on
  // both sides.
  case A::Center:
    Place(c, TRectF::FromSize(inner.Left + (inner.Width() - c.Width()) / 2,
                              inner.Top + (inner.Height() - c.Height()) / 2, c.Width(), c.Height()));
    break;
  case A::VertCenter:
    Place(c, TRectF::FromSize(inner.Left, inner.Top + (inner.Height() - c.Height()) / 2,
                              inner.Width(), c.Height()));
    break;
  case A::HorzCenter:
    Place(c, TRectF::FromSize(inner.Left + (inner.Width() - c.Width()) / 2, inner.Top, c.Width(),
                              inner.Height()));
    break;
  // Stretches across the width but keeps the child's own Y; Vertical does the same with X.
  case A::Horizontal:
    Place(c, TRectF::FromSize(inner.Left, c.Position().Y(), inner.Width(), c.Height()));
    break;
  case A::Vertical:
    Place(c, TRectF::FromSize(c.Position().X(), inner.Top, c.Width(), inner.Height()));
    break;
  default:
    break;
  }
}

// These two tests sort children into the passes of AlignChildren, and what matches neither goes to
// FillRemaining. An edge alignment needs an entry here as well as a case in DockToEdge.
bool IsMost(A a) { return a == A::MostTop || a == A::MostBottom || a == A::MostLeft || a == A::MostRight; }
bool IsEdge(A a) { return a == A::Top || a == A::Bottom || a == A::Left || a == A::Right; }

} // namespace

void AlignChildren(const std::vector<TFmxObject*>& Children, TRectF ClientArea, TRectF WholeArea) {
  // Copy first: placing a child may run handlers that change the list of children.
  std::vector<TControl*> docked;
  for (TFmxObject* child : Children) {
    auto* control = corvane::AsControl(child);
    if (control != nullptr && control->Visible() && control->Align() != A::None)
      docked.push_back(control);
  }
  if (docked.empty()) return;
  // The same area runs through all the passes, so the order of children within a pass decides who
  // gets the outer strip: of two Top children, the earlier one lies above.
  TRectF area = ClientArea;
  for (TControl* c : docked)
    if (IsMost(c->Align())) DockToEdge(*c, area);
  for (TControl* c : docked)
    if (IsEdge(c->Align())) DockToEdge(*c, area);
  for (TControl* c : docked)
    if (!IsMost(c->Align()) && !IsEdge(c->Align())) FillRemaining(*c, area, WholeArea);
}

// Matches the conditions AlignChildren and ApplyAnchors use to pick children, except that
// visibility is not considered here.
bool IsArrangedByParent(const TControl& Control) {
  return Control.Align() != A::None || Control.Anchors() != TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};
}

void ApplyAnchors(const std::vector<TFmxObject*>& Children, TSizeF OldSize, TSizeF NewSize) {
  const float dw = NewSize.Width - OldSize.Width;
  const float dh = NewSize.Height - OldSize.Height;
  if (dw == 0 && dh == 0) return;
  const TAnchors standard{TAnchorKind::akLeft, TAnchorKind::akTop};
  for (TFmxObject* child : Children) {
    auto* c = corvane::AsControl(child);
    if (c == nullptr || c->Align() != A::None || c->Anchors() == standard) continue;
    const TAnchors an = c->Anchors();
    float x = c->Position().X(), y = c->Position().Y(), w = c->Width(), h = c->Height();
    const bool left = an.contains(TAnchorKind::akLeft), right = an.contains(TAnchorKind::akRight);
    const bool top = an.contains(TAnchorKind::akTop), bottom = an.contains(TAnchorKind::akBottom);
    // If the parent grows from 200 to 260 wide, dw is 60: left and right anchors widen the child
    // by 60, right alone moves it by 60, neither moves it by 30, and left alone changes nothing.
    // Height follows the same scheme.
    if (left && right) w += dw;
    else if (right) x += dw;
    else if (!left) x += dw / 2;
    if (top && bottom) h += dh;
    else if (bottom) y += dh;
    else if (!top) y += dh / 2;
    c->SetBounds(x, y, w, h);
  }
}

} // namespace corvane
