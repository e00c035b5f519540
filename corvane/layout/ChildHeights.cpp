// Child heights: the natural height of each kind of child, the default classes a child gets
// when it has none, and the advanced buttons whose height the container imposes.

#include <corvane/controls/ClassOperations.h>
#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/ButtonHooks.h>
#include <corvane/layout/ChildKinds.h>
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

template <class TFamilyClass>
std::optional<float> DefaultHeightOf(TControl& Control) {
  const auto* member = ClassCast<TFamilyClass>(&Control);
  return member == nullptr ? std::nullopt : std::optional<float>(member->GetDefaultHeight());
}

// The DefaultHeight of a family control of the given kind; nothing for any other kind.
std::optional<float> FamilyDefaultHeight(TControl& Control, TChildKind Kind) {
  switch (Kind) {
  case TChildKind::FamilyLabel: return DefaultHeightOf<TCorvaneLabel>(Control);
  case TChildKind::FamilyButton: return DefaultHeightOf<TCorvaneButton>(Control);
  case TChildKind::FamilyEdit: return DefaultHeightOf<TCorvaneEdit>(Control);
  case TChildKind::FamilyMemo: return DefaultHeightOf<TCorvaneMemo>(Control);
  case TChildKind::FamilyRectangle: return DefaultHeightOf<TCorvaneRectangle>(Control);
  case TChildKind::FamilyPanel: return DefaultHeightOf<TCorvanePanel>(Control);
  default: return std::nullopt;
  }
}

// The height of a rich-text label's content; nothing when it cannot be measured.
std::optional<float> MeasuredContentHeight(TControl& Control) {
  ICorvaneRichTextSizing* label = AsRichTextLabel(&Control);
  if (label == nullptr) return std::nullopt;
  try {
    return label->MeasureHeight();
  } catch (const std::exception&) {
    return std::nullopt;
  }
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
  const TChildKind kind = KindOf(*Control);
  switch (PolicyOf(kind).NaturalHeight) {
  case TNaturalHeight::FamilyDefault:
    if (const auto family = FamilyDefaultHeight(*Control, kind)) return *family;
    break;
  case TNaturalHeight::ContainerDefault: return FDefaultControlHeight;
  case TNaturalHeight::OwnHeight: return Control->Height();
  case TNaturalHeight::MeasuredContent: return MeasuredContentHeight(*Control).value_or(FDefaultControlHeight);
  case TNaturalHeight::ProgressRing: {
    const TCorvaneCSS* record = LookupControlCSS(Control);
    return record != nullptr && HasAlignmentClass(record->CSSClasses()) ? Control->Height() : 120.0F;
  }
  case TNaturalHeight::HeightInClasses: break;
  }
  // A height written in its classes.
  TCorvaneCSS* record = LookupControlCSS(Control);
  if (record == nullptr) return FDefaultControlHeight;
  return HeightInClassString(record->CSSClasses()).value_or(FDefaultControlHeight);
}

int TCorvaneLayout::GetDefaultLargeSpan(const TControl* Control) const {
  if (Control == nullptr) return 12;
  switch (PolicyOf(*Control).LargeSpan) {
  case TDefaultLargeSpan::LabelColumns: return FDefaultColumnsLG;
  case TDefaultLargeSpan::EditColumns: return FDefaultColumnsMD;
  case TDefaultLargeSpan::ButtonColumns: return 3;
  case TDefaultLargeSpan::Full: break;
  }
  return 12;
}

void TCorvaneLayout::ApplyDefaultCSSClasses(TControl* Control, bool ForceOverride) {
  TCorvaneCSS* record = LookupControlCSS(Control);
  if (Control == nullptr || record == nullptr) return;
  if (!ForceOverride && !TrimView(record->CSSClasses()).empty()) return;
  const std::vector<std::string> pieces = SplitClasses(record->CSSClasses());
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
