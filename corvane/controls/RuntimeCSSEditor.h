#pragma once

// TCorvaneRuntimeCSSEditor: a modal dialog in which the user of a running program reads and
// replaces the class string of one control, any control that has a style-class record
// (FindControlCSS). It builds its controls in code; no form file describes it.
//
// The box opens with the control's classes, or with comment lines ("// ...") that say why
// there are none. On OK the box is read as classes: comment lines are dropped and line
// breaks separate classes as blanks do. The classes go through the validating CSSClasses
// setter, and a message box reports "CSS applied successfully!" or "Error applying CSS: "
// with the vocabulary's message; after an error the dialog stays open with the text as
// typed, so that nothing is lost. A box without classes applies nothing and says nothing.
// Cancel leaves the control alone.

#include <corvane/platform/Form.h>

#include <string>

namespace corvane {

class TButton;
class TControl;
class TLabel;
class TLayout;
class TMemo;

class TCorvaneRuntimeCSSEditor : public TForm {
  CORVANE_CLASS(TCorvaneRuntimeCSSEditor)
public:
  explicit TCorvaneRuntimeCSSEditor(TComponent* AOwner);

  // Shows the editor modally for AControl (not owned); True when it was closed with OK. For
  // nullptr nothing is shown and the answer is False. A control destroyed while the dialog
  // is open is forgotten: OK then applies nothing.
  static bool ShowCSSEditor(TControl* AControl);

  [[nodiscard]] TControl* TargetControl() const { return FTargetControl; }
  // Sets the control to edit and fills the box with its opening text.
  void SetTargetControl(TControl* Value);

  [[nodiscard]] TMemo& MemoCSS() const { return *FMemoCSS; }
  [[nodiscard]] TButton& OKButton() const { return *FBtnOK; }
  [[nodiscard]] TButton& CancelButton() const { return *FBtnCancel; }

  // The opening texts when there are no classes to show.
  static constexpr const char* NoControlText = "// No control selected";
  static constexpr const char* NoClassesText =
      "// No CSS classes found for this control\r\n// Add CSS classes like: btn btn-primary\r\n"
      "// Or separate multiple classes with spaces";

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void BuildControls();
  [[nodiscard]] std::string OpeningText() const;
  // OK's click handler: stores the classes of the box and reports the outcome.
  void Apply(TObject* Sender);
  void CancelClick(TObject* Sender);

  TControl* FTargetControl = nullptr;
  TMemo* FMemoCSS = nullptr;
  TButton* FBtnOK = nullptr;
  TButton* FBtnCancel = nullptr;
  TLayout* FLayout = nullptr;
  TLabel* FLabel = nullptr;
};

} // namespace corvane
