// Child heights: the natural height of each kind of child, the default classes a child gets
// when it has none, and the advanced buttons whose height the container imposes.

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/ButtonHooks.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/FamilyHooks.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// The default height of a family control (tested in the order label, button, edit, memo,
// rectangle, panel), or nothing for any other control.
std::optional<float> FamilyDefaultHeight(TControl* Control) {
  if (auto* label = ClassCast<TCorvaneLabel>(Control)) return label->GetDefaultHeight();
  if (auto* button = ClassCast<TCorvaneButton>(Control)) return button->GetDefaultHeight();
  if (auto* edit = ClassCast<TCorvaneEdit>(Control)) return edit->GetDefaultHeight();
  if (auto* memo = ClassCast<TCorvaneMemo>(Control)) return memo->GetDefaultHeight();
  if (auto* rectangle = ClassCast<TCorvaneRectangle>(Control)) return rectangle->GetDefaultHeight();
  if (auto* panel = ClassCast<TCorvanePanel>(Control)) return panel->GetDefaultHeight();
  return std::nullopt;
}

bool HasAlignmentClass(std::string_view Classes) {
  return ContainsAny(Classes, {"align-top", "align-middle", "align-bottom", "align-baseline"});
}

// The number after the first "h-" anywhere in a raw class string ("h-48px", "h-48", also the
// "h-" inside "vh-25"); nothing when it does not read as a number above 0.
std::optional<float> HeightInClassString(std::string_view Classes) {
  const std::size_t at = Classes.find("h-");
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view run = Classes.substr(at + 2);
  run = run.substr(0, run.find_first_not_of("0123456789.px"));
  if (const std::size_t px = run.find("px"); px != std::string_view::npos) run = run.substr(0, px);
  const auto value = ReadClassDecimal(run);
  if (!value || !(*value > 0)) return std::nullopt;
  return static_cast<float>(*value);
}

} // namespace

float TCorvaneLayout::ResolveChildHeight(TControl* Control) {
  if (Control == nullptr) return FDefaultControlHeight;
  // A recorded request always wins.
  if (const auto request = FControlHeightRequests.find(Control); request != FControlHeightRequests.end()) {
    return request->second;
  }
  // A default height other than 32, or a forced one, is every child's height.
  if (ImposesDefaultHeight()) return FDefaultControlHeight;
  // By kind of control.
  if (const auto family = FamilyDefaultHeight(Control)) return *family;
  if (IsAdvancedPanel(*Control)) return Control->Height();
  if (IsAdvancedButton(Control)) return FDefaultControlHeight;
  if (Control->ClassName() == "TCorvaneAdvancedHTMLLabel") {
    ICorvaneRichTextSizing* label = AsRichTextLabel(Control);
    if (label == nullptr) return FDefaultControlHeight; // cannot be measured
    try {
      return label->MeasureHeight();
    } catch (const std::exception&) {
      return FDefaultControlHeight;
    }
  }
  if (Control->ClassName() == "TCorvaneAdvancedImage") return Control->Height();
  TCorvaneCSS* record = LookupControlCSS(Control);
  if (IsProgressCircle(*Control)) {
    return record != nullptr && HasAlignmentClass(record->CSSClasses()) ? Control->Height() : 120.0F;
  }
  // Any other control: a height written in its classes.
  if (record == nullptr) return FDefaultControlHeight;
  return HeightInClassString(record->CSSClasses()).value_or(FDefaultControlHeight);
}

int TCorvaneLayout::GetDefaultLargeSpan(const TControl* Control) const {
  const std::string_view name = Control == nullptr ? std::string_view{} : Control->ClassName();
  if (Contains(name, "Label")) return FDefaultColumnsLG;
  if (Contains(name, "Edit") || Contains(name, "ComboBox")) return FDefaultColumnsMD;
  if (Contains(name, "Button")) return 3;
  return 12;
}

void TCorvaneLayout::ApplyDefaultCSSClasses(TControl* Control, bool ForceOverride) {
  TCorvaneCSS* record = LookupControlCSS(Control);
  if (Control == nullptr || record == nullptr) return;
  if (!ForceOverride && !TrimView(record->CSSClasses()).empty()) return;
  const std::vector<std::string> pieces = SplitClassTokens(record->CSSClasses());
  std::string rest;
  bool hasColumnClass = false;
  for (const std::string& piece : pieces) {
    if (!rest.empty()) rest += ' ';
    rest += piece;
    hasColumnClass = hasColumnClass || piece.starts_with("col-");
  }
  if (hasColumnClass) {
    record->SetCSSClasses(rest);
    return;
  }
  std::string defaults = fmt::format("col-xs-{} col-sm-{} col-md-{} col-lg-{} col-xl-{}", FDefaultColumnsXS,
                                     FDefaultColumnsSM, FDefaultColumnsMD, GetDefaultLargeSpan(Control),
                                     FDefaultColumnsXL);
  record->SetCSSClasses(rest.empty() ? defaults : defaults + " " + rest);
}

// Run at the start of every pass: a controlled button that switched its own height rule on
// again is taken over once more.
void TCorvaneLayout::EnsureLayoutControlledButtons() {
  for (std::size_t i = FLayoutControlledButtons.size(); i-- > 0;) {
    TControl* button = FLayoutControlledButtons[i];
    bool keep = button != nullptr && button->Parent() == this && IsAdvancedButton(button);
    if (keep) {
      try {
        if (MaintainsIntrinsicHeight(*button)) {
          SetMaintainIntrinsicHeight(*button, false);
          button->SetHeight(ResolveChildHeight(button));
        }
      } catch (const std::exception&) {
        keep = false;
      }
    }
    if (!keep) FLayoutControlledButtons.erase(FLayoutControlledButtons.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

} // namespace corvane
