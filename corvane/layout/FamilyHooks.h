#pragma once

// What the layout asks of two controls of the wider family, beyond their kind (ChildKinds.h):
// the rich-text label and the advanced panel. The layout needs nothing else of them, and
// works the same whether or not such controls exist.

#include <optional>

namespace corvane {

class TControl;

// The sizing face of a rich-text label. A control of the rich-text label's kind that
// implements it has its height measured and fitted by the layout; one that does not is
// treated as unmeasurable (its height then falls back to the container's default).
class ICorvaneRichTextSizing {
public:
  virtual ~ICorvaneRichTextSizing() = default;
  [[nodiscard]] virtual bool MeasureContent() const = 0;
  [[nodiscard]] virtual bool AutoFitHeight() const = 0;
  // Fits the label's height to its content.
  virtual void UpdateHeight() = 0;
  // The height of the label's content at its current width.
  [[nodiscard]] virtual float MeasureHeight() = 0;
};

// The rich-text label's sizing face, or nullptr for any other control.
ICorvaneRichTextSizing* AsRichTextLabel(TControl* Control);
// A rich-text label with both MeasureContent and AutoFitHeight on.
bool IsAutoFittingRichText(TControl* Control);

// The advanced panel is read through its published AutoHeight, IsExpanded and HeaderHeight.
// A panel with a published Boolean AutoHeight that is True sizes itself: the layout leaves
// its classes alone.
bool IsSelfSizingPanel(const TControl& Control);
// The header height of a collapsed panel (IsExpanded False, HeaderHeight above 0); nothing
// for any other control.
std::optional<float> CollapsedPanelHeaderHeight(const TControl& Control);

} // namespace corvane
