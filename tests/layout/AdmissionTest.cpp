// Admission of children: which controls a restricted container refuses, with which message,
// at run time and in the designer; designer objects are admitted and never managed; the
// designer-activity window and the breakpoint width preview.

#include "ModelTestSupport.h"

#include <corvane/controls/Badge.h>
#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/ControlData.h>
#include <corvane/platform/Button.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>

#include <string>

namespace corvane::testing {
namespace {

// Only the class name varies. The tests compare the complete message, so a change of wording in
// the library has to be repeated here.
std::string RefusalOf(const std::string& ClassName) {
  return "Component of type \"" + ClassName +
         "\" is not compatible with Corvane Layout. Only components with Corvane CSS support are allowed. "
         "Common Corvane components include: TCorvaneLabel, TCorvaneButton, TCorvaneEdit, TCorvaneProgressBar, "
         "etc. Set RestrictToCorvane to False to disable this restriction.";
}

// A designer's grab handle, recognised by its class name.
class TGrabHandle : public TControl {
  CORVANE_CLASS(TGrabHandle)
public:
  using TControl::TControl;
  // Called from the most derived destructor, where virtual calls still reach this class; by the
  // time a base destructor runs, the derived part is gone.
  ~TGrabHandle() override { BeforeDestruction(); }
};

// A subclass of a family control under a name of the application's own.
class TMyLabel : public TCorvaneLabel {
  CORVANE_CLASS(TMyLabel)
public:
  using TCorvaneLabel::TCorvaneLabel;
  ~TMyLabel() override { BeforeDestruction(); }
};

// The information is built on the first call and links to that of TControl. The registered name
// matters here, since it is what marks the class as a designer object.
const TClassInfo& TGrabHandle::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TGrabHandle>("TGrabHandle", &TControl::StaticClassInfo()).Build();
  return info;
}

// The parent is TCorvaneLabel, so the inherited properties are found through this link although
// the name is not one of the family's.
const TClassInfo& TMyLabel::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TMyLabel>("TMyLabel", &TCorvaneLabel::StaticClassInfo()).Build();
  return info;
}

// Adds nothing to the fixture, but gives these tests a suite name of their own.
class Admission : public LayoutFixture {};

TEST_F(Admission, PlainFrameworkControlIsRefusedAtRunTimeWithTheExactMessage) {
  auto* button = new TButton(Owner.get());
  try {
    button->SetParent(Layout);
    FAIL() << "a plain button was admitted";
  } catch (const Exception& error) {
    EXPECT_EQ(error.what(), RefusalOf("TButton"));
  }
  // A refusal must leave nothing half done: the button has no parent and the container no child.
  EXPECT_EQ(button->Parent(), nullptr);
  EXPECT_EQ(Layout->ChildrenCount(), 0);
}

TEST_F(Admission, InTheDesignerTheRefusalGoesToTheMessageBox) {
  // Has to be in place before the refusal, so that the message is recorded instead of shown.
  TScopedScriptedDialogs dialogs;
  Owner->SetDesigning(true);
  auto* button = new TButton(Owner.get());
  EXPECT_NO_THROW(button->SetParent(Layout));
  EXPECT_EQ(button->Parent(), nullptr);
  // An assertion rather than an expectation, because the next line reads the first message.
  ASSERT_EQ(dialogs->Messages.size(), 1U);
  EXPECT_EQ(dialogs->Messages[0].Text, RefusalOf("TButton"));
}

// All the controls go into the same restricted container one after another, so admitting one must
// not depend on the container being empty. What names the failing case.
TEST_F(Admission, WhoIsAdmitted) {
  struct TCase {
    const char* What;
    TControl* Control;
  };
  auto* badge = new TCorvaneBadge(Owner.get());
  const TCase cases[] = {
      {"a family control", new TCorvaneEdit(Owner.get())},
      {"a subclass through its CorvaneCSS property", new TMyLabel(Owner.get())},
      {"a plain rectangle", new TRectangle(Owner.get())},
      {"a badge without a target", badge},
      {"a nested container", new TCorvaneLayout(Owner.get())},
      {"a designer object", new TGrabHandle(Owner.get())},
  };
  for (const TCase& c : cases) {
    EXPECT_NO_THROW(c.Control->SetParent(Layout)) << c.What;
    EXPECT_EQ(c.Control->Parent(), Layout) << c.What;
  }
}

TEST_F(Admission, UnrestrictedContainerTakesAnything) {
  Layout->SetRestrictToCorvane(false);
  auto* button = new TButton(Owner.get());
  button->SetParent(Layout);
  EXPECT_EQ(button->Parent(), Layout);
}

// The ordinary item makes the count meaningful: two children are present, but only one is managed.
// An index of -1 means the handle has no place in the layout.
TEST_F(Admission, DesignerObjectsAreNeverManaged) {
  AddItem("col-6");
  auto* handle = new TGrabHandle(Owner.get());
  handle->SetParent(Layout);
  Layout->RefreshLayout();
  EXPECT_EQ(Layout->ValidControls().size(), 1U);
  EXPECT_EQ(GetControlLayoutIndex(handle), -1);
  // Hiding and showing it is not a change the container reacts to.
  Layout->TestVisibilityCheck();
  // The count is taken after a first visibility check, so changes still outstanding from the setup
  // are not blamed on hiding the handle.
  const auto passes = Layout->GridLayoutCount();
  handle->SetVisible(false);
  Layout->TestVisibilityCheck();
  EXPECT_EQ(Layout->GridLayoutCount(), passes);
}

TEST_F(Admission, DesignerObjectsByNameAndByOwner) {
  EXPECT_TRUE(TCorvaneLayout::IsDesignerObject(new TGrabHandle(Owner.get())));
  EXPECT_FALSE(TCorvaneLayout::IsDesignerObject(new TCorvaneEdit(Owner.get())));
  auto* handle = new TGrabHandle(Owner.get());
  EXPECT_TRUE(TCorvaneLayout::IsDesignerObject(new TButton(handle))); // owned by a designer object
}

// 1234 matches none of the preview widths, so a restored width cannot be mistaken for a preview.
// The width goes to 992, then 400, stays at 400 for the unknown name, and the empty name brings
// back 1234. Returning to 992 would mean that the second preview had overwritten the saved width.
TEST_F(Admission, BreakpointPreviewResizesTheFormAndRestoresItsFirstWidth) {
  auto* form = new TForm(Owner.get());
  form->SetWidth(1234);
  Layout->SetParent(form);
  Owner->SetDesigning(true);
  Layout->ApplyDesignModeBreakpointWidth("lg");
  EXPECT_EQ(form->Width(), 992);
  Layout->ApplyDesignModeBreakpointWidth("xs");
  EXPECT_EQ(form->Width(), 400);
  Layout->ApplyDesignModeBreakpointWidth("huge");
  EXPECT_EQ(form->Width(), 400);
  Layout->ApplyDesignModeBreakpointWidth("");
  EXPECT_EQ(form->Width(), 1234);
}

// The same arrangement without design mode, so the missing flag alone accounts for the unchanged
// width.
TEST_F(Admission, BreakpointPreviewDoesNothingAtRunTime) {
  auto* form = new TForm(Owner.get());
  form->SetWidth(1234);
  Layout->SetParent(form);
  Layout->ApplyDesignModeBreakpointWidth("md");
  EXPECT_EQ(form->Width(), 1234);
}

TEST_F(Admission, DesignerActivityWindowAndItsReset) {
  Owner->SetDesigning(true);
  // Time is moved by hand, so the result does not depend on how fast the test runs.
  Clock->Advance(2000);
  Layout->UpdateDesignerActivity();
  EXPECT_FALSE(Layout->IsDesignerActivelyResizing()); // only while its own Resize runs
  // The reset must leave none of the three layout flags set, as a leftover one could hold back
  // later passes.
  Layout->ResetDesignerProtection();
  EXPECT_FALSE(Layout->IsUpdatingLayout());
  EXPECT_FALSE(Layout->IsResizingLayout());
  EXPECT_FALSE(Layout->IsLayoutUpdatePending());
}

} // namespace
} // namespace corvane::testing
