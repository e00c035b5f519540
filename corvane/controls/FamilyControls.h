#pragma once

// Family controls: the framework's label, button, edit, memo, rectangle and panel made
// members of a responsive layout. Each owns a style-class record (CorvaneCSS), has a default
// height that the layout uses when no height class applies, and a layout index among its
// siblings; each tells its parent layout when it has loaded or changed size.
//
//   FamilyControls.cpp   the shared part, the button, edit, memo, rectangle and panel, and
//                        the registration of all six for form files
//   FamilyLabel.cpp      the label's word-wrap and height handling

#include <corvane/platform/Button.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/Memo.h>
#include <corvane/platform/Panel.h>
#include <corvane/platform/Shapes.h>
#include <corvane/types/CorvaneCSS.h>

#include <memory>
#include <string>

namespace corvane {

class TCorvaneLayout;

// The parent of Control when that is a layout container, else nullptr.
TCorvaneLayout* ParentLayoutOf(const TControl& Control);
// Asks Control's parent layout to repaint, when a layout operation is safe there.
void RedrawParentLayout(const TControl& Control);
// The stored layout index of a control (its LayoutIndex property reads through this).
int FamilyLayoutIndex(const TControl& Control);
void SetFamilyLayoutIndex(TControl& Control, int Value);

// The part every family control shares, on top of one framework control. InitialHeight is
// the default height, in whole units, that the control starts with (its DefaultHeight property).
template <class TBase, int InitialHeight>
class TCorvaneFamilyMember : public TBase {
public:
  using TFamilyBase = TBase;

  explicit TCorvaneFamilyMember(TComponent* AOwner) : TBase(AOwner), FCorvaneCSS(this) {}

  TCorvaneCSS& CorvaneCSS() { return FCorvaneCSS; }
  [[nodiscard]] const TCorvaneCSS& CorvaneCSS() const { return FCorvaneCSS; }
  // Copies the given record; the control keeps its own.
  void SetCorvaneCSS(const TCorvaneCSS& Value) { FCorvaneCSS.Assign(Value); }
  [[nodiscard]] float DefaultHeight() const { return FDefaultHeight; }
  void SetDefaultHeight(float Value) { FDefaultHeight = Value; }
  [[nodiscard]] virtual float GetDefaultHeight() const { return FDefaultHeight; }
  [[nodiscard]] int LayoutIndex() const { return FamilyLayoutIndex(*this); }
  void SetLayoutIndex(int Value) { SetFamilyLayoutIndex(*this, Value); }

  void Loaded() override {
    TBase::Loaded();
    AfterLoaded();
  }

protected:
  void Resize() override {
    // An OnResize handler may free the control (or its container with it).
    const TDestructionWatch alive(*this);
    TBase::Resize();
    if (alive) AfterResized();
  }
  // What the control tells its parent layout; the label has its own.
  virtual void AfterLoaded() { RedrawParentLayout(*this); }
  virtual void AfterResized() { RedrawParentLayout(*this); }

  // Held inline: every family control has one, and a block of its own would cost a heap
  // allocation per control.
  TCorvaneCSS FCorvaneCSS;
  float FDefaultHeight = static_cast<float>(InitialHeight);
};

// Each family class calls BeforeDestruction in its own destructor, so that its parent
// layout is told of the removal while the control is still of its full class.

class TCorvaneButton : public TCorvaneFamilyMember<TButton, 38> {
  CORVANE_CLASS(TCorvaneButton)
public:
  using TCorvaneFamilyMember::TCorvaneFamilyMember;
  ~TCorvaneButton() override { BeforeDestruction(); }
};

// The selection colour of the theme of Control's parent layout (its selected-row colour),
// or the framework's own without one.
TAlphaColor ThemedSelectionColor(const TControl& Control);

class TCorvaneEdit : public TCorvaneFamilyMember<TEdit, 38> {
  CORVANE_CLASS(TCorvaneEdit)
public:
  using TCorvaneFamilyMember::TCorvaneFamilyMember;
  ~TCorvaneEdit() override { BeforeDestruction(); }

protected:
  [[nodiscard]] TAlphaColor SelectionColor() const override { return ThemedSelectionColor(*this); }
};

class TCorvaneMemo : public TCorvaneFamilyMember<TMemo, 80> {
  CORVANE_CLASS(TCorvaneMemo)
public:
  using TCorvaneFamilyMember::TCorvaneFamilyMember;
  ~TCorvaneMemo() override { BeforeDestruction(); }

protected:
  [[nodiscard]] TAlphaColor SelectionColor() const override { return ThemedSelectionColor(*this); }
};

class TCorvaneRectangle : public TCorvaneFamilyMember<TRectangle, 50> {
  CORVANE_CLASS(TCorvaneRectangle)
public:
  using TCorvaneFamilyMember::TCorvaneFamilyMember;
  ~TCorvaneRectangle() override { BeforeDestruction(); }
};

// A panel's class change asks its parent layout to repaint.
class TCorvanePanel : public TCorvaneFamilyMember<TPanel, 100> {
  CORVANE_CLASS(TCorvanePanel)
public:
  explicit TCorvanePanel(TComponent* AOwner);
  ~TCorvanePanel() override { BeforeDestruction(); }

private:
  void CSSChanged(TObject* Sender);
};

// A label that wraps and grows with its text when its classes say "text-wrap" (or AutoWrap
// is on) and no layout decides its height.
class TCorvaneLabel : public TCorvaneFamilyMember<TLabel, 24> {
  CORVANE_CLASS(TCorvaneLabel)
public:
  explicit TCorvaneLabel(TComponent* AOwner);
  ~TCorvaneLabel() override;

  [[nodiscard]] bool AutoWrap() const { return FAutoWrap; }
  void SetAutoWrap(bool Value);
  // Applies the text-wrap / text-nowrap classes.
  void ApplyCSSOverrides();
  // For an auto-sized label with "text-wrap": its height follows its wrapped text.
  void ForceUpdateHeightForAutoSize();
  // The height of Text laid out at MaxWidth with the label's font and alignment; with
  // LineCount, the number of font-size lines that height makes (rounded up).
  [[nodiscard]] float MeasureTextHeight(const std::string& Text, float MaxWidth, bool LineCount) const;
  void UpdateWrapHeight();
  void SetData(const std::string& Value) override;

protected:
  void AfterLoaded() override;
  void AfterResized() override;
  void Paint(TCanvas& Canvas) override;
  void TextChanged() override;
  void TextSettingsChanged() override;

private:
  void CSSChanged(TObject* Sender);
  [[nodiscard]] bool ClassesContain(const char* Text) const;
  // Sets WordWrap from the classes; returns whether "text-wrap" is there.
  bool ApplyWrapClasses();
  void NudgeParentLayout();

  bool FUpdatingHeight = false;
  bool FAutoWrap = false;
};

} // namespace corvane
