// A form nested as deep as the reader allows goes through every walk of the program (reading,
// realigning, layout passes, the dumps, writing, freeing) without exhausting the stack: the
// program under test is built with AddressSanitizer, whose larger frames make any
// recursion that could overflow do so here first. One level more is refused while reading.

#include "ProgramRunner.h"

#include "../../apps/corvane/DumpFormat.h"
#include "../../apps/corvane/LayoutFacts.h"

#include <corvane/layout/Layout.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/testing/SmallStack.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace corvane::test {

namespace {

// A form (level 1) holding Levels - 1 nested containers, a label at the bottom. In turn:
// layout containers that grow with their content, panels in their grid, and plain layouts
// filling a panel, so that both layout passes and the framework's realigning recurse.
std::string DeepForm(int Levels) {
  std::string text = "object F: TForm\n  ClientWidth = 800\n  ClientHeight = 600\n";
  for (int level = 2; level <= Levels; ++level) {
    switch (level % 3) {
    case 2:
      text += fmt::format("object C{}: TCorvaneLayout\n  Align = Top\n  AutoHeight = True\n", level);
      break;
    case 0:
      text += fmt::format("object P{}: TCorvanePanel\n  CorvaneCSS.CSSClasses = 'col-12'\n", level);
      break;
    default:
      text += fmt::format("object L{}: TLayout\n  Align = Client\n", level);
      break;
    }
  }
  text += "object Deepest: TCorvaneLabel\n  Text = 'deep'\n  CorvaneCSS.CSSClasses = 'col-12'\nend\n";
  for (int level = 1; level <= Levels; ++level) text += "end\n";
  return text;
}

void WriteFile(const std::string& Path, const std::string& Text) {
  std::ofstream file(Path, std::ios::binary);
  file << Text;
}

template <class TJson>
int NestingOf(const TJson& Control) {
  int depth = 1;
  for (const TJson* node = &Control; !(*node)["children"].empty(); node = &(*node)["children"][0]) ++depth;
  return depth;
}

// The label is one level below the deepest container.
constexpr int ContainerLevels = TFormReadOptions{}.MaxDepth - 1;

TEST(DeepNesting, AtTheLimitEveryWalkFinishes) {
  TScratchDirectory scratch;
  WriteFile(scratch.File("deep.fmx"), DeepForm(ContainerLevels));
  const TProgramResult json = RunCorvane({"dump", scratch.File("deep.fmx"), "--width", "800"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  const nlohmann::json dump = nlohmann::json::parse(json.Out);
  EXPECT_EQ(NestingOf(dump["controls"][0]), ContainerLevels);

  const TProgramResult text = RunCorvane({"dump", scratch.File("deep.fmx"), "--width", "500", "--format", "text"});
  ASSERT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("Deepest TCorvaneLabel"), std::string::npos);

  const TProgramResult formatted = RunCorvane({"format", scratch.File("deep.fmx"), "-o", scratch.File("out.fmx")});
  ASSERT_EQ(formatted.Status, 0) << formatted.Err;
  EXPECT_EQ(RunCorvane({"format", scratch.File("out.fmx"), "--check"}).Status, 0);
}

// The dump's own walks (collecting the facts, both formats, the search by name, the check
// for owed passes and freeing the facts) on a form whose reader was allowed a thousand
// levels, on a stack too small for any of them to recurse per level.
TEST(DeepNesting, TheDumpWalksAFormNestedDeeperThanTheDefaultLimitOnASmallStack) {
  constexpr int Levels = 1'000;
  std::string text = "object F: TForm\n  ClientWidth = 800\n  ClientHeight = 600\n";
  for (int level = 1; level <= Levels; ++level)
    text += fmt::format("object C{}: TCorvaneLayout\n  CorvaneCSS.CSSClasses = 'col-12'\n", level);
  for (int level = 0; level <= Levels; ++level) text += "end\n";
  TFormReadOptions options;
  options.MaxDepth = Levels + 1;
  const std::unique_ptr<TComponent> root = ReadForm(text, "deep.fmx", options);
  const auto& form = dynamic_cast<const TForm&>(*root);
  std::string json;
  testing::RunOnSmallStack([&] {
    static_cast<void>(host::IsLayoutOwed(form)); // a walk over every level
    const TControl* deepest = host::FindControlByName(form, fmt::format("c{}", Levels));
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->Name(), fmt::format("C{}", Levels));

    const std::vector<host::TControlFacts> facts = host::CollectControlFacts(form);
    const host::TDumpHeader header{"F", 800, 600};
    const std::string dumped = host::DumpToText(header, facts);
    EXPECT_EQ(std::count(dumped.begin(), dumped.end(), '\n'), Levels + 1);
    EXPECT_NE(dumped.find(fmt::format("\n{}C{} TCorvaneLayout", std::string(2 * Levels, ' '), Levels)),
              std::string::npos);
    json = host::DumpToJsonText(header, facts);
  });
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
  EXPECT_EQ(parsed.dump(2), json) << "laid out as the JSON library lays it out";
  EXPECT_EQ(NestingOf(parsed["controls"][0]), Levels);
}

TEST(DeepNesting, DeeperFormsAreRefusedWhileReading) {
  TScratchDirectory scratch;
  const int limit = TFormReadOptions{}.MaxDepth;
  for (const int levels : {limit + 1, 20000}) {
    SCOPED_TRACE(levels);
    WriteFile(scratch.File("deeper.fmx"), DeepForm(levels));
    const TProgramResult result = RunCorvane({"dump", scratch.File("deeper.fmx"), "--width", "800"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_NE(result.Err.find(fmt::format("objects are nested more than {} levels deep", limit)), std::string::npos)
        << result.Err;
  }
}

} // namespace

} // namespace corvane::test
