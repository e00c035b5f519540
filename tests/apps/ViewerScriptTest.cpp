// Reading the viewer's script: the class-edit step takes a control's name and, in double
// quotes, the classes to type; a step it cannot read is misuse, named in the message.

#include "HostErrors.h"
#include "ViewerScript.h"

#include <corvane/platform/Input.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvane::test {
namespace {

using host::EMisuse;
using host::ParseViewerScript;
using host::TScriptAction;

TEST(ViewerScript, EditStepNamesTheControlAndQuotesTheClasses) {
  struct TCase {
    const char* Script;
    const char* Name;
    // No value means that the step had no quoted part at all, while an empty string means that it
    // had empty quotes. The last two cases keep these apart.
    std::optional<std::string> Classes;
  };
  // Spaces around the words are dropped, but those inside the quotes are kept as typed.
  const TCase cases[] = {
      {"edit FirstName \"col-6 m-2\"", "FirstName", "col-6 m-2"},
      {"  EDIT   FirstName    \"  col-6  \"  ", "FirstName", "  col-6  "},
      {"edit FirstName \"\"", "FirstName", ""},
      {"edit FirstName", "FirstName", std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Script);
    const auto steps = ParseViewerScript(c.Script);
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].Action, TScriptAction::saEdit);
    EXPECT_EQ(steps[0].Text, c.Name);
    EXPECT_EQ(steps[0].Classes, c.Classes);
  }
}

TEST(ViewerScript, UnreadableEditStepsAreMisuse) {
  // In turn: no name, classes without quotes, quotes that are never closed, and a lone opening
  // quote, which must not be read as an empty class list.
  for (const char* script : {"edit", "edit FirstName col-6", "edit FirstName \"col-6", "edit FirstName \""}) {
    SCOPED_TRACE(script);
    try {
      ParseViewerScript(script);
      // Reached only when the parser returns without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const EMisuse& misuse) {
      // The message must quote the step as it was written, so the user can find it in a longer
      // script.
      EXPECT_NE(std::string(misuse.what()).find(script), std::string::npos) << misuse.what();
    }
  }
}

TEST(ViewerScript, KeysAreReadWithTheirModifiers) {
  struct TCase {
    const char* Script;
    std::uint16_t Key;
    TShiftState Shift;
  };
  // Key and modifier names are read in any case, and a letter gives its capital as the key code:
  // both "ctrl+c" and a capital C mean 'C', with Shift set only when it is named.
  const TCase cases[] = {
      {"key f3", vk::F3, {}},
      {"key Return", vk::Return, {}},
      {"key LEFT", vk::Left, {}},
      {"key SHIFT+HOME", vk::Home, {TShiftStateFlag::ssShift}},
      {"key ctrl+c", 'C', {TShiftStateFlag::ssCtrl}},
      {"key CTRL+SHIFT+Z", 'Z', {TShiftStateFlag::ssCtrl, TShiftStateFlag::ssShift}},
      {"key ALT+PAGEDOWN", vk::Next, {TShiftStateFlag::ssAlt}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Script);
    const auto steps = ParseViewerScript(c.Script);
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].Action, TScriptAction::saKey);
    EXPECT_EQ(steps[0].Key, c.Key);
    EXPECT_EQ(steps[0].Shift, c.Shift);
  }
}

TEST(ViewerScript, TypedTextIsQuotedAndMayHoldSemicolons) {
  // In this raw string the backslashes reach the parser, which has to turn \" into a plain quote.
  // The semicolon inside the quotes must not end the step: splitting there would break the second
  // step, and four steps are expected.
  const auto steps = ParseViewerScript(R"(type "Ada Lovelace"; type "a;b \"c\""; wheel 10 20 -3; close)");
  ASSERT_EQ(steps.size(), 4U);
  EXPECT_EQ(steps[0].Action, TScriptAction::saType);
  EXPECT_EQ(steps[0].Text, "Ada Lovelace");
  EXPECT_EQ(steps[1].Text, "a;b \"c\"");
  EXPECT_EQ(steps[2].Action, TScriptAction::saWheel);
  EXPECT_EQ(steps[2].A, 10);
  EXPECT_EQ(steps[2].B, 20);
  // The sign has to survive, as it carries the direction of the wheel.
  EXPECT_EQ(steps[2].Notches, -3);
  EXPECT_EQ(steps[3].Action, TScriptAction::saClose);
}

TEST(ViewerScript, UnreadableKeyTypeAndWheelStepsAreMisuse) {
  // These cover an unknown key, an unknown modifier, a modifier without a key, text without quotes
  // or with an open one, and a wheel step whose last number is absent or not a number.
  for (const char* script : {"key NOPE", "key HYPER+A", "key SHIFT+", "type Ada", "type \"Ada", "wheel 1 2", "wheel 1 2 x"}) {
    SCOPED_TRACE(script);
    EXPECT_THROW(ParseViewerScript(script), EMisuse);
  }
}

} // namespace
} // namespace corvane::test
