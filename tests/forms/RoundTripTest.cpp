// Reading a form and writing it back gives text that reads back to the same tree, for
// every example form and every fixture, and writing that again gives the same text.

#include "FormTestSupport.h"

#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>

#include <algorithm>
#include <filesystem>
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

class RoundTrip : public FormTest {
protected:
  static void ExpectSameTreeAfterWriting(TComponent& Original, const std::string& Source) {
    const std::string written = WriteForm(Original);
    const std::unique_ptr<TComponent> reread = ReadForm(written, Source + " (written)");
    EXPECT_EQ(DumpTree(*reread), DumpTree(Original)) << written;
    EXPECT_EQ(WriteForm(*reread), written);
  }
};

TEST_F(RoundTrip, EveryFixture) {
  const auto forms = FormsIn(FormFixturesDir());
  ASSERT_GE(forms.size(), 4U) << "the round-trip fixtures are missing from " << FormFixturesDir();
  for (const auto& path : forms) {
    SCOPED_TRACE(path.string());
    const std::unique_ptr<TComponent> original = ReadFormFile(path);
    ExpectSameTreeAfterWriting(*original, path.filename().string());
  }
}

TEST_F(RoundTrip, EveryExampleForm) {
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
