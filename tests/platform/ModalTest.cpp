// Modal forms: a button's modal result closes its form with that result, a centred form
// sits in the middle of the screen, and the open dialog completes a name without extension.

#include <corvane/platform/Button.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/OpenDialog.h>
#include <corvane/platform/Screen.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvane {
namespace {

using testing::TScopedScriptedDialogs;

// Most tests here build a form, drive it with mouse, key or show calls, and read back the modal
// result or position it ends with. The modal result tests share this struct, where the button puts
// its result on the form it sits in. Tests that show a form modally or run the open dialog first
// create a TScopedScriptedDialogs, whose queued answers stand in for the user, so an answer has to
// be queued before the call that consumes it. The position tests also depend on the size of the
// shared Screen().
struct TFormWithButton {
  TForm Form{nullptr};
  // Form is declared first because it is the button's owner and must exist by now; the owner also
  // frees the button.
  TButton* Button = new TButton(&Form);
  TFormWithButton() {
    Button->SetParent(&Form);
    Button->SetBounds(10, 10, 80, 30);
  }
};

TEST(ModalResult, AClickGivesTheFormTheButtonsResult) {
  struct TCase {
    const char* Name;
    TModalResult ButtonResult;
    // -1 makes the handler set mrNone itself, since mrNone here already means hands off.
    TModalResult SetByOnClick; // mrNone: the handler leaves the form's result alone
    TModalResult Expected;
  };
  // In the last case the form gets mrOk, the handler sees it and writes mrRetry, and mrRetry
  // stays: the button does not apply its result again after the handler.
  const TCase cases[] = {
      {"OK", mrOk, mrNone, mrOk},
      {"Cancel", mrCancel, mrNone, mrCancel},
      {"a button without a result", mrNone, mrNone, mrNone},
      {"the handler keeps the form open", mrOk, -1, mrNone},
      {"the handler picks another result", mrOk, mrRetry, mrRetry},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFormWithButton f;
    f.Button->SetModalResult(c.ButtonResult);
    // No case uses -1 as the button's result, so a handler that never ran fails the check below.
    TModalResult seenByHandler = -1;
    f.Button->SetOnClick([&](TObject*) {
      seenByHandler = f.Form.ModalResult();
      if (c.SetByOnClick == -1) f.Form.SetModalResult(mrNone);
      else if (c.SetByOnClick != mrNone) f.Form.SetModalResult(c.SetByOnClick);
    });
    // A real click: press and release over the button.
    f.Form.MouseDown(TMouseButton::mbLeft, {TShiftStateFlag::ssLeft}, 20, 20);
    f.Form.MouseUp(TMouseButton::mbLeft, {}, 20, 20);
    EXPECT_EQ(seenByHandler, c.ButtonResult) << "the form learns the result before the handler runs";
    EXPECT_EQ(f.Form.ModalResult(), c.Expected);
  }
}

TEST(ModalResult, ReturnAndSpaceClickAFocusedButton) {
  for (std::uint16_t key : {vk::Return, vk::Space}) {
    TFormWithButton f;
    f.Button->SetModalResult(mrOk);
    // The form passes keys to its focused control, so the button needs the focus first.
    f.Button->SetFocus();
    char32_t keyChar = key == vk::Space ? U' ' : 0;
    // KeyDown takes the key by reference and zeroes it when used, hence the loop variable is a
    // copy.
    f.Form.KeyDown(key, keyChar, {});
    EXPECT_EQ(f.Form.ModalResult(), mrOk);
    EXPECT_EQ(key, 0) << "the key is consumed";
  }
}

TEST(ModalResult, ShowModalAnswersWithTheClickedButtonsResult) {
  TScopedScriptedDialogs dialogs;
  TFormWithButton f;
  f.Button->SetModalResult(mrYes);
  // This runs inside ShowModal, while the form is showing, and its return value plays the user's
  // answer.
  dialogs->ModalAnswers.emplace_back([&](TForm& Form) {
    EXPECT_TRUE(Form.Visible());
    f.Button->Click();
    return Form.ModalResult();
  });
  // The stale mrAbort must not come back as the answer; the click replaces it with mrYes.
  f.Form.SetModalResult(mrAbort); // left from an earlier showing
  EXPECT_EQ(f.Form.ShowModal(), mrYes);
  EXPECT_FALSE(f.Form.Visible());
}

// With neither owner nor parent there is no form to take mrOk, yet OnClick must still run once.
TEST(ModalResult, AButtonOutsideAFormOnlyClicks) {
  TButton button(nullptr);
  button.SetModalResult(mrOk);
  int clicks = 0;
  button.SetOnClick([&](TObject*) { ++clicks; });
  button.Click();
  EXPECT_EQ(clicks, 1);
}

class ScreenPosition : public ::testing::Test {
protected:
  ScreenPosition() { Screen().SetSize(1000, 700); }
  ~ScreenPosition() override { Screen().SetSize(saved_.first, saved_.second); }

private:
  // Initialised before the constructor body runs, so it holds the size from before SetSize(1000,
  // 700).
  std::pair<int, int> saved_{Screen().Width(), Screen().Height()};
};

TEST_F(ScreenPosition, WhereAShownFormGoes) {
  struct TCase {
    const char* Name;
    TFormScreenPosition Position;
    int Width, Height;
    int Left, Top;
  };
  // Centring halves the space left over: (1000 - 601) / 2 is 199.5, giving 199, and (1000 - 1200)
  // / 2 gives -100, so an oversized form hangs over both edges equally.
  const TCase cases[] = {
      {"designed stays", TFormScreenPosition::Designed, 600, 500, 7, 9},
      {"centred", TFormScreenPosition::ScreenCenter, 600, 500, 200, 100},
      {"odd remainders round down", TFormScreenPosition::ScreenCenter, 601, 501, 199, 99},
      {"larger than the screen", TFormScreenPosition::ScreenCenter, 1200, 800, -100, -50},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (bool modal : {false, true}) {
      TScopedScriptedDialogs dialogs;
      TForm form(nullptr);
      form.SetSize(c.Width, c.Height);
      form.SetLeft(7);
      form.SetTop(9);
      form.SetPosition(c.Position);
      if (modal) form.ShowModal();
      else form.Show();
      EXPECT_EQ(form.Left(), c.Left);
      EXPECT_EQ(form.Top(), c.Top);
    }
  }
}

TEST(OpenDialog, DefaultExtensionCompletesANameWithoutOne) {
  struct TCase {
    const char* Chosen;
    const char* DefaultExt;
    const char* FileName;
  };
  // A dot given in the default extension or ending the name is not doubled, and a dot in a folder
  // name does not count as an extension.
  const TCase cases[] = {
      {"/pics/photo", "png", "/pics/photo.png"},
      {"/pics/photo", ".png", "/pics/photo.png"},
      {"/pics/photo.", "png", "/pics/photo.png"},
      {"/pics/photo.jpg", "png", "/pics/photo.jpg"},
      {"/pics.d/photo", "png", "/pics.d/photo.png"},
      {"/pics/photo", "", "/pics/photo"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Chosen);
    TScopedScriptedDialogs dialogs;
    dialogs->OpenFileAnswers.emplace_back(c.Chosen);
    TOpenDialog dialog;
    dialog.DefaultExt = c.DefaultExt;
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, c.FileName);
  }
}

TEST(OpenDialog, CancelLeavesTheFileNameAlone) {
  TScopedScriptedDialogs dialogs;
  TOpenDialog dialog;
  dialog.FileName = "before.png";
  dialog.DefaultExt = "png";
  // No answer is queued, which the scripted dialog treats as a cancel; the default extension must
  // not touch the name either.
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, "before.png");
  EXPECT_EQ(dialogs->OpenFileCount, 1);
}

} // namespace
} // namespace corvane
