// A property left out of a form file keeps the value its constructor gives, so the writer
// must write every value that differs from that, even one equal to the registered stored
// default (a layout's GutterWidth of 0, where the constructor sets 30).

#include "FormTestSupport.h"

#include <corvane/layout/Layout.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/Properties.h>

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

using StoredDefaults = FormTest;

// The dotted paths of every property of Holder that a form file can set to a stored
// default: writable, of a value kind, with a default, written outside design mode.
void CollectSettablePaths(const TObject& Holder, const std::string& Prefix, std::vector<std::string>& Paths) {
  for (const TPropertyInfo* property : Holder.ClassInfo().Properties()) {
    const std::string path = Prefix + property->Name;
    if (property->Kind == TPropertyKind::Object) {
      if (const TObject* sub = std::get<TObject*>(property->Get(Holder))) CollectSettablePaths(*sub, path + ".", Paths);
      continue;
    }
    if (property->IsReadOnly() || property->NeverStored || property->Kind == TPropertyKind::Component) continue;
    if (std::holds_alternative<std::monostate>(property->Default)) continue;
    if (property->StoredWhen && !property->StoredWhen(Holder)) continue;
    Paths.push_back(path);
  }
}

// Sets one property of a fresh instance of Class to its stored default and reads the
// written form back; the property must come back with that value.
void ExpectStoredDefaultSurvives(const TClassInfo& Class, const std::string& Path) {
  SCOPED_TRACE(fmt::format("{}.{}", Class.Name(), Path));
  const std::unique_ptr<TComponent> original(Class.Create(nullptr));
  TObject* holder = nullptr;
  const TPropertyInfo* property = FindPropertyPath(*original, Path, holder);
  ASSERT_NE(property, nullptr);
  const TPropertyValue fresh = property->Get(*holder);
  property->Set(*holder, property->Default);
  const TPropertyValue set = property->Get(*holder);
  const std::string written = WriteForm(*original);
  const std::unique_ptr<TComponent> reread = ReadForm(written, "stored-defaults.fmx");
  EXPECT_EQ(GetPropertyValue(*reread, Path), set) << "constructed with a different value: "
                                                  << (fresh != set ? "yes" : "no") << "\n"
                                                  << written;
}

// Properties a control computes from others whenever it loads, so that a value set on its
// own is not meant to survive: each with the property that decides it.
struct TDerivedProperty {
  std::string_view Class;
  std::string_view Path;
  std::string_view DecidedBy;
};
constexpr TDerivedProperty DerivedProperties[] = {
    {"TCorvaneBadge", "XRadius", "BorderRadius and AutoRadius"},
    {"TCorvaneBadge", "YRadius", "BorderRadius and AutoRadius"},
    {"TCorvaneAdvancedButton", "CorvaneCSS.CSSClasses", "ButtonStyle and ButtonSize (its own style classes)"},
    {"TCorvaneAdvancedButton", "Font.Size", "ButtonSize"},
    {"TCorvaneAdvancedButton", "Size.PlatformDefault", "ButtonSize"},
};

bool IsDerived(std::string_view Class, std::string_view Path) {
  return std::any_of(std::begin(DerivedProperties), std::end(DerivedProperties),
                     [&](const TDerivedProperty& p) { return p.Class == Class && p.Path == Path; });
}

TEST_F(StoredDefaults, EveryRegisteredPropertySetToItsStoredDefaultReadsBackTheSame) {
  for (const TClassInfo* registered : ClassRegistry().Classes()) {
    const std::unique_ptr<TComponent> sample(registered->Create(nullptr));
    std::vector<std::string> paths;
    CollectSettablePaths(*sample, "", paths);
    for (const std::string& path : paths) {
      if (!IsDerived(registered->Name(), path)) ExpectStoredDefaultSurvives(*registered, path);
    }
  }
}

// The values a layout's constructor gives where its registration stores 0.
TEST_F(StoredDefaults, LayoutSpacingSetToZeroIsWrittenAndReadBack) {
  TCorvaneLayout layout(nullptr);
  layout.SetName("Page");
  layout.SetGutterWidth(0);
  layout.SetRowSpacing(0);
  layout.SetSpacingUnit(0);
  layout.SetDefaultControlHeight(0);
  const std::unique_ptr<TComponent> reread = ReadForm(WriteForm(layout), "page.fmx");
  for (const char* path : {"GutterWidth", "RowSpacing", "SpacingUnit", "DefaultControlHeight"})
    EXPECT_EQ(GetPropertyValue(*reread, path), TPropertyValue(0.0)) << path;
}

} // namespace
} // namespace corvane::testing
