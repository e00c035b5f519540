// The run-time class editor, driven through scripted dialogs: what the box opens with, what
// OK stores and reports (the vocabulary's messages for invalid classes, after which the
// dialog stays open), what Cancel leaves alone, and that its controls follow a resize.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/ClassOperations.h>
#include <corvane/controls/RuntimeCSSEditor.h>
#include <corvane/platform/Button.h>
#include <corvane/platform/Memo.h>
#include <corvane/platform/Shapes.h>
#include <corvane/testing.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

using TEditorActions = std::function<void(TCorvaneRuntimeCSSEditor&)>;

// These helpers act on the editor's own controls as a user would. A click does its whole work
// before it returns, so a test may look at the form's result or its text straight after PressOK.
void Type(TCorvaneRuntimeCSSEditor& Editor, const std::string& Text) { Editor.MemoCSS().SetText(Text); }
void PressOK(TCorvaneRuntimeCSSEditor& Editor) { Editor.OKButton().Click(); }
void PressCancel(TCorvaneRuntimeCSSEditor& Editor) { Editor.CancelButton().Click(); }

// Answers the next modal form by running Actions on it while it is open; the form's result
// is whatever its buttons left. Remembers what the box showed when the dialog opened.
void AnswerEditor(TScriptedDialogs& Dialogs, std::string& OpeningText, TEditorActions Actions) {
  // The answer is stored and runs later, when the dialog opens. Actions is therefore copied, while
  // OpeningText is held by reference and must outlive the dialog's run.
  Dialogs.ModalAnswers.emplace_back([&OpeningText, Actions](TForm& Form) {
    // The cast to a reference throws if some other form was opened, so a wrong dialog cannot pass
    // unnoticed.
    auto& editor = dynamic_cast<TCorvaneRuntimeCSSEditor&>(Form);
    // Read before Actions runs, because the actions overwrite the box.
    OpeningText = editor.MemoCSS().Text();
    Actions(editor);
    return Form.ModalResult();
  });
}

// Keeps the order in which the messages were shown, so a comparison with the expected list also
// catches a missing, extra or swapped one.
std::vector<std::string> MessageTexts(const TScriptedDialogs& Dialogs) {
  std::vector<std::string> texts;
  for (const auto& message : Dialogs.Messages) texts.push_back(message.Text);
  return texts;
}

TEST(RuntimeCSSEditor, OKCancelAndInvalidInput) {
  struct TCase {
    const char* Name;
    const char* Before;
    const char* Opening;
    TEditorActions Actions;
    // What ShowCSSEditor returns: true when the dialog ended with OK, even if nothing was applied,
    // as with the unedited hint or an empty box.
    bool Answer;
    // The class string of the button afterwards. It equals Before wherever the dialog was
    // cancelled or OK had nothing to apply.
    const char* After;
    std::vector<std::string> Messages;
  };
  const std::string applied = "CSS applied successfully!";
  // The box is split at line breaks and blanks. In the comment case both CR LF and a lone LF end a
  // line, the two lines starting with slashes drop out even when indented, and "col-6" and "m-2"
  // are joined by one blank. The refused cases need a second button press, because the failed OK
  // leaves the dialog open.
  const TCase cases[] = {
      {"replaced classes are stored", "col-4 m-1 btn btn-primary", "col-4 m-1 btn btn-primary",
       [](auto& e) { Type(e, "col-6 btn btn-success"); PressOK(e); }, true, "col-6 btn btn-success", {applied}},
      {"the classes are validated and normalised", "btn", "btn",
       [](auto& e) { Type(e, "  col-6   m-2 "); PressOK(e); }, true, "col-6 m-2", {applied}},
      {"lines are classes, comment lines are not", "btn", "btn",
       [](auto& e) { Type(e, "// mine\r\ncol-6\r\n  // more\nm-2"); PressOK(e); }, true, "col-6 m-2", {applied}},
      {"the unedited hint applies nothing", "", TCorvaneRuntimeCSSEditor::NoClassesText,
       [](auto& e) { PressOK(e); }, true, "", {}},
      {"an empty box applies nothing", "btn", "btn", [](auto& e) { Type(e, ""); PressOK(e); }, true, "btn", {}},
      {"cancel after editing", "col-4 btn", "col-4 btn",
       [](auto& e) { Type(e, "col-6"); PressCancel(e); }, false, "col-4 btn", {}},
      {"an unknown class keeps the dialog open", "col-4", "col-4",
       [](auto& e) {
         Type(e, "col-6 foo");
         PressOK(e);
         // The OK button itself carries mrOk, so a failed apply has to leave the form at mrNone,
         // or the dialog would close on the error.
         EXPECT_EQ(e.ModalResult(), mrNone);
         EXPECT_EQ(e.MemoCSS().Text(), "col-6 foo") << "the text stays as typed";
         // Cancelling also shows that an apply is all or nothing: the valid col-6 beside foo was
         // not stored, and the button keeps col-4.
         PressCancel(e);
       },
       false, "col-4", {"Error applying CSS: Invalid CSS class detected: foo"}},
      {"a duplicate class", "col-4", "col-4", [](auto& e) { Type(e, "btn btn"); PressOK(e); PressCancel(e); },
       false, "col-4", {"Error applying CSS: Duplicate CSS class detected: btn"}},
      {"two pull classes", "col-4", "col-4",
       [](auto& e) { Type(e, "pull-left pull-right"); PressOK(e); PressCancel(e); }, false, "col-4",
       {"Error applying CSS: Only one of pull-left or pull-right is allowed."}},
      {"mended after an error", "col-4", "col-4",
       [](auto& e) { Type(e, "col-xxl-6"); PressOK(e); Type(e, "col-6"); PressOK(e); }, true, "col-6",
       {"Error applying CSS: Invalid CSS class detected: col-xxl-6", applied}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new set of dialogs for each case, so the recorded messages and forms start empty.
    TScopedScriptedDialogs dialogs;
    TCorvaneAdvancedButton button(nullptr);
    button.CorvaneCSS().ParseCSSString(c.Before);
    std::string opening;
    // The answer must be queued before ShowCSSEditor, which returns only after the dialog has been
    // answered.
    AnswerEditor(*dialogs, opening, c.Actions);
    EXPECT_EQ(TCorvaneRuntimeCSSEditor::ShowCSSEditor(&button), c.Answer);
    EXPECT_EQ(opening, c.Opening);
    EXPECT_EQ(button.CorvaneCSS().CSSClasses(), c.After);
    EXPECT_EQ(MessageTexts(*dialogs), c.Messages);
    // One entry even where OK was refused first: the same dialog goes on and is not opened again.
    EXPECT_EQ(dialogs->ModalForms, std::vector<std::string>{"TCorvaneRuntimeCSSEditor"});
  }
}

TEST(RuntimeCSSEditor, ErrorsAreShownAsErrorsAndSuccessAsInformation) {
  TScopedScriptedDialogs dialogs;
  TCorvaneAdvancedButton button(nullptr);
  std::string opening;
  // Both outcomes in one dialog: foo is refused with an error, then btn is applied and closes it.
  AnswerEditor(*dialogs, opening, [](auto& e) { Type(e, "foo"); PressOK(e); Type(e, "btn"); PressOK(e); });
  TCorvaneRuntimeCSSEditor::ShowCSSEditor(&button);
  // An assertion that stops the test, since the next lines index both messages.
  ASSERT_EQ(dialogs->Messages.size(), 2U);
  EXPECT_EQ(dialogs->Messages[0].Type, TMsgDlgType::mtError);
  EXPECT_EQ(dialogs->Messages[1].Type, TMsgDlgType::mtInformation);
}

TEST(RuntimeCSSEditor, WithoutAControlNothingIsShown) {
  TScopedScriptedDialogs dialogs;
  // The null control is turned down before a form is created, so the answer is false and no modal
  // form is recorded.
  EXPECT_FALSE(TCorvaneRuntimeCSSEditor::ShowCSSEditor(nullptr));
  EXPECT_TRUE(dialogs->ModalForms.empty());
  // An editor built directly has no target and says so in its box, with a text other than the hint
  // for a control without classes.
  TCorvaneRuntimeCSSEditor editor(nullptr);
  EXPECT_EQ(editor.MemoCSS().Text(), TCorvaneRuntimeCSSEditor::NoControlText);
}

TEST(RuntimeCSSEditor, EditsAControlWithoutAPublishedRecord) {
  TScopedScriptedDialogs dialogs;
  // A plain rectangle has no class record to ask, so the result is read through GetComputedCSS.
  TRectangle rectangle(nullptr);
  std::string opening;
  AnswerEditor(*dialogs, opening, [](auto& e) { Type(e, "col-6 m-1"); PressOK(e); });
  EXPECT_TRUE(TCorvaneRuntimeCSSEditor::ShowCSSEditor(&rectangle));
  EXPECT_EQ(opening, TCorvaneRuntimeCSSEditor::NoClassesText);
  EXPECT_EQ(GetComputedCSS(&rectangle), "col-6 m-1");
}

TEST(RuntimeCSSEditor, AControlDestroyedWhileTheDialogIsOpenIsForgotten) {
  TScopedScriptedDialogs dialogs;
  auto rectangle = std::make_unique<TRectangle>(nullptr);
  std::string opening;
  AnswerEditor(*dialogs, opening, [&](auto& e) {
    // Frees the target while the editor holds it. The editor has to drop its pointer then, or the
    // OK below would write to a destroyed control.
    rectangle.reset();
    EXPECT_EQ(e.TargetControl(), nullptr);
    Type(e, "col-6");
    PressOK(e);
  });
  // The pointer is taken before the dialog opens and is valid at the call. The answer is still
  // true, since OK closed the dialog; the missing message shows that nothing was applied.
  EXPECT_TRUE(TCorvaneRuntimeCSSEditor::ShowCSSEditor(rectangle.get()));
  EXPECT_TRUE(dialogs->Messages.empty()) << "nothing was applied";
}

TEST(RuntimeCSSEditor, TheButtonOpensTheEditorOnItself) {
  TScopedScriptedDialogs dialogs;
  TCorvaneAdvancedButton button(nullptr);
  button.CorvaneCSS().SetCSSClasses("col-4 m-1");
  std::string opening;
  AnswerEditor(*dialogs, opening, [&](auto& e) {
    EXPECT_EQ(e.TargetControl(), &button);
    Type(e, "col-12");
    PressOK(e);
  });
  EXPECT_TRUE(button.EditCSSClasses());
  EXPECT_EQ(opening, "col-4 m-1");
  // The button writes its own style classes back into the string it is given.
  EXPECT_TRUE(HasCSSClass(&button, "col-12"));
  // The new classes replace the old ones and are not merged with them.
  EXPECT_FALSE(HasCSSClass(&button, "col-4"));
}

TEST(RuntimeCSSEditor, DialogAndControlsAsBuilt) {
  TCorvaneRuntimeCSSEditor editor(nullptr);
  EXPECT_EQ(editor.Caption(), "Corvane CSS Classes Editor");
  EXPECT_EQ(editor.ClientWidth(), 600);
  EXPECT_EQ(editor.ClientHeight(), 500);
  EXPECT_EQ(editor.Position(), TFormScreenPosition::ScreenCenter);
  // Inside margins of 10 the layout is 580 x 480.
  EXPECT_EQ(editor.MemoCSS().BoundsRect(), TRectF::FromSize(0, 25, 580, 405));
  // The buttons end 5 short of the layout's right edge (495 + 80 = 575 of 580) and of its bottom
  // (440 + 35 = 475 of 480), with a gap of 5 between them. The box ends at 25 + 405 = 430, 10
  // above them.
  EXPECT_EQ(editor.OKButton().BoundsRect(), TRectF::FromSize(410, 440, 80, 35));
  EXPECT_EQ(editor.CancelButton().BoundsRect(), TRectF::FromSize(495, 440, 80, 35));
  EXPECT_EQ(editor.OKButton().ModalResult(), mrOk);
  EXPECT_EQ(editor.CancelButton().ModalResult(), mrCancel);

  // A smaller dialog (a small screen) keeps the buttons at the bottom right and the box
  // between them and the caption.
  editor.SetSize(400, 300);
  // The layout is now 380 x 280, 200 less each way. The box gives up 200 in width and height, and
  // the buttons move by 200 left and up without changing size.
  EXPECT_EQ(editor.MemoCSS().BoundsRect(), TRectF::FromSize(0, 25, 380, 205));
  EXPECT_EQ(editor.OKButton().BoundsRect(), TRectF::FromSize(210, 240, 80, 35));
  EXPECT_EQ(editor.CancelButton().BoundsRect(), TRectF::FromSize(295, 240, 80, 35));
}

} // namespace
} // namespace corvane::testing
