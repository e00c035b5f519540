/*
 * Keeps four side distances and tells the owner when they change. The single-side setters, SetRect
 * and Assign all end in SetBounds, which does nothing for equal values and otherwise stores all
 * four and notifies once, the owner's hook first and OnChange after it. The default and the event
 * live in a separate block that is allocated on demand; without it the default is zero and there
 * is no handler.
 */
#include <corvane/platform/Bounds.h>

#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TBounds::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TBounds> builder("TBounds", &TPersistent::StaticClassInfo());
    // Each side is stored when it differs from the default this instance was made with.
    builder.PropertyNoDefault("Left", &TBounds::Left, &TBounds::SetLeft)
        .StoredWhen([](const TBounds& b) { return !SameValue(b.Left(), b.DefaultValue().Left); })
        .PropertyNoDefault("Top", &TBounds::Top, &TBounds::SetTop)
        .StoredWhen([](const TBounds& b) { return !SameValue(b.Top(), b.DefaultValue().Top); })
        .PropertyNoDefault("Right", &TBounds::Right, &TBounds::SetRight)
        .StoredWhen([](const TBounds& b) { return !SameValue(b.Right(), b.DefaultValue().Right); })
        .PropertyNoDefault("Bottom", &TBounds::Bottom, &TBounds::SetBottom)
        .StoredWhen([](const TBounds& b) { return !SameValue(b.Bottom(), b.DefaultValue().Bottom); });
    return builder.Build();
  }();
  return info;
}

TBounds::TBounds(TRectF Default) : rect_(Default) {
  // The value starts equal to the default, so no side counts as stored yet. A zero default needs
  // no block, because DefaultValue already answers zero without one.
  if (Default != TRectF{}) SeldomUsed().default_value = Default;
}

TBounds::TSeldomUsed& TBounds::SeldomUsed() {
  if (!seldom_) seldom_ = std::make_unique<TSeldomUsed>();
  return *seldom_;
}

void TBounds::SetOnChange(TNotifyEvent Value) {
  // Clearing a handler that was never set must not allocate the block.
  if (!seldom_ && !Value) return;
  SeldomUsed().on_change = std::move(Value);
}

void TBounds::SetLeft(float Value) { SetBounds(Value, rect_.Top, rect_.Right, rect_.Bottom); }
void TBounds::SetTop(float Value) { SetBounds(rect_.Left, Value, rect_.Right, rect_.Bottom); }
void TBounds::SetRight(float Value) { SetBounds(rect_.Left, rect_.Top, Value, rect_.Bottom); }
void TBounds::SetBottom(float Value) { SetBounds(rect_.Left, rect_.Top, rect_.Right, Value); }

void TBounds::SetBounds(float ALeft, float ATop, float ARight, float ABottom) {
  if (SameValue(ALeft, rect_.Left) && SameValue(ATop, rect_.Top) &&
      SameValue(ARight, rect_.Right) && SameValue(ABottom, rect_.Bottom))
    return;
  rect_ = {ALeft, ATop, ARight, ABottom};
  Changed();
}

// Padding of 10, 5, 10, 5 turns {0, 0, 100, 50} into {10, 5, 90, 45}. Nothing is clamped: 60 on
// both sides of a width of 100 gives Left 60 and Right 40.
TRectF TBounds::PaddingRect(const TRectF& Outer) const {
  return {Outer.Left + rect_.Left, Outer.Top + rect_.Top, Outer.Right - rect_.Right,
          Outer.Bottom - rect_.Bottom};
}

TRectF TBounds::MarginRect(const TRectF& Inner) const {
  return {Inner.Left - rect_.Left, Inner.Top - rect_.Top, Inner.Right + rect_.Right,
          Inner.Bottom + rect_.Bottom};
}

void TBounds::Assign(const TPersistent& Source) {
  if (auto* other = dynamic_cast<const TBounds*>(&Source)) {
    // Takes over the distances only; this object keeps its own default, hook and handler.
    SetRect(other->rect_);
    return;
  }
  TPersistent::Assign(Source);
}

} // namespace corvane
