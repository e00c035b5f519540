/*
 * Stores and looks up what a layout container remembers about a child: its index, its alignment
 * word and its style-class record. The data hangs on the child itself, so reads use FindData and
 * create nothing, while writes go through EnsureData. Storing an index is the longest path: the
 * container is found, siblings may shift, the badge is updated, the container's controls cache is
 * dropped and a design-time pass may follow.
 */
#include <corvane/layout/ControlData.h>

#include <corvane/controls/Badge.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>
#include <corvane/types/CorvaneCSS.h>

#include <exception>

namespace corvane {

const TClassInfo& TCorvaneControlData::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCorvaneControlData>("TCorvaneControlData", &TObject::StaticClassInfo()).Build();
  return info;
}

namespace {

// The container that manages Control: its parent when that is a living layout, else its
// parent control when that is a layout.
TCorvaneLayout* ContainerOf(const TControl& Control) {
  if (auto* layout = ClassCast<TCorvaneLayout>(Control.Parent()); layout != nullptr && !layout->IsDestroying())
    return layout;
  // This fallback does not test IsDestroying, so SetControlLayoutIndex tests it again before it
  // touches the container's cache.
  return ClassCast<TCorvaneLayout>(Control.ParentControl());
}

// Design time: moving one child from Old to New shifts the indices between them by one, so
// that the others keep a dense sequence.
void ShiftSiblingIndices(const TCorvaneLayout& Container, const TControl& Moved, int Old, int New) {
  for (TFmxObject* child : Container.Children()) {
    if (child == &Moved) continue;
    auto* data = child->FindData<TCorvaneControlData>();
    if (data == nullptr || corvane::AsControl(child) == nullptr) continue;
    const int index = data->LayoutIndex;
    // Moving from 1 to 3 turns the siblings at 2 and 3 into 1 and 2; moving from 3 to 1 turns
    // those at 1 and 2 into 2 and 3. The moved child is skipped, as its own index is stored by the
    // caller.
    if (Old < New && Old < index && index <= New) data->LayoutIndex = index - 1;
    if (New < Old && New <= index && index < Old) data->LayoutIndex = index + 1;
  }
}

bool IndexTakenByOtherChild(const TCorvaneLayout& Container, const TControl& Control, int Value) {
  for (TFmxObject* child : Container.Children()) {
    if (child == &Control || corvane::AsControl(child) == nullptr) continue;
    if (const auto* data = child->FindData<TCorvaneControlData>(); data != nullptr && data->LayoutIndex == Value)
      return true;
  }
  return false;
}

void ShowIndexOnIndicatorBadge(const TControl& Control, int Value) {
  const TCorvaneCSS* record = FindExistingControlCSS(&Control);
  if (record == nullptr) return;
  auto* badge = ClassCast<TCorvaneBadge>(record->GetLayoutIndicatorBadge());
  if (badge == nullptr || !badge->Visible()) return;
  badge->SetText(std::to_string(Value));
}

} // namespace

// A stored negative index is reported as -1. A child that its parent layout leaves out also
// reports -1, but its stored index is not changed, so it shows again once the child takes part.
int GetControlLayoutIndex(const TControl* Control) {
  if (Control == nullptr || Control->IsDestroying()) return -1;
  int result = -1;
  if (const auto* data = Control->FindData<TCorvaneControlData>(); data != nullptr && data->LayoutIndex >= 0)
    result = data->LayoutIndex;
  if (ClassCast<TCorvaneLayout>(Control->Parent()) != nullptr && !TCorvaneLayout::IsLayoutChild(Control))
    return -1;
  return result;
}

void SetControlLayoutIndex(TControl* Control, int Value) {
  if (Control == nullptr || Control->IsDestroying()) return;
  try {
    TCorvaneControlData& data = Control->EnsureData<TCorvaneControlData>();
    const int old = data.LayoutIndex;
    TCorvaneLayout* container = ContainerOf(*Control);
    if (container == nullptr) {
      // Without a container no rule applies: even a negative value is stored, which clears the
      // index.
      data.LayoutIndex = Value;
      return;
    }
    if (Value < 0) return;
    const bool designing = Control->IsDesigning();
    // The first child read from a form keeps an index that two children claim.
    if (designing && Control->IsLoading() && IndexTakenByOtherChild(*container, *Control, Value)) return;
    if (designing && !Control->IsLoading() && Value != old) {
      // The siblings move while the child still holds its old index; the range to shift is worked
      // out from old and Value.
      ShiftSiblingIndices(*container, *Control, old, Value);
      container->UpdateLayoutIndicators();
    }
    data.LayoutIndex = Value;
    ShowIndexOnIndicatorBadge(*Control, Value);
    if (container->IsDestroying()) return;
    // Done even when the value is unchanged and at run time, where no pass is started from here.
    container->InvalidateControlsCache();
    // A child that had no index before (old is -1) starts no pass here, only a change from one
    // index to another does.
    if (designing && old >= 0 && Value != old) {
      container->PerformGridLayout();
      container->Repaint();
    }
  } catch (const std::exception&) {
    // The index stays whatever was reached; a property write never fails a form.
  }
}

std::string GetControlExtraStr(const TControl* Control) {
  if (Control == nullptr) return {};
  const auto* data = Control->FindData<TCorvaneControlData>();
  return data == nullptr ? std::string() : data->ExtraStr;
}

void SetControlExtraStr(TControl* Control, const std::string& Value) {
  if (Control == nullptr) return;
  Control->EnsureData<TCorvaneControlData>().ExtraStr = Value;
}

TCorvaneCSS* FindExistingControlCSS(const TControl* Control) {
  if (Control == nullptr) return nullptr;
  const TPropertyInfo* property = Control->ClassInfo().FindProperty("CorvaneCSS");
  // A published object property settles the answer, even when it holds null or an object of
  // another class; the data slot is read only when the control has no such property.
  if (property != nullptr && property->Kind == TPropertyKind::Object) {
    const TPropertyValue value = property->Get(*Control);
    const auto* object = std::get_if<TObject*>(&value);
    return object == nullptr ? nullptr : ClassCast<TCorvaneCSS>(*object);
  }
  return Control->FindData<TCorvaneCSS>();
}

} // namespace corvane
