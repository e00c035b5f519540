// The advanced button in form files: what loading does with stored values, what writing
// leaves out, and bad input from files and setters (each either refused with its position
// or taken without harm: no crash, no hang, no NaN geometry).

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/testing.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace corvane::testing {
namespace {

std::string FormWithButton(const std::string& Properties) {
  return "object Root: TForm\n  object Save: TCorvaneAdvancedButton\n" + Properties + "  end\nend\n";
}

TCorvaneAdvancedButton& ButtonOf(TComponent& Root) {
  auto* button = dynamic_cast<TCorvaneAdvancedButton*>(Root.FindComponent("Save"));
  if (button == nullptr) throw Exception("no button in the form");
  return *button;
}

TEST(AdvancedButtonForm, LoadingLetsTheSizeTableWinAndSyncsTheBadge) {
  // Nothing refers to this object again; it works by being alive, so it has to be declared before
  // the form is read and measured.
  TFixedTextMetrics metrics;
  auto root = ReadForm(FormWithButton("    ButtonStyle = bsSuccess\n"
                                      "    ButtonSize = bsLarge\n"
                                      "    Text = 'Save'\n"
                                      "    Font.Size = 30\n"
                                      "    Padding.Left = 1\n"
                                      "    BadgeSettings.Text = '5'\n"
                                      "    CorvaneCSS.CSSClasses = 'col-6 m-1'\n"),
                       "button.fmx");
  TCorvaneAdvancedButton& button = ButtonOf(*root);
  // The classes from the file stay in front, and those for the style and the size are appended to
  // them.
  EXPECT_EQ(button.CorvaneCSS().CSSClasses(), "col-6 m-1 btn btn-success btn-lg");
  // The file stores a font size of 30 and a left padding of 1, yet bsLarge sets both to 16 and the
  // height to 48, wherever the lines stand in the file.
  EXPECT_EQ(button.Font().Size(), 16);
  EXPECT_EQ(button.Padding().Left(), 16);
  EXPECT_EQ(button.Height(), 48);
  EXPECT_EQ(button.Text(), "Save");
  // The file sets only the badge's text, and that is enough for the button to have a visible
  // badge.
  ASSERT_NE(button.Badge(), nullptr);
  EXPECT_TRUE(button.Badge()->Visible());
  EXPECT_EQ(button.Badge()->Text(), "5");
}

// The badge floats at the button's top right corner (moved by its offsets) wherever the layout puts the button
// and whatever width it gives it: loaded into a container, and after the container's width
// changes in either direction.
TEST(AdvancedButtonForm, TheBadgeStaysOnTheCornerOfAButtonTheLayoutResizes) {
  TFixedTextMetrics metrics;
  auto root = ReadForm("object Root: TForm\n  ClientWidth = 1000\n  ClientHeight = 600\n"
                       "  object Row: TCorvaneLayout\n    Size.Width = 1000\n    Size.Height = 200\n"
                       "    object Save: TCorvaneAdvancedButton\n      Text = 'Book'\n"
                       "      BadgeSettings.Text = '2'\n      CorvaneCSS.CSSClasses = 'col-12 col-md-4 m-1'\n"
                       "    end\n  end\nend\n",
                       "badge.fmx");
  TCorvaneAdvancedButton& button = ButtonOf(*root);
  ASSERT_NE(button.Badge(), nullptr);
  auto* row = dynamic_cast<TControl*>(root->FindComponent("Row"));
  ASSERT_NE(row, nullptr);
  // The first width equals the loaded one, so that pass checks the placement left by loading. The
  // others shrink, grow and shrink the row. With col-12 beside col-md-4 the button's share of the
  // row can change as well, not just its size in proportion.
  for (const float width : {1000.0F, 700.0F, 1200.0F, 500.0F}) {
    SCOPED_TRACE(width);
    row->SetWidth(width);
    const TCorvaneBadge& badge = *button.Badge();
    // With no offset the right edges of badge and button meet: a badge 20 wide on a button 300
    // wide starts at 280, and an offset of 5 would move it to 285.
    EXPECT_NEAR(badge.Position().X(), button.Width() - badge.Width() + badge.OffsetX(), 0.5F);
    EXPECT_NEAR(badge.Position().Y(), badge.OffsetY(), 0.5F);
  }
}

TEST(AdvancedButtonForm, WritingLeavesOutDefaultsAndTheButtonsOwnChildren) {
  TForm root(nullptr);
  root.SetName("Root");
  // The form is the owner as well as the parent, so the test does not delete the button.
  auto* button = new TCorvaneAdvancedButton(&root);
  button->SetName("Save");
  button->SetParent(&root);
  // A pulsating badge with text gives the button children of its own, which the writer must keep
  // out of the text.
  button->BadgeSettings().SetPulsateEnabled(true);
  button->BadgeSettings().SetText("2");
  const std::string text = WriteForm(root);
  // These are searched as plain substrings of the whole text, so a short name covers longer ones
  // too: Selected also rules out IsSelected and GroupSelectedColour. A property whose name
  // contains one of these words would fail here if it were written.
  for (const char* absent : {"TCorvaneBadge", "TGlowEffect", "TFloatAnimation", "ButtonStyle", "ButtonSize",
                             "ShowFocusRing", "HoverEffect", "MaintainIntrinsicHeight", "KeepGroupTogether",
                             "Selected", "BadgeSettings.OffsetX", "LayoutIndex", "StyleController", "Action"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;
  // Several of these were never set by the test, such as the caption 'Button' and the corner
  // radius of 6. They are values the button starts with that are written all the same.
  for (const char* present : {"Text = 'Button'", "DisabledOpacity = 0.5", "CornerRadius = 6", "RadiusX = 6",
                              "MinimumHeight = 40", "ButtonLayout = blTextOnly", "BadgeSettings.Text = '2'",
                              "BadgeSettings.PulsateEnabled = True", "CorvaneCSS.CSSClasses = 'btn btn-primary'"})
    EXPECT_NE(text.find(present), std::string::npos) << present << " missing in\n" << text;
  // The text has been taken already, so this does not affect the comparison below.
  button->BadgeSettings().SetPulsateEnabled(false);

  auto again = ReadForm(text, "written.fmx");
  EXPECT_EQ(WriteForm(*again), text) << "a written form reads back to the same form";
}

// A file may mark several members of one group selected, in either order of the two
// properties; the group loads with the last of them selected.
TEST(AdvancedButtonForm, AGroupWithSeveralSelectedMembersLoadsWithTheLastOne) {
  for (const char* properties : {"    GroupName = 'choice'\n    IsSelected = True\n",
                                 "    IsSelected = True\n    GroupName = 'choice'\n"}) {
    SCOPED_TRACE(properties);
    std::string text = "object Root: TForm\n";
    for (const char* name : {"A", "B", "C"})
      text += std::string("  object ") + name + ": TCorvaneAdvancedButton\n" + properties + "  end\n";
    text += "  object Plain: TCorvaneAdvancedButton\n    IsSelected = True\n  end\nend\n";
    auto root = ReadForm(text, "selected.fmx");
    // Collecting the names in a fixed order lets one comparison show both who is selected and who
    // is not.
    std::string selected;
    for (const char* name : {"A", "B", "C", "Plain"})
      if (dynamic_cast<TCorvaneAdvancedButton&>(*root->FindComponent(name)).IsSelected()) selected += name;
    EXPECT_EQ(selected, "CPlain") << "a button outside the group keeps its own selection";
  }
}

// Registers a handler with the application for the lifetime of the test.
class TRegisteredHandler {
public:
  // The handler is registered under name_ because Name has been moved from by the time the body
  // runs.
  TRegisteredHandler(std::string Name, TNotifyEvent Handler) : name_(std::move(Name)) {
    Application().EventHandlers().Register(name_, std::move(Handler));
  }
  // The application outlives the test, while the handler may capture the test's local variables by
  // reference. Without this it would stay registered and write to variables that are gone.
  ~TRegisteredHandler() { Application().EventHandlers().Unregister(name_); }
  // A copy would unregister the same name a second time.
  TRegisteredHandler(const TRegisteredHandler&) = delete;
  TRegisteredHandler& operator=(const TRegisteredHandler&) = delete;

private:
  std::string name_;
};

TEST(AdvancedButtonForm, OnClickIsBoundByNameToAHandlerTheApplicationRegistered) {
  // Declared before the registration, so it is destroyed after it: the handler never outlives the
  // variable it writes to.
  TObject* sender = nullptr;
  const TRegisteredHandler save("SaveClick", [&](TObject* Sender) { sender = Sender; });
  auto root = ReadForm(FormWithButton("    OnClick = SaveClick\n"), "events.fmx");
  TCorvaneAdvancedButton& button = ButtonOf(*root);
  button.Click();
  EXPECT_EQ(sender, &button);
  // The form stores the registered name, which is how the handler can be found again on the next
  // load.
  EXPECT_NE(WriteForm(*root).find("OnClick = SaveClick"), std::string::npos) << WriteForm(*root);
  button.SetOnClick([](TObject*) {}); // a handler the application never named is not written
  EXPECT_EQ(WriteForm(*root).find("OnClick"), std::string::npos);
}

TEST(AdvancedButtonForm, AnUnknownHandlerNameIsAnErrorAtItsPosition) {
  struct TCase {
    const char* Line;
    const char* MessagePart;
  };
  // The first value has the right form but no handler behind it. The second is a quoted string,
  // refused for its kind, so the message does not speak of registration.
  const TCase cases[] = {
      {"    OnClick = Nope\n", "no event handler named Nope is registered"},
      {"    OnClick = 'SaveClick'\n", "expects the name of an event handler"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    try {
      (void)ReadForm(FormWithButton(c.Line), "events.fmx");
      // Reached only when reading did not throw. An exception of another type is not caught here
      // and fails the test by itself.
      ADD_FAILURE() << "the form was read";
    } catch (const EFormError& e) {
      EXPECT_EQ(e.Line(), 3);
      EXPECT_NE(e.Message().find(c.MessagePart), std::string::npos) << e.what();
    }
  }
}

TEST(AdvancedButtonForm, BadValuesInAFileAreRefusedWithTheirPosition) {
  struct TCase {
    const char* Line;
    const char* MessagePart;
  };
  // One case for each way a value can be wrong: a number outside the enumeration, an unknown name
  // in three enumerations, an integer too big for 32 bits, an unknown class after a known one, and
  // a reference to a component the form does not hold.
  const TCase cases[] = {
      {"    ButtonStyle = 25\n", "ButtonStyle"},
      {"    ButtonStyle = bsPurple\n", "has no value bsPurple"},
      {"    ButtonSize = bsHuge\n", "has no value bsHuge"},
      {"    BadgeSettings.Position = bpNowhere\n", "has no value bpNowhere"},
      {"    BadgeSettings.PulsateCount = 99999999999\n", "out of range"},
      {"    CorvaneCSS.CSSClasses = 'btn badge-unknown'\n", "Invalid CSS class detected: badge-unknown"},
      {"    StyleController = Nobody\n", "does not exist"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    try {
      (void)ReadForm(FormWithButton(c.Line), "bad.fmx");
      ADD_FAILURE() << "the form was read";
    } catch (const EFormError& e) {
      // The name comes from the second argument of ReadForm; no file of that name has to exist.
      EXPECT_EQ(e.FileName(), "bad.fmx");
      EXPECT_EQ(e.Line(), 3);
      EXPECT_NE(e.Message().find(c.MessagePart), std::string::npos) << e.what();
    }
  }
}

// A file that already holds the button's final width sends no resize after loading; the
// manual height must follow the caption all the same. Written back and read again, the
// height stays.
TEST(AdvancedButtonForm, AManualSizeButtonLoadedAtItsWidthFollowsItsCaption) {
  TFixedTextMetrics metrics;
  // 120 wide with padding 12: 86 available; the caption is 133 wide and takes two lines
  // ("many words", "in a row") of 20.16.
  const std::string properties =
      "    ButtonSize = bsManual\n    Text = 'many words in a row'\n    Size.Width = 120\n    Size.Height = 40\n";
  auto root = ReadForm(FormWithButton(properties), "manual.fmx");
  // The sum is 62.32, well above the stored height of 40, so the test can tell a height worked out
  // from the caption from the one in the file.
  const float expected = 2 * 20.16F + 6 + 6 + 10;
  EXPECT_FLOAT_EQ(ButtonOf(*root).Height(), expected);
  // The second load starts from the height already worked out. It must arrive at the same value
  // and not add to it.
  auto again = ReadForm(WriteForm(*root), "again.fmx");
  EXPECT_FLOAT_EQ(ButtonOf(*again).Height(), expected);
}

TEST(AdvancedButtonForm, ExtremeNumbersInAFileLoadWithoutHarm) {
  TFixedTextMetrics metrics;
  // Where a number matters only in a certain state, the line sets that state too: the minimum
  // height goes with bsManual, the disabled opacity with a disabled button, and the badge offsets
  // with a badge text. Otherwise the bad number could be stored without being used.
  const char* lines[] = {
      "    MinimumHeight = NaN\n    ButtonSize = bsManual\n",
      "    MinimumHeight = -50\n    ButtonSize = bsManual\n",
      "    MinimumHeight = 1E9\n    ButtonSize = bsManual\n",
      "    CornerRadius = NaN\n",
      "    DisabledOpacity = -3\n    Enabled = False\n",
      "    BadgeSettings.OffsetX = NaN\n    BadgeSettings.OffsetY = 1E9\n    BadgeSettings.Text = '1'\n",
      "    TextOffset.Left = -1E9\n    TextOffset.Top = NaN\n",
      "    Size.Width = NaN\n    Size.Height = -5\n",
      "    Size.Width = 1E9\n",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    auto root = ReadForm(FormWithButton(line), "extreme.fmx");
    TCorvaneAdvancedButton& button = ButtonOf(*root);
    EXPECT_TRUE(std::isfinite(button.Width()));
    EXPECT_TRUE(std::isfinite(button.Height()));
    EXPECT_GE(button.Height(), 0);
    // The two opacity checks also catch NaN, since any comparison with NaN is false.
    EXPECT_GE(button.Opacity(), 0);
    EXPECT_LE(button.Opacity(), 1);
    // Nothing is expected of the recorded operations; the check is that painting returns.
    TRecordingCanvas canvas;
    button.PaintTo(canvas);
  }
}

TEST(AdvancedButtonForm, AHundredThousandCharacterCaptionNeitherCrashesNorHangs) {
  TFixedTextMetrics metrics;
  // Both captions have 100,000 characters but load the wrapping differently: this one can break
  // after every letter, the solid one has no space to break at.
  std::string words; // fifty thousand words
  for (int i = 0; i < 50'000; ++i) words += "a ";
  const std::string solid(100'000, 'x');
  // The cast gives both pointers the same type; without it the type of the braced list could not
  // be deduced, because only solid is const.
  for (const std::string* caption : {static_cast<const std::string*>(&words), &solid}) {
    TCorvaneAdvancedButton button(nullptr);
    // Manual size is chosen before the text, so setting the caption already has to work out a
    // height from it.
    button.SetButtonSize(TCorvaneButtonSize::bsManual);
    button.SetText(*caption);
    EXPECT_TRUE(std::isfinite(button.Height()));
    // 40 is the minimum height a new button starts with, so the caption may only make the button
    // taller.
    EXPECT_GE(button.Height(), 40);
    TRecordingCanvas canvas;
    button.PaintTo(canvas);
  }
}

TEST(AdvancedButtonForm, ExtremeNumbersThroughSettersLeaveFiniteGeometry) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Not a number, a small negative, and a huge value of either sign.
  const float values[] = {nan, -1, -1e9F, 1e9F};
  TControl host(nullptr);
  for (float value : values) {
    SCOPED_TRACE(value);
    auto* button = new TCorvaneAdvancedButton(&host);
    button->SetParent(&host);
    button->SetCornerRadius(value);
    button->SetRadiusY(value);
    button->SetDisabledOpacity(value);
    // Disabling comes after the opacity is set, so that the value under test reaches Opacity.
    button->SetEnabled(false);
    button->BadgeSettings().SetOffsetX(value);
    button->BadgeSettings().SetOffsetY(value);
    // The offsets are in place before the text, so a badge that appears with its text meets the
    // bad values at once.
    button->BadgeSettings().SetText("8");
    button->TextOffset().SetLeft(value);
    button->SetBounds(value, value, value, value);
    // The size becomes manual only after the bad bounds are set, so the height has to be worked
    // out from a width that was requested as NaN, negative or huge.
    button->SetButtonSize(TCorvaneButtonSize::bsManual);
    button->SetMinimumHeight(value);
    EXPECT_TRUE(std::isfinite(button->Height()));
    EXPECT_TRUE(std::isfinite(button->Width()));
    EXPECT_GE(button->Opacity(), 0);
    EXPECT_LE(button->Opacity(), 1);
    TRecordingCanvas canvas;
    button->PaintTo(canvas);
    // The button is deleted while the host is still its owner and parent. It has to detach itself,
    // or the host would free it again at the end.
    delete button;
  }
}

} // namespace
} // namespace corvane::testing
