/*
 * Turns a component tree into text that tests can compare, reads fixture files and resets the
 * shared test state before a form test runs. DumpTree starts DumpObject at the root; that prints a
 * header line, hands the properties to DumpProperties and then recurses into the children,
 * indenting two spaces a level.
 */
#include "FormTestSupport.h"

#include "TestClasses.h"

#include <corvane/platform/FormValueWriter.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>

#include <fstream>
#include <sstream>

namespace corvane::testing {

namespace {

void DumpProperties(std::string& Out, TObject& Holder, const TComponent& Root, const std::string& Prefix,
                    int Depth) {
  for (const TPropertyInfo* property : Holder.ClassInfo().Properties()) {
    if (property->NeverStored) continue;
    const TPropertyValue value = property->Get(Holder);
    if (property->Kind == TPropertyKind::Object) {
      // A sub-object gets no line of its own: its properties appear under dotted names such as
      // Settings.Inner.Left at the holder's depth, and a null one adds nothing.
      if (TObject* sub = std::get<TObject*>(value)) DumpProperties(Out, *sub, Root, Prefix + property->Name + ".", Depth);
      continue;
    }
    Out.append(static_cast<std::size_t>(Depth) * 2, ' ');
    Out += Prefix + property->Name + " = ";
    if (!AppendPropertyValue(Out, *property, value, Root, 0)) Out += "<unwritable>";
    Out += '\n';
  }
}

void DumpObject(std::string& Out, TComponent& Object, TComponent& Root, int Depth) {
  Out.append(static_cast<std::size_t>(Depth) * 2, ' ');
  Out += std::string(Object.ClassName()) + " " + Object.Name() + "\n";
  DumpProperties(Out, Object, Root, "", Depth + 1);
  Object.GetChildren([&](TComponent* Child) { DumpObject(Out, *Child, Root, Depth + 1); }, &Root);
}

} // namespace

std::string DumpTree(TComponent& Root) {
  std::string out;
  DumpObject(out, Root, Root, 0);
  return out;
}

std::string ReadTextFile(const std::filesystem::path& Path) {
  std::ifstream file(Path, std::ios::binary);
  EXPECT_TRUE(file.good()) << "cannot open " << Path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::filesystem::path FormFixturesDir() { return std::filesystem::path(CORVANE_FIXTURES_DIR) / "forms"; }

void FormTest::SetUp() {
  RegisterTestClasses();
  // The journal outlives a test, so entries from an earlier one would otherwise show up in this
  // one's comparison.
  Journal().clear();
}

} // namespace corvane::testing
