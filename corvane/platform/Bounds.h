#pragma once

#include <corvane/platform/Event.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Object.h>

#include <memory>

namespace corvane {

// Four distances (margins, paddings): Left, Top, Right, Bottom. Setters compare first and
// report a change through OnChange.
class TBounds : public TPersistent {
  CORVANE_CLASS(TBounds)
public:
  TBounds() = default;
  explicit TBounds(TRectF Default);

  [[nodiscard]] float Left() const { return rect_.Left; }
  [[nodiscard]] float Top() const { return rect_.Top; }
  [[nodiscard]] float Right() const { return rect_.Right; }
  [[nodiscard]] float Bottom() const { return rect_.Bottom; }
  void SetLeft(float Value);
  void SetTop(float Value);
  void SetRight(float Value);
  void SetBottom(float Value);
  // All four at once, with one change notification.
  void SetBounds(float ALeft, float ATop, float ARight, float ABottom);
  [[nodiscard]] TRectF Rect() const { return rect_; }
  void SetRect(const TRectF& Value) { SetBounds(Value.Left, Value.Top, Value.Right, Value.Bottom); }
  [[nodiscard]] bool IsEmpty() const { return rect_ == TRectF{}; }
  // Rect shrunk by these distances on each side.
  [[nodiscard]] TRectF PaddingRect(const TRectF& Outer) const;
  // Rect grown by these distances on each side.
  [[nodiscard]] TRectF MarginRect(const TRectF& Inner) const;
  [[nodiscard]] TRectF DefaultValue() const { return seldom_ ? seldom_->default_value : TRectF{}; }

  [[nodiscard]] TNotifyEvent OnChange() const { return seldom_ ? seldom_->on_change : TNotifyEvent{}; }
  void SetOnChange(TNotifyEvent Value);

  void Assign(const TPersistent& Source) override;

  // The owning control's change hook: a plain function pointer, so that every control's
  // margins and padding do not each carry an allocated event.
  using TChangeHook = void (*)(void* Context);
  void SetChangeHook(void* Context, TChangeHook Hook) {
    hook_context_ = Context;
    hook_ = Hook;
  }

private:
  void Changed() {
    if (hook_ != nullptr) hook_(hook_context_);
    if (seldom_) seldom_->on_change(this);
  }

  // A default other than zero and a change event: every control has two bounds and hardly
  // any sets either, so they are made on first use.
  struct TSeldomUsed {
    TRectF default_value;
    TNotifyEvent on_change;
  };
  TSeldomUsed& SeldomUsed();

  TRectF rect_;
  void* hook_context_ = nullptr;
  TChangeHook hook_ = nullptr;
  std::unique_ptr<TSeldomUsed> seldom_;
};

} // namespace corvane
