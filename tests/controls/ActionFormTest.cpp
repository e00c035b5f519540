// Forms with actions: actions are stored inside their action list, buttons name them, and a
// button whose action switches tabs follows the tab control from the moment the form is
// loaded, whichever order the file lists things in.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/Actions.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/TabControl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane::testing {
namespace {

// The first indent is two spaces, so the block slots in as a child of the root object. ShowIntro
// and ShowDetails name tabs that are declared in the other block, so with this block first those
// names point to objects the reader has not reached yet.
constexpr const char* ActionList = R"(  object Actions: TActionList
    object ShowIntro: TChangeTabAction
      Category = 'Tabs'
      Tab = Intro
    end
    object ShowDetails: TChangeTabAction
      Category = 'Tabs'
      Tab = Details
    end
    object Save: TAction
      Caption = 'Save'
      Hint = 'Saves the order'
    end
  end
)";

// TabIndex comes before the two tab items, so index 1 (Details) is read while the control is still
// empty. The stored tab decides which of the two tab buttons starts disabled.
constexpr const char* TabsAndButtons = R"(  object Pages: TTabControl
    TabIndex = 1
    object Intro: TTabItem
      Text = 'Intro'
    end
    object Details: TTabItem
      Text = 'Details'
    end
  end
  object IntroButton: TCorvaneAdvancedButton
    Action = ShowIntro
  end
  object DetailsButton: TCorvaneAdvancedButton
    Action = ShowDetails
  end
  object SaveButton: TCorvaneAdvancedButton
    Action = Save
  end
)";

// Either order leaves some names pointing forward: with the list first, the Tab values do, and
// with it last, the Action values of the buttons do.
std::string Form(bool ActionListFirst) {
  const std::string body = ActionListFirst ? std::string(ActionList) + TabsAndButtons
                                           : std::string(TabsAndButtons) + ActionList;
  return "object Root: TForm\n" + body + "end\n";
}

// A component of the wrong type is reported as missing too, because the cast gives null in both
// cases. Throwing ends the test before a null is dereferenced.
template <class T>
T& Find(TComponent& Root, const char* Name) {
  auto* found = dynamic_cast<T*>(Root.FindComponent(Name));
  if (found == nullptr) throw Exception(std::string("missing ") + Name);
  return *found;
}

TEST(ActionForm, LoadedButtonsFollowTheirActionsInEitherOrderOfTheFile) {
  for (bool actionListFirst : {true, false}) {
    SCOPED_TRACE(actionListFirst ? "action list first" : "action list last");
    const auto root = ReadForm(Form(actionListFirst), "actions.fmx");
    auto& list = Find<TActionList>(*root, "Actions");
    // An assertion, because the lines below index the list up to 2.
    ASSERT_EQ(list.ActionCount(), 3);
    EXPECT_EQ(list.Actions(0), &Find<TChangeTabAction>(*root, "ShowIntro"));
    EXPECT_EQ(list.Actions(2)->ActionList(), &list);
    EXPECT_EQ(list.Actions(0)->Category(), "Tabs");

    auto& pages = Find<TTabControl>(*root, "Pages");
    auto& intro = Find<TCorvaneAdvancedButton>(*root, "IntroButton");
    auto& details = Find<TCorvaneAdvancedButton>(*root, "DetailsButton");
    auto& save = Find<TCorvaneAdvancedButton>(*root, "SaveButton");
    EXPECT_EQ(pages.TabIndex(), 1) << "the stored tab, named before the tabs themselves";
    EXPECT_EQ(intro.LinkedTabControl(), &pages);
    EXPECT_EQ(details.LinkedTabControl(), &pages);
    EXPECT_TRUE(intro.Enabled());
    EXPECT_FALSE(details.Enabled()) << "its tab is the one shown";
    EXPECT_EQ(save.Text(), "Save");
    EXPECT_EQ(save.Hint(), "Saves the order");
    // Save is a plain TAction with no tab, so its button has nothing to follow.
    EXPECT_EQ(save.LinkedTabControl(), nullptr);

    // Showing Intro swaps the two buttons without touching either of them: a tab button is enabled
    // only while its own tab is hidden.
    pages.SetTabIndex(0);
    EXPECT_FALSE(intro.Enabled());
    EXPECT_TRUE(details.Enabled());
  }
}

TEST(ActionForm, ActionsAreWrittenInsideTheirListAndReadBackTheSame) {
  const std::string written = WriteForm(*ReadForm(Form(false), "actions.fmx"));
  // The deeper indent of the second line proves the nesting.
  EXPECT_NE(written.find("  object Actions: TActionList\n    object ShowIntro: TChangeTabAction\n"), std::string::npos)
      << written;
  // A line break and exactly two spaces match only a direct child of the root, so the nested
  // action is not found by this search.
  EXPECT_EQ(written.find("\n  object ShowIntro"), std::string::npos) << "not again at the top level\n" << written;
  EXPECT_EQ(WriteForm(*ReadForm(written, "written.fmx")), written);
}

TEST(ActionForm, AnActionNestedOutsideAListBelongsToNone) {
  const auto root = ReadForm("object Root: TForm\n"
                             "  object Pages: TTabControl\n"
                             "    object Stray: TAction\n"
                             "      Caption = 'Stray'\n"
                             "    end\n"
                             "  end\n"
                             "end\n",
                             "stray.fmx");
  // The action is still found by name from the root, although its parent in the file is a tab
  // control.
  EXPECT_EQ(Find<TAction>(*root, "Stray").ActionList(), nullptr);
  EXPECT_NE(WriteForm(*root).find("\n  object Stray: TAction\n"), std::string::npos) << "written at the top level";
}

} // namespace
} // namespace corvane::testing
