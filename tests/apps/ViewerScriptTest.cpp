// Reading the viewer's script: the class-edit step takes a control's name and, in double
// quotes, the classes to type; a step it cannot read is misuse, named in the message.

#include "HostErrors.h"
#include "ViewerScript.h"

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
    std::optional<std::string> Classes;
  };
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
  for (const char* script : {"edit", "edit FirstName col-6", "edit FirstName \"col-6", "edit FirstName \""}) {
    SCOPED_TRACE(script);
    try {
      ParseViewerScript(script);
      ADD_FAILURE() << "accepted";
    } catch (const EMisuse& misuse) {
      EXPECT_NE(std::string(misuse.what()).find(script), std::string::npos) << misuse.what();
    }
  }
}

TEST(ViewerScript, TheEditorsKeysAreReadAsKeys) {
  const auto steps = ParseViewerScript("key f3; key Return; key escape");
  ASSERT_EQ(steps.size(), 3U);
  EXPECT_EQ(steps[0].Text, "F3");
  EXPECT_EQ(steps[1].Text, "RETURN");
  EXPECT_EQ(steps[2].Text, "ESCAPE");
}

} // namespace
} // namespace corvane::test
