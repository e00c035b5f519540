/*
 * Answers the layout's questions about rich-text labels and advanced panels. The child's kind is
 * tested first; labels are then reached through an interface and panels through published
 * properties read by name, so no header of either control is needed.
 */
#include <corvane/layout/FamilyHooks.h>

#include <corvane/layout/ChildKinds.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>

#include <exception>

namespace corvane {

namespace {

std::optional<TPropertyValue> PublishedValue(const TControl& Control, std::string_view Name, TPropertyKind Kind) {
  // Callers unpack the value with std::get for the kind they asked for, so a property of another
  // kind must count as absent.
  if (!HasPublishedProperty(Control, Name, Kind)) return std::nullopt;
  try {
    return GetPropertyValue(Control, Name);
  } catch (const std::exception&) {
    // A getter that throws counts as a property without a value, so it cannot break off a layout
    // pass.
    return std::nullopt;
  }
}

} // namespace

ICorvaneRichTextSizing* AsRichTextLabel(TControl* Control) {
  if (Control == nullptr || KindOf(*Control) != TChildKind::RichTextLabel) return nullptr;
  // The result is still nullptr for a control of the right kind that does not implement the
  // interface.
  return dynamic_cast<ICorvaneRichTextSizing*>(Control);
}

bool IsAutoFittingRichText(TControl* Control) {
  const ICorvaneRichTextSizing* label = AsRichTextLabel(Control);
  return label != nullptr && label->MeasureContent() && label->AutoFitHeight();
}

bool IsSelfSizingPanel(const TControl& Control) {
  if (KindOf(Control) != TChildKind::AdvancedPanel) return false;
  const auto autoHeight = PublishedValue(Control, "AutoHeight", TPropertyKind::Boolean);
  return autoHeight && std::get<bool>(*autoHeight);
}

std::optional<float> CollapsedPanelHeaderHeight(const TControl& Control) {
  if (KindOf(Control) != TChildKind::AdvancedPanel) return std::nullopt;
  const auto expanded = PublishedValue(Control, "IsExpanded", TPropertyKind::Boolean);
  const auto header = PublishedValue(Control, "HeaderHeight", TPropertyKind::Float);
  if (!expanded || std::get<bool>(*expanded) || !header) return std::nullopt;
  const double height = std::get<double>(*header);
  // Written as a negation so that NaN is refused along with zero and negative heights.
  if (!(height > 0)) return std::nullopt;
  return static_cast<float>(height);
}

} // namespace corvane
