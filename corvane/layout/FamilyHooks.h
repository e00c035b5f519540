#pragma once

// What the layout asks of three controls of the wider family that it recognises by class
// name: the rich-text label ("TCorvaneAdvancedHTMLLabel"), the advanced panel
// ("TCorvaneAdvancedPanel") and the progress circle ("TCorvaneProgressCircle"). The layout
// needs nothing else of them, and works the same whether or not such controls exist.

#include <optional>

namespace corvane {

class TControl;

// The sizing face of a rich-text label. A control named "TCorvaneAdvancedHTMLLabel" that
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
bool IsAdvancedPanel(const TControl& Control);
// A panel with a published Boolean AutoHeight that is True sizes itself: the layout leaves
// its classes alone.
bool IsSelfSizingPanel(const TControl& Control);
// The header height of a collapsed panel (class name compared without regard to case,
// IsExpanded False, HeaderHeight above 0); nothing for any other control.
std::optional<float> CollapsedPanelHeaderHeight(const TControl& Control);

bool IsProgressCircle(const TControl& Control);

} // namespace corvane
