// Class application: how the container finds a child's record and applies the child's class
// string (height classes first, then vertical alignment, pull lists, margins and paddings).
// Spacing, width limits and the automatic margins after the pass are in
// ClassApplicationSpacing.cpp.

#include <corvane/controls/ClassOperations.h>
#include <corvane/layout/ChildKinds.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/FamilyHooks.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <exception>
#include <memory>
#include <optional>

namespace corvane {

TCorvaneCSS* TCorvaneLayout::LookupControlCSS(TControl* Control) {
  if (Control == nullptr || Control->IsDestroying() || PolicyOf(*Control).NeverManaged) return nullptr;
  try {
    TCorvaneCSS* record = nullptr;
    if (const TPropertyInfo* property = CorvaneCSSPropertyOf(Control->ClassInfo())) {
      // A class that publishes CorvaneCSS holds its own record (possibly none).
      const TPropertyValue value = property->Get(*Control);
      const auto* object = std::get_if<TObject*>(&value);
      record = object == nullptr ? nullptr : ClassCast<TCorvaneCSS>(*object);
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
  auto* container = ClassCast<TCorvaneLayout>(Control->Parent());
  if (container == nullptr) container = ClassCast<TCorvaneLayout>(Control->ParentControl());
  return container == nullptr ? nullptr : container->GetControlCorvaneCSS(Control);
}

void TCorvaneLayout::ApplyCorvaneToControl(TControl* Control) {
  if (Control == nullptr || FMouseInteracting || PolicyOf(*Control).NeverManaged || Control->IsDestroying()) return;
  if (IsDesigning() && (FResizing || IsDesignerActivelyResizing())) return;
  TCorvaneCSS* record = CachedControlCSS(Control);
  if (record == nullptr) return;
  ++FClassApplicationCount;
  // Held: applying the classes may notify the record's handlers, which may rewrite it.
  const std::shared_ptr<const TParsedClasses> classes = ParsedClassesOf(Control, *record);
  if (!classes->Empty) ApplyParsedClasses(Control, *classes);
  // A nested container's own children are not visited from here: it applies their classes
  // itself whenever it realigns or refreshes, and visiting them from every enclosing
  // container cost each level of a nested form all the levels below it.
}

const std::shared_ptr<const TParsedClasses>& TCorvaneLayout::ParsedClassesOf(TControl* Control,
                                                                              const TCorvaneCSS& Record) {
  TCorvaneControlData& data = Control->EnsureData<TCorvaneControlData>();
  if (data.Classes == nullptr || data.ClassesStamp != Record.CSSClassesStamp()) {
    if (FClassReadings == nullptr) FClassReadings = std::make_unique<TSharedClassReadings>();
    data.Classes = FClassReadings->Read(Record.CSSClasses());
    data.ClassesStamp = Record.CSSClassesStamp();
  }
  return data.Classes;
}

void TCorvaneLayout::ApplyClassString(TControl* Control, std::string_view Classes) {
  if (Control == nullptr || TrimView(Classes).empty()) return;
  ApplyParsedClasses(Control, TParsedClasses(Classes));
}

// Only family edits take a height without a height class.
bool TCorvaneLayout::TakesHeightClasses(const TControl& Control, const TParsedClasses& Classes) {
  return Classes.HasHeightClass || PolicyOf(Control).KeepsNaturalHeight;
}

void TCorvaneLayout::ApplyParsedClasses(TControl* Control, const TParsedClasses& Classes) {
  if (IsSelfSizingPanel(*Control)) return;
  if (TakesHeightClasses(*Control, Classes)) ApplyHeightClasses(Control, Classes.Tokens, THeightTokenSet::All);
  if (Classes.HasAlignClass) ApplyTextAndAlignClasses(Control, Classes.Tokens);
  ApplyPullClasses(Control, Classes);
  if (Classes.HasSpacingClass) ApplySpacingClasses(Control, Classes.SpacingOps, Classes.HasWrittenColumnClass);
  if (Classes.SetsSpacing) Redraw();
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

void TCorvaneLayout::ApplyPullClasses(TControl* Control, const TParsedClasses& Classes) {
  // Which way a child pulls the pass reads from its classes (TParsedClasses::Pull).
  if (!Classes.HasPullClass) return;
  for (const std::string& lower : Classes.Tokens.Lower) {
    if (lower == "pull-left" || lower == "float-left" || lower == "pull-right" || lower == "float-right") {
      Control->SetAlign(TAlignLayout::None);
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
  for (std::string& piece : SplitClasses(TrimView(FCorvaneCSS->CSSClasses()))) {
    if (StartsWithAny(piece, {"p-", "pt-", "pb-", "pl-", "pr-", "px-", "py-"})) {
      ApplySpacingClasses(this, ReadSpacingOps(LowerCasedTokens({std::move(piece)})), false);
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
