// Deep files load without recursion; past the depth limit they are refused with a clear
// error instead of exhausting the stack.

#include "FormTestSupport.h"
#include "TestClasses.h"

#include <corvane/platform/FmxObject.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>

#include <fmt/format.h>

namespace corvane::testing {
namespace {

using Nesting = FormTest;

// A form whose widgets are nested Levels deep under it (the form is level 1).
std::string DeepForm(int Levels) {
  std::string text = "object F: TForm\n";
  // The form is one of the Levels objects, so the loop adds Levels - 1 widgets: DeepForm(3) gives
  // F, W1, W2 and three ends. Each header takes one line and starts in column 1, which the
  // expected error position below relies on.
  for (int i = 1; i < Levels; ++i) text += fmt::format("object W{}: TTestWidget\n", i);
  for (int i = 0; i < Levels; ++i) text += "end\n";
  return text;
}

int Depth(const TFmxObject& Root) {
  int depth = 1;
  // Follows the first child only, which is enough for the single chain that DeepForm builds.
  for (const TFmxObject* node = &Root; node->ChildrenCount() > 0; node = node->Children()[0]) ++depth;
  return depth;
}

TEST_F(Nesting, TwoThousandLevelsLoadAndWriteBack) {
  TFormReadOptions options;
  options.MaxDepth = 2000;
  // Reading the written text back needs the same options, since the limit applies to each read on
  // its own.
  const std::unique_ptr<TComponent> form = ReadForm(DeepForm(2000), "deep.fmx", options);
  EXPECT_EQ(Depth(dynamic_cast<TFmxObject&>(*form)), 2000);
  const std::unique_ptr<TComponent> reread = ReadForm(WriteForm(*form), "deep-written.fmx", options);
  EXPECT_EQ(Depth(dynamic_cast<TFmxObject&>(*reread)), 2000);
}

TEST_F(Nesting, TheDeepestAcceptedFormLoadsAndFrees) {
  const int limit = TFormReadOptions{}.MaxDepth;
  const std::unique_ptr<TComponent> form = ReadForm(DeepForm(limit), "deep.fmx");
  EXPECT_EQ(Depth(dynamic_cast<TFmxObject&>(*form)), limit);
}

TEST_F(Nesting, DeeperFormsAreRefusedAtTheFirstObjectPastTheLimit) {
  const int limit = TFormReadOptions{}.MaxDepth;
  try {
    ReadForm(DeepForm(limit + 1000), "deep.fmx");
    FAIL() << "a form deeper than the limit loaded";
  } catch (const EFormError& e) {
    EXPECT_EQ(std::string(e.what()),
              fmt::format("deep.fmx:{}:1: objects are nested more than {} levels deep", limit + 1, limit));
  }
}

TEST_F(Nesting, TheLimitIsAnOption) {
  TFormReadOptions options;
  options.MaxDepth = 3;
  // The limit is inclusive: three levels pass with MaxDepth 3, four do not.
  EXPECT_NO_THROW(ReadForm(DeepForm(3), "deep.fmx", options));
  EXPECT_THROW(ReadForm(DeepForm(4), "deep.fmx", options), EFormError);
}

} // namespace
} // namespace corvane::testing
