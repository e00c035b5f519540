#pragma once

#include <corvane/platform/Control.h>

namespace corvane {

// A box that scrolls its content vertically. Children are laid out in the content's
// coordinates; ViewportPosition is the content point shown at the box's top-left corner.
class TVertScrollBox : public TControl {
  CORVANE_CLASS(TVertScrollBox)
public:
  explicit TVertScrollBox(TComponent* AOwner);
  ~TVertScrollBox() override;

  [[nodiscard]] TPointF ViewportPosition() const { return viewport_; }
  // Keeps the position inside the content: Y between 0 and content height - box height.
  void SetViewportPosition(TPointF Value);
  // The union of the visible children's rectangles (with margins), from (0, 0).
  [[nodiscard]] TRectF ContentBounds() const;
  [[nodiscard]] TNotifyEvent OnViewportPositionChange() const { return on_viewport_change_; }
  void SetOnViewportPositionChange(TNotifyEvent Value) { on_viewport_change_ = std::move(Value); }

  [[nodiscard]] TPointF ChildrenOffset() const override { return viewport_; }

private:
  TPointF viewport_;
  TNotifyEvent on_viewport_change_;
};

} // namespace corvane
