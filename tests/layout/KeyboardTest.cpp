// The on-screen keyboard: a container that adjusts for it gives its host (a vertical scroll
// box, else the outermost container) a bottom margin as tall as the keyboard and scrolls the
// focused control into view; hiding the keyboard restores the margin.

#include "ModelTestSupport.h"

#include <corvane/platform/Application.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Messaging.h>
#include <corvane/platform/ScrollBox.h>

namespace corvane::testing {
namespace {

class Keyboard : public LayoutFixture {
protected:
  Keyboard() {
    Form = new TForm(Owner.get());
    Form->SetSize(800, 600);
    Form->SetTop(40); // screen coordinates are offset by the form's position
    Box = new TVertScrollBox(Owner.get());
    Box->SetBounds(0, 0, 800, 600);
    Box->SetParent(Form);
    Box->Margins().SetBottom(3);
    Layout->SetBounds(0, 0, 800, 2000);
    Layout->SetParent(Box);
    Layout->SetAdjustForVirtualKeyboard(true);
    Edit = AddItem("col-12", 40);
    Form->SetFocused(Edit);
    Application().SetActiveForm(Form);
  }
  ~Keyboard() override { Application().SetActiveForm(nullptr); }

  // The focused edit's bottom edge on the screen.
  [[nodiscard]] float EditScreenBottom() const { return Edit->AbsoluteRect().Bottom + 40; }
  static void SendKeyboard(bool Visible, float Top, float Height = 250) {
    Application().Messages().SendMessage(nullptr, TVKStateChangeMessage(Visible, TRectF{0, Top, 800, Top + Height}));
  }

  TForm* Form = nullptr;
  TVertScrollBox* Box = nullptr;
  TGridItem* Edit = nullptr;
};

TEST_F(Keyboard, KeyboardWellBelowTheFocusedControlChangesNothing) {
  SendKeyboard(true, EditScreenBottom() + 30);
  EXPECT_FLOAT_EQ(Box->Margins().Bottom(), 3);
  EXPECT_FLOAT_EQ(Box->ViewportPosition().Y, 0);
}

TEST_F(Keyboard, KeyboardTooCloseMovesTheHostAndHidingRestoresIt) {
  SendKeyboard(true, EditScreenBottom() + 10);
  EXPECT_FLOAT_EQ(Box->Margins().Bottom(), 250);
  EXPECT_FLOAT_EQ(Box->ViewportPosition().Y, 10);
  // A second message adjusts again but keeps the margin remembered first.
  SendKeyboard(true, EditScreenBottom() + 10, 300);
  EXPECT_FLOAT_EQ(Box->Margins().Bottom(), 300);
  SendKeyboard(false, 0);
  EXPECT_FLOAT_EQ(Box->Margins().Bottom(), 3);
}

TEST_F(Keyboard, IgnoredWhenNotAdjustingOrFocusIsElsewhere) {
  Layout->SetAdjustForVirtualKeyboard(false);
  SendKeyboard(true, 0);
  EXPECT_FLOAT_EQ(Box->Margins().Bottom(), 3);
  Layout->SetAdjustForVirtualKeyboard(true);
  auto* outside = new TGridItem(Owner.get());
  outside->SetParent(Form);
  Form->SetFocused(outside);
  SendKeyboard(true, 0);
  EXPECT_FLOAT_EQ(Box->Margins().Bottom(), 3);
}

TEST_F(Keyboard, WithoutScrollBoxTheOutermostContainerIsTheHost) {
  TCorvaneLayout* inner = NewLoadedLayout(*Owner, 800, 300, Layout);
  inner->CorvaneCSS().SetCSSClasses("col-12");
  inner->SetAdjustForVirtualKeyboard(true);
  TGridItem* field = AddItem("col-12", 40, inner);
  Form->SetFocused(field);
  Layout->SetParent(Form); // no scroll box above any more
  SendKeyboard(true, field->AbsoluteRect().Bottom + 40);
  // The outer container adjusts (and handles it); the inner one leaves it to it.
  EXPECT_FLOAT_EQ(Layout->Margins().Bottom(), 250);
  EXPECT_FLOAT_EQ(inner->Margins().Bottom(), 0);
}

TEST_F(Keyboard, HostDestroyedWhileAdjustedAndContainerGoneUnsubscribes) {
  const int subscribers = Application().Messages().SubscriberCount();
  SendKeyboard(true, EditScreenBottom());
  Layout->SetParent(Form);
  delete Box;
  SendKeyboard(false, 0); // the host is not reached
  delete Layout;
  Layout = nullptr;
  EXPECT_EQ(Application().Messages().SubscriberCount(), subscribers - 1);
}

} // namespace
} // namespace corvane::testing
