// Reading a form and writing it back gives text that reads back to the same tree, for
// every example form and every fixture, and writing that again gives the same text.

#include "FormTestSupport.h"

#include <corvane/platform/FormReader.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/EventHandlers.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/types/CorvaneCSS.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

std::vector<std::filesystem::path> FormsIn(const std::filesystem::path& Dir) {
  std::vector<std::filesystem::path> forms;
  if (std::filesystem::is_directory(Dir))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir))
      if (entry.is_regular_file() && entry.path().extension() == ".fmx") forms.push_back(entry.path());
  std::sort(forms.begin(), forms.end());
  return forms;
}

// Applications' forms name handlers this test does not have; it keeps the names as the
// host program does, so that they must come back unchanged.
class RoundTrip : public FormTest {
protected:
  void SetUp() override {
    FormTest::SetUp();
    ApplicationEventHandlers().SetUnknownHandlerNames(TUnknownHandlerNames::Keep);
  }
  void TearDown() override {
    ApplicationEventHandlers().SetUnknownHandlerNames(TUnknownHandlerNames::Refuse);
    FormTest::TearDown();
  }
  static void ExpectSameTreeAfterWriting(TComponent& Original, const std::string& Source) {
    const std::string written = WriteForm(Original);
    const std::unique_ptr<TComponent> reread = ReadForm(written, Source + " (written)");
    EXPECT_EQ(DumpTree(*reread), DumpTree(Original)) << written;
    EXPECT_EQ(WriteForm(*reread), written);
  }
};

// Every fixture form of every test area, but those that exist to be refused.
TEST_F(RoundTrip, EveryFixture) {
  const std::set<std::string> refused = {"mistakes.fmx", "syntax-error.fmx"};
  const auto forms = FormsIn(CORVANE_FIXTURES_DIR);
  ASSERT_GE(forms.size(), 30U) << "the fixtures are missing from " << CORVANE_FIXTURES_DIR;
  for (const auto& path : forms) {
    if (refused.contains(path.filename().string())) continue;
    SCOPED_TRACE(path.string());
    const std::unique_ptr<TComponent> original = ReadFormFile(path);
    ExpectSameTreeAfterWriting(*original, path.filename().string());
  }
}

// A child of a container whose class string is empty on purpose keeps it: read without
// it, the child would be given the container's default classes and move.
TEST_F(RoundTrip, AnEmptyClassStringInAContainerIsKept) {
  const auto classesOf = [](TComponent& Root, const char* Name) {
    return PublishedCSSOf(*dynamic_cast<TControl*>(Root.FindComponent(Name)))->CSSClasses();
  };
  const std::unique_ptr<TComponent> read = ReadFormFile(FormFixturesDir() / "empty-class.fmx");
  EXPECT_EQ(classesOf(*read, "Plain"), "");
  EXPECT_NE(classesOf(*read, "Given"), "") << "a child without classes gets the defaults";

  // Emptied in code after the container gave it its defaults.
  PublishedCSSOf(*dynamic_cast<TControl*>(read->FindComponent("Given")))->SetCSSClasses("");
  const std::string written = WriteForm(*read);
  const std::unique_ptr<TComponent> reread = ReadForm(written, "empty-class.fmx (written)");
  EXPECT_EQ(classesOf(*reread, "Plain"), "") << written;
  EXPECT_EQ(classesOf(*reread, "Given"), "") << written;
}

TEST_F(RoundTrip, EveryExampleForm) {
  UseRenderBackend(); // examples carry pictures, which only the drawing backend decodes
  const auto forms = FormsIn(std::filesystem::path(CORVANE_SOURCE_DIR) / "examples");
  ASSERT_FALSE(forms.empty()) << "no example forms under examples/";
  for (const auto& path : forms) {
    SCOPED_TRACE(path.string());
    const std::unique_ptr<TComponent> original = ReadFormFile(path);
    ExpectSameTreeAfterWriting(*original, path.filename().string());
  }
}

} // namespace
} // namespace corvane::testing
