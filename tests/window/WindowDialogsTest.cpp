// The window's dialogs without a window: the event loop's turn is played by the test, as the
// user would act on the dialog. A dialog is fitted into the window, placed, focused, kept
// open for as many turns as it takes, and cancelled when the window closes.

#include <corvane/platform/Application.h>
#include <corvane/platform/Button.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/Menu.h>
#include <corvane/platform/Screen.h>
#include <corvane/window/WindowDialogs.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace corvane::test {
namespace {

// A 500 x 300 window, with its dialogs installed; the screen and the dialog service
// go back afterwards.
class WindowDialogs : public ::testing::Test {
protected:
  // The raw pointer is taken before ownership moves to the application, because the turn callback
  // and the tests go on using it. The callback dereferences Topmost(), so it relies on being
  // called only while a dialog is open.
  WindowDialogs() {
    UseWindowAsScreen(500, 300);
    auto dialogs = std::make_unique<TWindowDialogs>([this] {
      ++Turns;
      return Turn(*Dialogs->Topmost());
    });
    Dialogs = dialogs.get();
    previous_ = Application().SetDialogs(std::move(dialogs));
  }
  // The callback holds this fixture, so the earlier service has to return before the fixture is
  // gone.
  ~WindowDialogs() override {
    Application().SetDialogs(std::move(previous_));
    Screen().SetSize(1920, 1080);
  }

  TWindowDialogs* Dialogs = nullptr;
  // Plays one turn of the event loop on the topmost dialog; False closes the window.
  std::function<bool(TForm&)> Turn = [](TForm& Form) {
    Form.Close();
    return true;
  };
  // Counted before Turn runs, so the first turn sees 1; zero afterwards means the loop never ran.
  int Turns = 0;

private:
  std::unique_ptr<TDialogService> previous_;
};

// Looks at direct children only and returns the first match, or null when there is none.
TButton* ButtonWithResult(TForm& Form, TModalResult Result) {
  for (TFmxObject* child : Form.Children())
    if (auto* button = dynamic_cast<TButton*>(child); button != nullptr && button->ModalResult() == Result) return button;
  return nullptr;
}

TEST_F(WindowDialogs, AFormIsFittedPlacedAndFocusedAndRunsUntilItCloses) {
  TForm form(nullptr);
  form.SetSize(600, 500);
  form.SetPosition(TFormScreenPosition::ScreenCenter);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetModalResult(mrOk);
  // The first two turns do nothing and the form has to stay open; the third clicks the button,
  // whose mrOk ends the loop and becomes the result of ShowModal().
  Turn = [&](TForm& Shown) {
    EXPECT_EQ(&Shown, &form);
    EXPECT_EQ(Dialogs->Open().size(), 1U);
    if (Turns == 3) ok->Click();
    return true;
  };
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(Turns, 3);
  // The window less the caption strip is 500 x 272; 8 pixels stay free around the dialog.
  EXPECT_EQ(form.Width(), 484);
  // Across, 500 - 16 = 484 leaves 8 on each side. Down, 272 - 8 = 264 leaves 4 above and below, so
  // the top is the 28 pixel strip plus 4.
  EXPECT_EQ(form.Height(), 264);
  EXPECT_EQ(form.Left(), 8);
  EXPECT_EQ(form.Top(), 32);
  EXPECT_EQ(form.Focused(), edit);
  EXPECT_TRUE(Dialogs->Open().empty());
}

// The form already fits, so only its position changes: left goes from -50 to 0 and top from 0 to
// 28. The default Turn closes it after one turn.
TEST_F(WindowDialogs, ADesignedPositionIsKeptInsideTheWindow) {
  TForm form(nullptr);
  form.SetSize(200, 100);
  form.SetLeft(-50);
  form.SetTop(0);
  form.ShowModal();
  EXPECT_EQ(form.Left(), 0);
  EXPECT_EQ(form.Top(), 28) << "below the caption strip";
}

TEST_F(WindowDialogs, ClosingTheWindowCancelsTheDialog) {
  TForm form(nullptr);
  // Nothing closes the form here; the False alone has to end the loop and give mrCancel.
  Turn = [](TForm&) { return false; };
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_TRUE(Dialogs->Open().empty());
}

TEST_F(WindowDialogs, AFailingTurnLeavesNoDialogOpen) {
  TForm form(nullptr);
  // The return type is spelled out because a lambda that only throws would deduce void, which does
  // not convert to the bool that Turn needs. The form lives in this test, so an entry left in
  // Open() after the exception would soon point at a destroyed object.
  Turn = [](TForm&) -> bool { throw std::runtime_error("script step failed"); };
  EXPECT_THROW(form.ShowModal(), std::runtime_error);
  EXPECT_TRUE(Dialogs->Open().empty());
}

// The answer is used up by the first form. The second goes through the loop, where the default
// Turn closes it without a result, and that counts as mrCancel.
TEST_F(WindowDialogs, AnAnswerIsGivenToTheNextModalFormOnly) {
  int answered = 0;
  Dialogs->AnswerNextModal([&](TForm& Form) {
    ++answered;
    Form.SetModalResult(mrYes);
  });
  TForm first(nullptr);
  EXPECT_EQ(first.ShowModal(), mrYes);
  EXPECT_EQ(Turns, 0) << "answered before the loop";
  TForm second(nullptr);
  EXPECT_EQ(second.ShowModal(), mrCancel);
  EXPECT_EQ(answered, 1);
}

TEST_F(WindowDialogs, AMessageBoxWaitsForItsOKButton) {
  struct TCase {
    TMsgDlgType Type;
    const char* Caption;
  };
  // The caption is not passed in; it follows from the message type.
  for (const TCase& c : {TCase{TMsgDlgType::mtError, "Error"}, TCase{TMsgDlgType::mtInformation, "Information"}}) {
    SCOPED_TRACE(c.Caption);
    std::string shownText;
    Turn = [&](TForm& Box) {
      EXPECT_EQ(Box.Caption(), c.Caption);
      for (TFmxObject* child : Box.Children())
        if (auto* label = dynamic_cast<TLabel*>(child)) shownText = label->Text();
      // Return clicks the focused OK button.
      std::uint16_t key = vk::Return;
      char32_t keyChar = 0;
      Box.KeyDown(key, keyChar, {});
      return true;
    };
    EXPECT_EQ(Dialogs->MessageDialog("Error applying CSS: Invalid CSS class detected: foo", c.Type), mrOk);
    EXPECT_EQ(shownText, "Error applying CSS: Invalid CSS class detected: foo");
  }
}

TEST_F(WindowDialogs, TheOpenFilePromptAnswersWhatWasTyped) {
  struct TCase {
    const char* Typed;
    TModalResult Pressed;
    std::optional<std::string> Answer;
  };
  // Spaces around the name are trimmed, so "  /pics/photo.png " answers "/pics/photo.png". A name
  // of spaces only is empty after that and gives no answer even with OK, and Cancel discards
  // whatever was typed.
  const TCase cases[] = {
      {"  /pics/photo.png ", mrOk, "/pics/photo.png"},
      {"/pics/photo.png", mrCancel, std::nullopt},
      {"   ", mrOk, std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    Turn = [&](TForm& Prompt) {
      EXPECT_EQ(Prompt.Caption(), "Select Image File");
      auto* name = dynamic_cast<TEdit*>(Prompt.Focused());
      EXPECT_NE(name, nullptr) << "the name box has the focus";
      if (name != nullptr) name->SetText(c.Typed);
      ButtonWithResult(Prompt, c.Pressed)->Click();
      return true;
    };
    EXPECT_EQ(Dialogs->OpenFile("Select Image File", "Image Files|*.png;*.jpg|All Files (*.*)|*.*"), c.Answer);
  }
}

// Showing a menu works like showing a dialog: it appears as a form, takes its turns and leaves
// Open() again. A click or Return picks the item, while closing the form picks nothing.
TEST_F(WindowDialogs, AMenuRunsTheChosenItemOnceItIsClosed) {
  struct TCase {
    const char* Name;
    std::function<void(TForm&)> Act;
    int Clicks;
  };
  const TCase cases[] = {
      {"an item clicked", [](TForm& Menu) { ButtonWithResult(Menu, mrOk)->Click(); }, 1},
      {"Return on the first item", [](TForm& Menu) {
         std::uint16_t key = vk::Return;
         char32_t keyChar = 0;
         Menu.KeyDown(key, keyChar, {});
       }, 1},
      {"dismissed", [](TForm& Menu) { Menu.Close(); }, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPopupMenu menu(nullptr);
    auto* item = new TMenuItem(&menu);
    item->SetParent(&menu);
    item->SetText("Controls Layout");
    int clicks = 0;
    bool menuOpenWhenClicked = false;
    // The handler notes whether a dialog is still open at the moment it runs. The menu must be
    // gone by then, so that Topmost() is null and the item's own action does not run beneath an
    // open menu.
    item->SetOnClick([&](TObject*) {
      ++clicks;
      menuOpenWhenClicked = Dialogs->Topmost() != nullptr;
    });
    Turn = [&](TForm& Shown) {
      EXPECT_TRUE(Dialogs->IsMenu(Shown));
      EXPECT_EQ(Shown.Left(), 40);
      EXPECT_EQ(Shown.Top(), 60);
      c.Act(Shown);
      return true;
    };
    // Popup() comes first because it sets the place where ShowMenu() is expected to put the form,
    // 40 and 60.
    menu.Popup(40, 60);
    Dialogs->ShowMenu(menu);
    EXPECT_EQ(clicks, c.Clicks);
    EXPECT_FALSE(menuOpenWhenClicked);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_TRUE(Dialogs->Open().empty());
  }
}

} // namespace
} // namespace corvane::test
