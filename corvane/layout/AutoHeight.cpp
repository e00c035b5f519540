// Auto height and parent communication: the container sizing itself to its content after a
// pass, height requests that a container keeps for its children, the offsets, and the
// report of a container's height to an enclosing container or a parent's height setter.
// Moving content out of the way of the on-screen keyboard lives in VirtualKeyboard.cpp.

#include <corvane/layout/Layout.h>

#include <corvane/layout/FlagRestore.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Properties.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace corvane {

float TCorvaneLayout::ContentBottom(bool FromValidControls) {
  double bottom = 0;
  const auto measure = [&bottom](const TControl& child) {
    bottom = std::max(bottom, static_cast<double>(child.Position().Y()) + child.Height() + child.Margins().Bottom());
  };
  if (FromValidControls) {
    for (const TControl* child : ValidControls())
      if (child->Visible()) measure(*child);
  } else {
    for (const TFmxObject* object : Children())
      if (const auto* child = ClassCast<TControl>(object); child != nullptr && IsLayoutChild(child))
        measure(*child);
  }
  return static_cast<float>(bottom);
}

void TCorvaneLayout::PerformAutoHeightStep() {
  if (!FAutoHeight) {
    SetClipChildren(true);
    return;
  }
  if (ChildrenCount() == 0) return;
  const float content = ContentBottom(true);
  if (!(content > 0)) return;
  const float height = content + Padding().Bottom();
  // Its own resize, its handler and the enclosing container may each free the container.
  const TDestructionWatch alive(*this);
  SetHeight(height);
  if (!alive) return;
  SetClipChildren(false);
  if (FOnAutoHeight) FOnAutoHeight(this, content);
  if (!alive) return;
  if (auto* outer = ClassCast<TCorvaneLayout>(Parent())) {
    try {
      outer->SetChildControlHeight(this, height);
    } catch (const std::exception&) {
      // The container keeps its new height whatever the enclosing one makes of it.
    }
  }
  if (!alive) return;
  if (FSetParentHeight && Parent() != nullptr && HasOneArgumentMethod(*Parent(), "SetHeight")) {
    try {
      InvokeOneArgumentMethod(*Parent(), "SetHeight",
                              static_cast<double>(Position().Y()) + content + FOffsetBottom);
    } catch (const std::exception&) {
      // Likewise for a parent that refuses the height.
    }
  }
}

// An AutoHeight container takes its height from its children, so a percentage of that
// height would feed on itself: each pass, and each save and reload of the form, would start
// from the last result. As in a web page whose parent is as tall as its content, such a
// percentage does not resolve and the child keeps its own height.
bool TCorvaneLayout::ResolvesPercentageHeights() const { return !FAutoHeight; }

void TCorvaneLayout::ForceAutoHeightRecalculation() {
  if (!FAutoHeight) return;
  const TDestructionWatch alive(*this);
  TFlagRestore updating(FUpdating, false, alive);
  TFlagRestore resizing(FResizing, false, alive);
  TFlagRestore mouse(FMouseInteracting, false, alive);
  const float content = ContentBottom(false);
  if (!(content > 0)) return;
  const float height = content + Padding().Bottom();
  if (std::fabs(Height() - height) <= 1) return;
  SetHeight(height);
  if (!alive) return;
  SetClipChildren(false);
  if (FOnAutoHeight) FOnAutoHeight(this, content);
  if (alive) CommunicateHeightToParent();
}

void TCorvaneLayout::RecalculateAutoHeight() {
  if (FAutoHeight) ForceAutoHeightRecalculation();
}

void TCorvaneLayout::CommunicateHeightToParent() {
  auto* outer = ClassCast<TCorvaneLayout>(Parent());
  if (outer == nullptr) return;
  try {
    const float height = ContentBottom(false) + Padding().Bottom();
    if (height > 0) outer->SetChildControlHeight(this, height);
  } catch (const std::exception&) {
    // The enclosing container keeps what it had.
  }
}

void TCorvaneLayout::SetChildControlHeight(TControl* Control, float RequestedHeight) {
  if (Control == nullptr || !(RequestedHeight > 0)) return;
  float& request = FControlHeightRequests[Control];
  // The same report again, from a child already that high, changes nothing to lay out: a
  // nested AutoHeight container reports after its own pass and again when it tells its
  // parent, and each report used to cost every enclosing container a pass (twice the work
  // per level of nesting).
  const bool unchanged = request == RequestedHeight && Control->Height() == RequestedHeight;
  request = RequestedHeight;
  if (Control->Parent() != this || unchanged) return;
  const TDestructionWatch alive(*this);
  Control->SetHeight(RequestedHeight);
  // While the load pass is owed, that pass takes the height into account.
  if (!alive || FUpdating || FLoadPassOwed) return;
  RunGridPass();
  if (alive && FAutoHeight) ForceAutoHeightRecalculation();
  if (alive) CommunicateHeightToParent();
}

void TCorvaneLayout::ClearChildControlHeight(TControl* Control) {
  if (Control == nullptr || FControlHeightRequests.erase(Control) == 0) return;
  if (Control->Parent() != this || FUpdating) return;
  Control->SetHeight(ResolveChildHeight(Control));
  RunGridPass();
  if (FAutoHeight) ForceAutoHeightRecalculation();
  CommunicateHeightToParent();
}

float TCorvaneLayout::GetChildControlHeight(TControl* Control) const {
  if (Control == nullptr) return 0;
  const auto it = FControlHeightRequests.find(Control);
  return it == FControlHeightRequests.end() ? 0.0F : it->second;
}

void TCorvaneLayout::SetOffsetTop(float Value) {
  if (FOffsetTop == Value && !std::isnan(Value)) return;
  FOffsetTop = Value;
  Margins().SetTop(Value);
  if (FSetParentHeight) RefreshLayout();
}

void TCorvaneLayout::SetOffsetBottom(float Value) {
  if (FOffsetBottom == Value && !std::isnan(Value)) return;
  FOffsetBottom = Value;
  if (FSetParentHeight) RefreshLayout();
}

} // namespace corvane
