// The switch, the check box, the radio button and the progress bar and circle in form files:
// what a file gives is what the control shows once loaded — at rest, without raising its
// events — and what is written reads back to the same text.

#include <corvane/controls/CheckBox.h>
#include <corvane/controls/ProgressBar.h>
#include <corvane/controls/ProgressCircle.h>
#include <corvane/controls/RadioButton.h>
#include <corvane/controls/Switch.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/EventHandlers.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace corvane::testing {
namespace {

// Loads small forms from text, checks the controls, writes the form out and loads that text again.
// The parametrised test runs the same check on the first and the second form, then compares the
// two written texts. A separate test binds a counting handler from within the file to show that
// loading stays silent. Find connects the form to the checks: it throws when a name is missing or
// has another type, which fails the test instead of handing on a null pointer.
template <class C>
C& Find(TComponent& Root, const std::string& Name) {
  auto* control = dynamic_cast<C*>(Root.FindComponent(Name));
  if (control == nullptr) throw std::runtime_error("no " + Name);
  return *control;
}

// One row of the round trip. The parametrised test puts Body between the root form's first line
// and its end.
struct TFormCase {
  std::string Name;
  std::string Body; // the objects inside the root form
  // Runs twice, on two separate forms, so it has to look up its controls from the given root and
  // keep nothing from the first run.
  std::function<void(TComponent&)> Check;
  // Searched for as plain text in the whole written form. Empty means no search, since an empty
  // string is found in any text.
  std::string NotWritten; // a property the writer must leave out
};

const TFormCase FormCases[] = {
    {"switch",
     "  object WiFi: TCorvaneSwitch\n    IsChecked = True\n    Text = 'Wi-Fi'\n  end\n",
     [](TComponent& Root) {
       auto& toggle = Find<TCorvaneSwitch>(Root, "WiFi");
       EXPECT_TRUE(toggle.IsChecked());
       // Loading puts the thumb straight at the end of its way; a slide started here would leave
       // it short of 1 on the stopped clock.
       EXPECT_EQ(toggle.ThumbPosition(), 1) << "at rest on its side";
       EXPECT_FALSE(toggle.IsSliding());
       EXPECT_EQ(toggle.Text(), "Wi-Fi");
     },
     "ThumbPosition"},
    {"check box",
     "  object Muted: TCorvaneCheckBox\n    AllowGrayed = True\n    State = csGrayed\n    Text = 'Some'\n  end\n",
     [](TComponent& Root) {
       auto& box = Find<TCorvaneCheckBox>(Root, "Muted");
       // The grey state has no equivalent in IsChecked, which reads false for it. The writer
       // therefore has to store State, or grey would come back as unchecked.
       EXPECT_EQ(box.State(), TCorvaneCheckState::csGrayed);
       EXPECT_TRUE(box.AllowGrayed());
       EXPECT_FALSE(box.IsChecked());
     },
     "IsChecked"},
    {"radio group",
     "  object Light: TCorvaneRadioButton\n    GroupName = 'Theme'\n    IsChecked = True\n  end\n"
     "  object Dark: TCorvaneRadioButton\n    GroupName = 'Theme'\n    IsChecked = True\n  end\n",
     [](TComponent& Root) {
       // The file checks both buttons of one group, and loading the second unchecks the first.
       EXPECT_FALSE(Find<TCorvaneRadioButton>(Root, "Light").IsChecked()) << "the later check wins";
       EXPECT_TRUE(Find<TCorvaneRadioButton>(Root, "Dark").IsChecked());
       EXPECT_EQ(Find<TCorvaneRadioButton>(Root, "Dark").GroupName(), "Theme");
     },
     ""},
    {"progress bar",
     "  object Used: TCorvaneProgressBar\n    Max = 200\n    Value = 50\n    ShowText = True\n"
     "    TextFormat = '{value} of {max}'\n  end\n"
     "  object Syncing: TCorvaneProgressBar\n    Indeterminate = True\n  end\n",
     [](TComponent& Root) {
       auto& used = Find<TCorvaneProgressBar>(Root, "Used");
       EXPECT_EQ(used.DisplayText(), "50 of 200");
       // 50 of 200 is a quarter.
       EXPECT_DOUBLE_EQ(used.Fraction(), 0.25);
       EXPECT_TRUE(Find<TCorvaneProgressBar>(Root, "Syncing").IsSweeping()) << "runs once loaded";
     },
     "SweepPosition"},
    {"progress circle",
     "  object Backup: TCorvaneProgressCircle\n    Value = 68\n    ShowText = False\n  end\n",
     [](TComponent& Root) {
       auto& circle = Find<TCorvaneProgressCircle>(Root, "Backup");
       EXPECT_EQ(circle.Value(), 68);
       EXPECT_FALSE(circle.ShowText());
     },
     ""},
};

class SmallControlsForm : public ::testing::TestWithParam<TFormCase> {
protected:
  // Time stands still unless a test advances it, so a sweeping bar is the same at each look. As a
  // fixture member the clock outlives the forms in the test body.
  TScopedVirtualClock clock;
};

TEST_P(SmallControlsForm, ShowsWhatTheFileGivesAndWritesItBackAlike) {
  const TFormCase& c = GetParam();
  auto root = ReadForm("object Root: TForm\n" + c.Body + "end\n", "small.fmx");
  c.Check(*root);
  const std::string written = WriteForm(*root);
  if (!c.NotWritten.empty()) {
    EXPECT_EQ(written.find(c.NotWritten), std::string::npos) << written;
  }
  auto again = ReadForm(written, "again.fmx");
  c.Check(*again);
  // Compared with the first written text and not with the input, whose order and layout need not
  // be the writer's.
  EXPECT_EQ(WriteForm(*again), written);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SmallControlsForm, ::testing::ValuesIn(FormCases), [](const auto& Info) {
  std::string name = Info.param.Name;
  // Test names may not contain blanks, so "check box" becomes "checkbox". Names must still differ
  // once the blanks are gone.
  std::erase(name, ' ');
  return name;
});

// Loading sets the state a file gives; it is no change a handler should hear of, even one
// the file binds before it gives the state.
TEST(SmallControlsFormEvents, LoadingRaisesNoChangeEvents) {
  TScopedVirtualClock clock;
  int raised = 0;
  auto& handlers = Application().EventHandlers();
  // Registered before the form is read, because the file refers to the handler by name.
  handlers.Register("Counted", [&](TObject*) { ++raised; });
  auto root = ReadForm("object Root: TForm\n"
                       "  object WiFi: TCorvaneSwitch\n    OnSwitch = Counted\n    IsChecked = True\n  end\n"
                       "  object Mail: TCorvaneCheckBox\n    OnChange = Counted\n    State = csChecked\n  end\n"
                       "  object Dark: TCorvaneRadioButton\n    OnChange = Counted\n    IsChecked = True\n  end\n"
                       "  object Used: TCorvaneProgressBar\n    OnChange = Counted\n    Value = 40\n  end\n"
                       "end\n",
                       "events.fmx");
  EXPECT_EQ(raised, 0);
  // Shows that the binding took hold. Without this step the count of 0 would also pass if the
  // names had never been resolved.
  Find<TCorvaneSwitch>(*root, "WiFi").Toggle();
  EXPECT_EQ(raised, 1) << "a change after loading is heard";
  // The form goes first, so no control is still bound when the handler is removed. The registry
  // belongs to the application and would otherwise keep a handler that refers to a local counter.
  root.reset();
  handlers.Unregister("Counted");
}

} // namespace
} // namespace corvane::testing
