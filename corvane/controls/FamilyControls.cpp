// The shared part of the family controls, and the button, edit, memo, rectangle and panel.

#include <corvane/controls/FamilyControls.h>

#include <corvane/layout/ControlData.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/theme/StyleController.h>

namespace corvane {

// An unparented control needs no check of its own: dynamic_cast gives nullptr for a null pointer
// too.
TCorvaneLayout* ParentLayoutOf(const TControl& Control) { return dynamic_cast<TCorvaneLayout*>(Control.Parent()); }

// A request made while the layout reports itself unsafe is dropped, not queued.
void RedrawParentLayout(const TControl& Control) {
  if (TCorvaneLayout* layout = ParentLayoutOf(Control); layout != nullptr && layout->IsLayoutOperationSafe())
    layout->Redraw();
}

TAlphaColor ThemedSelectionColor(const TControl& Control) {
  // Looked up afresh on each call and stored nowhere, so a new parent or theme counts from the
  // next call. Either step, layout or theme, may be missing.
  const TCorvaneLayout* layout = ParentLayoutOf(Control);
  const TCorvaneStyleController* theme = layout != nullptr ? layout->StyleController() : nullptr;
  return theme != nullptr ? theme->GetEffectiveSelectedRowColor() : DefaultSelectionColor;
}

int FamilyLayoutIndex(const TControl& Control) { return GetControlLayoutIndex(&Control); }

void SetFamilyLayoutIndex(TControl& Control, int Value) { SetControlLayoutIndex(&Control, Value); }

namespace {

// The published properties every family control adds to its framework control's.
template <class C>
TClassInfoBuilder<C>& AddFamilyProperties(TClassInfoBuilder<C>& Builder) {
  // The cast of CorvaneCSS picks its non-const overload; the other casts turn pointers to members
  // of the shared base into pointers to members of C.
  return Builder.SubObject("CorvaneCSS", static_cast<TCorvaneCSS& (C::*)()>(&C::CorvaneCSS))
      .Property("DefaultHeight", static_cast<float (C::*)() const>(&C::DefaultHeight), &C::SetDefaultHeight, 0.0F)
      .Property("LayoutIndex", static_cast<int (C::*)() const>(&C::LayoutIndex), &C::SetLayoutIndex, -1);
}

// The table of a family class that adds nothing of its own; built once per class.
template <class C>
const TClassInfo& FamilyClassInfo(std::string_view Name) {
  // A function-local static of a template: each C has its own table, and Name is read only by the
  // call that builds it.
  static const TClassInfo info = [Name] {
    // The parent table is the framework control's, because TCorvaneFamilyMember has no table
    // between the two.
    TClassInfoBuilder<C> builder(Name, &C::TFamilyBase::StaticClassInfo());
    builder.Creatable();
    return AddFamilyProperties(builder).Build();
  }();
  return info;
}

} // namespace

const TClassInfo& TCorvaneButton::StaticClassInfo() { return FamilyClassInfo<TCorvaneButton>("TCorvaneButton"); }
const TClassInfo& TCorvaneEdit::StaticClassInfo() { return FamilyClassInfo<TCorvaneEdit>("TCorvaneEdit"); }
const TClassInfo& TCorvaneMemo::StaticClassInfo() { return FamilyClassInfo<TCorvaneMemo>("TCorvaneMemo"); }
const TClassInfo& TCorvaneRectangle::StaticClassInfo() { return FamilyClassInfo<TCorvaneRectangle>("TCorvaneRectangle"); }
const TClassInfo& TCorvanePanel::StaticClassInfo() { return FamilyClassInfo<TCorvanePanel>("TCorvanePanel"); }

const TClassInfo& TCorvaneLabel::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TCorvaneLabel> builder("TCorvaneLabel", &TLabel::StaticClassInfo());
    builder.Creatable();
    // AddFamilyProperties returns the builder it was given, so AutoWrap joins the same table and
    // Build can follow on its own.
    AddFamilyProperties(builder).Property("AutoWrap", &TCorvaneLabel::AutoWrap, &TCorvaneLabel::SetAutoWrap, false);
    return builder.Build();
  }();
  return info;
}

TCorvanePanel::TCorvanePanel(TComponent* AOwner) : TCorvaneFamilyMember(AOwner) {
  // The record is a member of the panel, so the handler's pointer to the panel cannot outlive it
  // through the record.
  FCorvaneCSS.SetOnChange(TNotifyEvent(this, &TCorvanePanel::CSSChanged));
}

void TCorvanePanel::CSSChanged(TObject* /*Sender*/) { RedrawParentLayout(*this); }

void RegisterFamilyControlsClasses(TClassRegistry& Registry) {
  Registry.RegisterClasses<TCorvaneLabel, TCorvaneButton, TCorvaneEdit, TCorvaneMemo, TCorvaneRectangle,
                           TCorvanePanel>();
}

} // namespace corvane
