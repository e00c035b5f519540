// Loading follows the component model's loader; values of every kind arrive intact.

#include "FormTestSupport.h"
#include "TestClasses.h"

#include <corvane/platform/Animation.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/Timer.h>

namespace corvane::testing {
namespace {

using Reader = FormTest;

// P holds C and has Q as a sibling, so the journal can show both how a child is handled inside its
// parent and what follows once that parent is closed.
constexpr std::string_view kTwoLevels = R"(object F: TForm
  object P: TTestWidget
    Caption = 'p'
    object C: TTestWidget
      Caption = 'c'
    end
  end
  object Q: TTestWidget
    Caption = 'q'
  end
end
)";

template <class T>
T& Find(TComponent& Root, std::string_view Name) {
  // A component of another type fails the cast and is reported just like a missing one. Throwing
  // ends the test at once, since a reference cannot stand for "not found".
  auto* found = dynamic_cast<T*>(Root.FindComponent(Name));
  if (found == nullptr) throw std::runtime_error("no " + std::string(Name));
  return *found;
}

TEST_F(Reader, FollowsTheLoadingProtocol) {
  struct Case {
    bool designing;
    std::vector<std::string> journal;
  };
  // C joins P before its own Caption is set, but already has its name by then. The Loaded calls
  // wait for the end of the file and run in creation order, P, C, Q, when reading is over but
  // loading still holds. F is no TTestWidget, so adding P or Q to it leaves no entry.
  const Case cases[] = {
      {false,
       {"Caption P [loading reading]", "Add C to P [loading reading]", "Caption C [loading reading]",
        "Caption Q [loading reading]", "Loaded P [loading]", "Loaded C [loading]", "Loaded Q [loading]"}},
      {true,
       {"Caption P [loading reading designing]", "Add C to P [loading reading designing]",
        "Caption C [loading reading designing]", "Caption Q [loading reading designing]",
        "Loaded P [loading designing]", "Loaded C [loading designing]", "Loaded Q [loading designing]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.designing ? "design mode" : "run time");
    // SetUp runs once for the whole test, so the second pass would otherwise still hold the
    // entries of the first.
    Journal().clear();
    TFormReadOptions options;
    options.Designing = c.designing;
    const std::unique_ptr<TComponent> form = ReadForm(kTwoLevels, "two.fmx", options);
    EXPECT_EQ(Journal(), c.journal);
    for (TComponent* component : form->Components()) {
      // Loading and reading must both be gone once ReadForm returns; designing is the one flag
      // that stays.
      EXPECT_EQ(DescribeState(*component), c.designing ? "designing" : "") << component->Name();
      // Ownership does not follow nesting: C has P as its parent, yet the form owns it.
      EXPECT_EQ(component->Owner(), form.get());
    }
    EXPECT_EQ(DescribeState(*form), c.designing ? "designing" : "");
  }
}

TEST_F(Reader, BuildsTheTreeInFileOrder) {
  const std::unique_ptr<TComponent> root = ReadFormFile(FormFixturesDir() / "nested.fmx");
  auto& form = dynamic_cast<TForm&>(*root);
  EXPECT_EQ(form.Name(), "NestedForm");
  auto& outer = Find<TTestWidget>(form, "Outer");
  // Theme1 and Tick appear in the component list further down but are not children of the form, so
  // Outer is the only one counted here.
  ASSERT_EQ(form.ChildrenCount(), 1);
  EXPECT_EQ(form.Children()[0], &outer);
  ASSERT_EQ(outer.ChildrenCount(), 3);
  EXPECT_EQ(outer.Children()[0]->Name(), "Inner1");
  // An object without a name is kept with an empty one, so it is reached by position instead of
  // through Find.
  EXPECT_EQ(outer.Children()[1]->Name(), "");
  EXPECT_EQ(dynamic_cast<TTestWidget&>(*outer.Children()[1]).Caption(), "unnamed");
  EXPECT_EQ(outer.Children()[2]->Name(), "Inner2");
  EXPECT_EQ(Find<TTimer>(form, "Tick").Interval(), 250);
  EXPECT_FALSE(Find<TTimer>(form, "Tick").Enabled());
  // Components in creation order, whatever their parents.
  std::vector<std::string> names;
  // Deepest is a TTestButton, whose constructor creates a badge. The button owns that badge, not
  // the form, so it must not appear in this list; the one empty name belongs to the unnamed
  // widget.
  for (TComponent* c : form.Components()) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Outer", "Inner1", "Deepest", "", "Inner2", "Theme1", "Tick"}));
}

TEST_F(Reader, ResolvesReferencesAfterTheWholeFile) {
  const std::unique_ptr<TComponent> form = ReadFormFile(FormFixturesDir() / "nested.fmx");
  auto& outer = Find<TTestWidget>(*form, "Outer");
  auto& deepest = Find<TTestButton>(*form, "Deepest");
  EXPECT_EQ(outer.Buddy(), &Find<TTestWidget>(*form, "Inner2")); // written before Inner2 exists
  EXPECT_EQ(deepest.Buddy(), &outer);
  EXPECT_EQ(deepest.Theme(), &Find<TTestTheme>(*form, "Theme1")); // Form.Name spelling
}

TEST_F(Reader, ReadsEveryKindOfValue) {
  const std::unique_ptr<TComponent> form = ReadFormFile(FormFixturesDir() / "all-kinds.fmx");
  auto& w = Find<TTestWidget>(*form, "Widget1");
  EXPECT_EQ(dynamic_cast<TForm&>(*form).Caption(), "Every kind of value");
  EXPECT_EQ(dynamic_cast<TForm&>(*form).ClientWidth(), 800);
  EXPECT_EQ(w.Caption(), "Hello");
  EXPECT_EQ(w.Count(), 255);
  // Ratio is a float, so the text has to give exactly the float nearest to 0.1, whereas Precise
  // below needs every digit of a double.
  EXPECT_EQ(w.Ratio(), 0.1f);
  EXPECT_EQ(w.Precise(), 3.141592653589793);
  EXPECT_EQ(w.Mood(), TTestMood::tmAngry);
  EXPECT_EQ(w.Flags(), (TTestFlags{TTestFlag::tfBold, TTestFlag::tfUnderline}));
  // The top bit is set, so this colour would not fit a signed 32-bit integer.
  EXPECT_EQ(w.Tint(), 0x80FF0000U);
  EXPECT_EQ(w.Theme(), &Find<TTestTheme>(*form, "Theme1"));
  EXPECT_EQ(w.Theme()->Accent(), 0xFF336699U);
  EXPECT_EQ(w.Data(), (std::vector<std::uint8_t>{0x00, 0x01, 0xFE, 0xFF}));
  EXPECT_EQ(w.Code(), "abc");
  EXPECT_EQ(w.Settings().Caption(), "inner");
  EXPECT_EQ(w.Settings().Level(), -7);
  EXPECT_EQ(w.Settings().Inner().Left(), 2.5f);
  EXPECT_EQ(w.Margins().Top(), 4.0f);
  EXPECT_EQ(w.Position().X(), 10.0f);
  EXPECT_EQ(w.Position().Y(), -20.25f);
  EXPECT_EQ(w.Align(), TAlignLayout::Top);
  EXPECT_EQ(w.Anchors(), (TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight}));
  EXPECT_FALSE(w.Visible());
}

TEST_F(Reader, DecodesStrings) {
  // Character codes have to come out as UTF-8. The two halves of a surrogate pair must merge into
  // one four-byte sequence, F0 9F 98 80, and not be encoded one by one.
  const std::unique_ptr<TComponent> form = ReadFormFile(FormFixturesDir() / "strings.fmx");
  EXPECT_EQ(dynamic_cast<TForm&>(*form).Caption(), "It's a #test");
  EXPECT_EQ(Find<TTestWidget>(*form, "Plain").Caption(), "line one\r\nline two\ttab");
  EXPECT_EQ(Find<TTestWidget>(*form, "Continued").Caption(),
            "A long text that goes on past the end of one line and is therefore continued on the next "
            "with a plus sign.");
  // #233 é, #$4E2D 中, #25991 文, a surrogate pair for U+1F600, ü, ß, €.
  EXPECT_EQ(Find<TTestWidget>(*form, "Unicode").Caption(),
            "caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80 gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
  EXPECT_EQ(Find<TTestWidget>(*form, "Empty").Settings().Caption(), "raw UTF-8: \xCE\x91\xCE\x92\xCE\x93");
}

TEST_F(Reader, AcceptsNamesAndKeywordsInAnyCase) {
  // Mixes the case of keywords, class names, property names and enumeration values. The theme is
  // named before T is declared, and the text ends without a line break after the last End.
  const std::unique_ptr<TComponent> form = ReadForm(R"(OBJECT F: tform
  Object W: ttestwidget
    visible = false
    MOOD = TMHAPPY
    theme = T
  END
  object T: TTestTheme
  end
End)",
                                                    "case.fmx");
  auto& w = Find<TTestWidget>(*form, "W");
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.Mood(), TTestMood::tmHappy);
  EXPECT_EQ(w.Theme(), &Find<TTestTheme>(*form, "T"));
}

TEST_F(Reader, NilClearsAReference) {
  // The word nil has to yield a null reference and not be looked up as the name of a component.
  const std::unique_ptr<TComponent> form = ReadForm("object F: TForm\n object W: TTestWidget\n Theme = nil\n end\nend",
                                                    "nil.fmx");
  EXPECT_EQ(Find<TTestWidget>(*form, "W").Theme(), nullptr);
}

TEST_F(Reader, LoadsTheFrameworkClasses) {
  // RegisterTestClasses adds only the three test classes, so the framework classes in this form
  // must already be in the registry.
  const std::unique_ptr<TComponent> form = ReadFormFile(FormFixturesDir() / "platform.fmx");
  auto& fade = Find<TFloatAnimation>(*form, "Fade");
  EXPECT_EQ(fade.Duration(), 0.5f);
  EXPECT_EQ(fade.PropertyName(), "Opacity");
  EXPECT_TRUE(fade.AutoReverse());
  EXPECT_EQ(dynamic_cast<TForm&>(*form).Padding().Left(), 8.0f);
}

} // namespace
} // namespace corvane::testing
