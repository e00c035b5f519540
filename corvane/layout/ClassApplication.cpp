// Class application: how the container finds a child's record and applies the child's class
// string (height classes first, then vertical alignment, pull lists, margins and paddings).
// Spacing, width limits and the automatic margins after the pass are in
// ClassApplicationSpacing.cpp.

#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/FamilyHooks.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <exception>
#include <memory>
#include <optional>

namespace corvane {

namespace {

bool IsGrabHandle(const TControl& Control) { return Control.ClassName() == "TGrabHandle"; }

} // namespace

TCorvaneCSS* TCorvaneLayout::LookupControlCSS(TControl* Control) {
  if (Control == nullptr || Control->IsDestroying() || IsGrabHandle(*Control)) return nullptr;
  try {
    TCorvaneCSS* record = nullptr;
    if (const TPropertyInfo* property = CorvaneCSSPropertyOf(Control->ClassInfo())) {
      // A class that publishes CorvaneCSS holds its own record (possibly none).
      const TPropertyValue value = property->Get(*Control);
      const auto* object = std::get_if<TObject*>(&value);
      record = object == nullptr ? nullptr : dynamic_cast<TCorvaneCSS*>(*object);
    } else if (record = Control->FindData<TCorvaneCSS>(); record == nullptr) {
      // A plain control gets a record kept for it, owned by the control from now on.
      auto kept = std::make_unique<TCorvaneCSS>(Control);
      record = kept.get();
      Control->SetData(std::move(kept));
    }
    if (record == nullptr) return nullptr;
    const TNotifyEvent& handler = ChildCSSChangeEvent();
    if (!(record->OnChange() == handler)) record->SetOnChange(handler);
    return record;
  } catch (const std::exception&) {
    return nullptr;
  }
}

TCorvaneCSS* TCorvaneLayout::GetControlCorvaneCSS(TControl* Control) { return LookupControlCSS(Control); }

TCorvaneCSS* TCorvaneLayout::GetCorvaneCSSForControl(TControl* Control) {
  if (Control == nullptr) return nullptr;
  auto* container = dynamic_cast<TCorvaneLayout*>(Control->Parent());
  if (container == nullptr) container = dynamic_cast<TCorvaneLayout*>(Control->ParentControl());
  return container == nullptr ? nullptr : container->GetControlCorvaneCSS(Control);
}

void TCorvaneLayout::ApplyCorvaneToControl(TControl* Control) {
  if (Control == nullptr || FMouseInteracting || IsGrabHandle(*Control) || Control->IsDestroying()) return;
  if (IsDesigning() && (FResizing || IsDesignerActivelyResizing())) return;
  TCorvaneCSS* record = LookupControlCSS(Control);
  if (record == nullptr) return;
  ++FClassApplicationCount;
  // A copy: applying the classes may notify the record's handlers, which may rewrite it.
  const std::string classes{TrimView(record->CSSClasses())};
  if (!classes.empty()) ApplyClassString(Control, classes);
  if (auto* nested = dynamic_cast<TCorvaneLayout*>(Control)) nested->UpdateLayout();
}

void TCorvaneLayout::ApplyClassString(TControl* Control, std::string_view Classes) {
  if (Control == nullptr || TrimView(Classes).empty()) return;
  if (IsSelfSizingPanel(*Control)) return;
  // Lower-cased once: every step below tests the lower-cased tokens.
  const TClassTokens tokens = ReadClassTokens(Classes);
  bool spacingChanged = false;
  for (const std::string& token : tokens.Lower) {
    if ((token.starts_with('p') || token.starts_with('m')) &&
        StartsWithAny(token, {"p-", "pt-", "pb-", "pl-", "pr-", "px-", "py-", "m-", "mt-", "mb-", "ml-", "mr-", "mx-",
                              "my-"})) {
      spacingChanged = true;
      break;
    }
  }
  ApplyHeightClasses(Control, tokens);
  ApplyTextAndAlignClasses(Control, tokens);
  ApplyPullClasses(Control, tokens);
  ApplySpacingClasses(Control, tokens);
  if (spacingChanged) Redraw();
}

namespace {

std::optional<TCorvaneVerticalAlign> VerticalAlignOfClass(std::string_view LowerToken) {
  if (LowerToken == "align-top" || LowerToken == "align-baseline") return TCorvaneVerticalAlign::vaTop;
  if (LowerToken == "align-middle") return TCorvaneVerticalAlign::vaCenter;
  if (LowerToken == "align-bottom") return TCorvaneVerticalAlign::vaBottom;
  return std::nullopt;
}

} // namespace

// Text-alignment classes have no effect on layout; the vertical-alignment classes mark the
// child and set its record's VerticalAlign.
void TCorvaneLayout::ApplyTextAndAlignClasses(TControl* Control, const TClassTokens& Tokens) {
  for (const std::string& lower : Tokens.Lower) {
    if (!lower.starts_with("align-")) continue;
    const auto align = VerticalAlignOfClass(lower);
    if (!align) continue;
    Control->EnsureData<TCorvaneControlData>().ExtraStr = lower;
    if (TCorvaneCSS* record = LookupControlCSS(Control)) record->SetVerticalAlign(*align);
  }
}

void TCorvaneLayout::ApplyPullClasses(TControl* Control, const TClassTokens& Tokens) {
  FPullLeftControls.erase(Control);
  FPullRightControls.erase(Control);
  for (const std::string& lower : Tokens.Lower) {
    if (lower.starts_with("col-")) continue; // the commonest token, and never a pull class
    if (lower == "pull-left" || lower == "float-left") {
      Control->SetAlign(TAlignLayout::None);
      FPullLeftControls.insert(Control);
    } else if (lower == "pull-right" || lower == "float-right") {
      Control->SetAlign(TAlignLayout::None);
      FPullRightControls.insert(Control);
    } else if (lower == "center-block") {
      Control->SetAlign(TAlignLayout::None);
      Control->Position().SetX(static_cast<float>((static_cast<double>(Width()) - Control->Width()) / 2));
    } else if (lower == "clearfix" || lower == "float-none") {
      Control->SetAlign(TAlignLayout::None);
      Control->Margins().SetBounds(0, 0, 0, 0);
    }
  }
}

void TCorvaneLayout::ApplyOwnPaddingClasses() {
  if (FCorvaneCSS == nullptr || IsLoading() || IsDestroying()) return;
  for (std::string& piece : SplitClassTokens(TrimView(FCorvaneCSS->CSSClasses()))) {
    if (StartsWithAny(piece, {"p-", "pt-", "pb-", "pl-", "pr-", "px-", "py-"})) {
      ApplySpacingClasses(this, LowerCasedTokens({std::move(piece)}));
    }
  }
}

// FindProperty is a search by name; a class's answer never changes.
const TPropertyInfo* TCorvaneLayout::CorvaneCSSPropertyOf(const TClassInfo& Info) {
  const auto [entry, added] = FCSSPropertyByClass.try_emplace(&Info, nullptr);
  if (added) {
    const TPropertyInfo* property = Info.FindProperty("CorvaneCSS");
    entry->second = property != nullptr && property->Kind == TPropertyKind::Object ? property : nullptr;
  }
  return entry->second;
}

const TNotifyEvent& TCorvaneLayout::ChildCSSChangeEvent() {
  if (!FChildCSSChangeEvent) FChildCSSChangeEvent = TNotifyEvent(this, &TCorvaneLayout::HandleChildCSSChange);
  return FChildCSSChangeEvent;
}

const TNotifyEvent& TCorvaneLayout::ChildResizedEvent() {
  if (!FChildResizedEvent) FChildResizedEvent = TNotifyEvent(this, &TCorvaneLayout::ChildResized);
  return FChildResizedEvent;
}

} // namespace corvane
