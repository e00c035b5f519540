// The shared part of the family controls, and the button, edit, memo, rectangle and panel.

#include <corvane/controls/FamilyControls.h>

#include <corvane/layout/ControlData.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/ClassRegistry.h>

namespace corvane {

TCorvaneLayout* ParentLayoutOf(const TControl& Control) { return dynamic_cast<TCorvaneLayout*>(Control.Parent()); }

void RedrawParentLayout(const TControl& Control) {
  if (TCorvaneLayout* layout = ParentLayoutOf(Control); layout != nullptr && layout->IsLayoutOperationSafe())
    layout->Redraw();
}

int FamilyLayoutIndex(const TControl& Control) { return GetControlLayoutIndex(&Control); }

void SetFamilyLayoutIndex(TControl& Control, int Value) { SetControlLayoutIndex(&Control, Value); }

namespace {

// The published properties every family control adds to its framework control's.
template <class C>
TClassInfoBuilder<C>& AddFamilyProperties(TClassInfoBuilder<C>& Builder) {
  return Builder.SubObject("CorvaneCSS", static_cast<TCorvaneCSS& (C::*)()>(&C::CorvaneCSS))
      .Property("DefaultHeight", static_cast<float (C::*)() const>(&C::DefaultHeight), &C::SetDefaultHeight, 0.0F)
      .Property("LayoutIndex", static_cast<int (C::*)() const>(&C::LayoutIndex), &C::SetLayoutIndex, -1);
}

template <class C, class Base>
TClassInfo FamilyClassInfo(std::string_view Name) {
  TClassInfoBuilder<C> builder(Name, &Base::StaticClassInfo());
  builder.Creatable();
  return AddFamilyProperties(builder).Build();
}

} // namespace

const TClassInfo& TCorvaneButton::StaticClassInfo() {
  static const TClassInfo info = FamilyClassInfo<TCorvaneButton, TButton>("TCorvaneButton");
  return info;
}

const TClassInfo& TCorvaneEdit::StaticClassInfo() {
  static const TClassInfo info = FamilyClassInfo<TCorvaneEdit, TEdit>("TCorvaneEdit");
  return info;
}

const TClassInfo& TCorvaneMemo::StaticClassInfo() {
  static const TClassInfo info = FamilyClassInfo<TCorvaneMemo, TMemo>("TCorvaneMemo");
  return info;
}

const TClassInfo& TCorvaneRectangle::StaticClassInfo() {
  static const TClassInfo info = FamilyClassInfo<TCorvaneRectangle, TRectangle>("TCorvaneRectangle");
  return info;
}

const TClassInfo& TCorvanePanel::StaticClassInfo() {
  static const TClassInfo info = FamilyClassInfo<TCorvanePanel, TPanel>("TCorvanePanel");
  return info;
}

const TClassInfo& TCorvaneLabel::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TCorvaneLabel> builder("TCorvaneLabel", &TLabel::StaticClassInfo());
    builder.Creatable();
    AddFamilyProperties(builder).Property("AutoWrap", &TCorvaneLabel::AutoWrap, &TCorvaneLabel::SetAutoWrap, false);
    return builder.Build();
  }();
  return info;
}

TCorvaneButton::TCorvaneButton(TComponent* AOwner) : TCorvaneFamilyMember(AOwner, 38) {}
TCorvaneButton::~TCorvaneButton() { BeforeDestruction(); }

TCorvaneEdit::TCorvaneEdit(TComponent* AOwner) : TCorvaneFamilyMember(AOwner, 38) {}
TCorvaneEdit::~TCorvaneEdit() { BeforeDestruction(); }

TCorvaneMemo::TCorvaneMemo(TComponent* AOwner) : TCorvaneFamilyMember(AOwner, 80) {}
TCorvaneMemo::~TCorvaneMemo() { BeforeDestruction(); }

TCorvaneRectangle::TCorvaneRectangle(TComponent* AOwner) : TCorvaneFamilyMember(AOwner, 50) {}
TCorvaneRectangle::~TCorvaneRectangle() { BeforeDestruction(); }

TCorvanePanel::TCorvanePanel(TComponent* AOwner) : TCorvaneFamilyMember(AOwner, 100) {
  FCorvaneCSS->SetOnChange(TNotifyEvent(this, &TCorvanePanel::CSSChanged));
}
TCorvanePanel::~TCorvanePanel() { BeforeDestruction(); }

void TCorvanePanel::CSSChanged(TObject* /*Sender*/) { RedrawParentLayout(*this); }

void RegisterFamilyControlsClasses(TClassRegistry& Registry) {
  Registry.RegisterClasses<TCorvaneLabel, TCorvaneButton, TCorvaneEdit, TCorvaneMemo, TCorvaneRectangle,
                           TCorvanePanel>();
}

} // namespace corvane
