// Queries by name on the property tables and the class registry.

#include "FormTestSupport.h"
#include "TestClasses.h"

#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>

namespace corvane::testing {
namespace {

using Properties = FormTest;

TEST_F(Properties, AnswerWhetherAClassPublishesAPropertyOfAKind) {
  TTestWidget widget(nullptr);
  struct Case {
    const char* name;
    TPropertyKind kind;
    bool published;
  };
  // Names match in any case. The last two rows fail for different reasons: Caption exists but is
  // no Integer, while Nothing does not exist at all. That is why the check without a kind expects
  // false for Nothing alone.
  for (const Case& c : std::initializer_list<Case>{{"Caption", TPropertyKind::String, true},
                                                   {"caption", TPropertyKind::String, true},
                                                   {"Theme", TPropertyKind::Component, true},
                                                   {"Settings", TPropertyKind::Object, true},
                                                   {"Align", TPropertyKind::Enumeration, true},
                                                   {"Anchors", TPropertyKind::Set, true},
                                                   {"Tint", TPropertyKind::Color, true},
                                                   {"Data", TPropertyKind::Binary, true},
                                                   {"Caption", TPropertyKind::Integer, false},
                                                   {"Nothing", TPropertyKind::String, false}}) {
    EXPECT_EQ(HasPublishedProperty(widget, c.name, c.kind), c.published) << c.name;
    EXPECT_EQ(HasPublishedProperty(widget, c.name), std::string_view(c.name) != "Nothing") << c.name;
  }
}

TEST_F(Properties, ReadAndWriteByDottedPath) {
  TTestWidget widget(nullptr);
  // Each dot steps into a sub-object, here Settings, then Inner, then the float Left. 2.5 has an
  // exact binary form, so the comparison needs no tolerance.
  SetPropertyValue(widget, "Settings.Inner.Left", 2.5);
  // An enumeration travels as its ordinal, so 2 has to arrive as tmAngry.
  SetPropertyValue(widget, "Mood", std::int64_t{2});
  SetPropertyValue(widget, "Margins.Top", std::int64_t{3}); // an integer is a fine float
  EXPECT_EQ(widget.Settings().Inner().Left(), 2.5f);
  EXPECT_EQ(widget.Mood(), TTestMood::tmAngry);
  EXPECT_EQ(std::get<double>(GetPropertyValue(widget, "margins.top")), 3.0);
  EXPECT_EQ(std::get<std::string>(GetPropertyValue(widget, "Designer")), "(Designer)");
  // The three refusals are an unknown last step in a path, a property registered as ReadOnly, and
  // an integer offered to a string. Only the widening from integer to float is accepted above.
  EXPECT_THROW(GetPropertyValue(widget, "Settings.Nothing"), Exception);
  EXPECT_THROW(SetPropertyValue(widget, "Designer", std::string("x")), Exception);
  EXPECT_THROW(SetPropertyValue(widget, "Caption", std::int64_t{1}), Exception);
}

TEST_F(Properties, ListInheritedPropertiesFirstAndOnce) {
  const auto& properties = TTestButton::StaticClassInfo().Properties();
  ASSERT_FALSE(properties.empty());
  // Neither TTestButton nor TTestWidget registers Name, so finding it in front shows that the
  // ancestors' properties precede their own.
  EXPECT_EQ(properties.front()->Name, "Name");
  // Starting j at i + 1 compares each pair once and never a property with itself.
  for (std::size_t i = 0; i < properties.size(); ++i)
    for (std::size_t j = i + 1; j < properties.size(); ++j) EXPECT_NE(properties[i]->Name, properties[j]->Name);
}

TEST_F(Properties, SuggestTheClosestName) {
  const TClassInfo& info = TTestWidget::StaticClassInfo();
  struct Case {
    const char* misspelt;
    const char* suggestion; // nullptr: nothing close enough
  };
  // The close misses are two swapped letters (Captoin) or one missing letter (Visble, Mod), and a
  // difference in case alone also finds the name.
  for (const Case& c : std::initializer_list<Case>{{"Captoin", "Caption"},
                                                   {"caption", "Caption"},
                                                   {"Visble", "Visible"},
                                                   {"Mod", "Mood"},
                                                   {"Xyz", nullptr},
                                                   {"Completely", nullptr}}) {
    const TPropertyInfo* found = info.FindClosestProperty(c.misspelt);
    // The streamed message is evaluated only when the check fails, which means found is not null,
    // so reading found->Name there is valid.
    if (c.suggestion == nullptr)
      EXPECT_EQ(found, nullptr) << c.misspelt << " -> " << found->Name;
    else
      EXPECT_TRUE(found != nullptr && found->Name == c.suggestion) << c.misspelt;
  }
}

TEST_F(Properties, FindOneArgumentMethodsByName) {
  TTestWidget widget(nullptr);
  TTestTheme theme(nullptr);
  EXPECT_TRUE(HasOneArgumentMethod(widget, "SetHeight"));
  EXPECT_TRUE(HasOneArgumentMethod(widget, "setheight"));
  // A theme descends from TComponent and not from TControl, so it has no SetHeight to find, and
  // invoking it below must throw instead of being ignored.
  EXPECT_FALSE(HasOneArgumentMethod(theme, "SetHeight"));
  InvokeOneArgumentMethod(widget, "SetHeight", 42.0);
  EXPECT_EQ(widget.Height(), 42.0f);
  EXPECT_THROW(InvokeOneArgumentMethod(theme, "SetHeight", 1.0), Exception);
}

TEST_F(Properties, RecordTheRangeOfIntegerTypes) {
  const TClassInfo& info = TTestWidget::StaticClassInfo();
  // Count is registered with a std::uint8_t default, hence 0 to 255; Tint needs the full unsigned
  // 32-bit range and TabOrder reaches down to the lowest int.
  EXPECT_EQ(info.FindProperty("Count")->MinValue, 0);
  EXPECT_EQ(info.FindProperty("Count")->MaxValue, 255);
  EXPECT_EQ(info.FindProperty("Tint")->MaxValue, 0xFFFFFFFF);
  EXPECT_EQ(info.FindProperty("TabOrder")->MinValue, std::numeric_limits<int>::min());
}

TEST_F(Properties, TheRegistryCreatesClassesByName) {
  TForm owner(nullptr);
  // The lookup ignores case, while ClassName still reports the registered spelling. The new
  // component belongs to the owner passed in, so the test does not delete it.
  TComponent* created = ClassRegistry().CreateComponent("ttestwidget", &owner);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->ClassName(), "TTestWidget");
  EXPECT_EQ(created->Owner(), &owner);
  EXPECT_EQ(ClassRegistry().CreateComponent("TNoSuchClass", &owner), nullptr);
  EXPECT_NE(ClassRegistry().FindClass("TForm"), nullptr);
  EXPECT_NE(ClassRegistry().FindClass("TTimer"), nullptr);
}

TEST_F(Properties, TheRegistryRefusesClassesItCannotCreate) {
  // A registry of its own keeps these registrations out of the global one that the other tests
  // use.
  TClassRegistry registry;
  EXPECT_THROW(registry.RegisterClass(TControl::StaticClassInfo()), Exception);
  registry.RegisterClass(TTestWidget::StaticClassInfo());
  registry.RegisterClass(TTestWidget::StaticClassInfo()); // again: harmless
  EXPECT_EQ(registry.Classes().size(), 1U);
  // Repeating the same class info is accepted, but this is a different info under a name already
  // taken. Accepting it would let one name in a form file stand for two classes.
  static const TClassInfo impostor = TClassInfoBuilder<TTestTheme>("TTestWidget", &TComponent::StaticClassInfo())
                                         .Creatable()
                                         .Build();
  EXPECT_THROW(registry.RegisterClass(impostor), Exception);
}

} // namespace
} // namespace corvane::testing
