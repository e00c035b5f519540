/*
 * Checks the property tables of the style controller and its sets by listing, reading and writing
 * properties by name. One test compares the listed names with a literal table; others look at
 * property kinds, creation through the class info and dotted paths. The last test walks from the
 * controller's object properties into each set, so a newly registered set property is covered
 * without an edit, provided Different handles its kind.
 */
#include <corvane/theme/StyleController.h>

#include <corvane/platform/Properties.h>

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// The published face of the theme: what the controller and its sets register for form
// files, their stored defaults, and that every registered setter reports a change exactly
// when the value changes.

namespace corvane {
namespace {

// Names keep the order in which the class info yields them, so comparing the vectors fails on a
// reordering as well as on a missing or extra name.
std::vector<std::string> PublishedNames(const TClassInfo& Info) {
  std::vector<std::string> names;
  for (const TPropertyInfo& p : Info.OwnProperties()) names.push_back(p.Name);
  return names;
}

using TNames = std::vector<std::string>;

struct TPublishedCase {
  const TClassInfo* Info;
  TNames Names;
};

TEST(ThemePublishing, EachClassPublishesItsPropertiesInOrder) {
  const TPublishedCase cases[] = {
      {&TCorvaneStyleController::StaticClassInfo(),
       {"ColorScheme", "AdvancedPanelStyles", "LayoutColors", "AdvancedProgressBarStyles",
        "AdvancedProgressCircleStyles", "AdvancedButtonColors", "AdvancedSwitchColors", "OnStyleChanged"}},
      {&TCorvaneAdvancedGridColors::StaticClassInfo(),
       {"HeaderBackgroundColor", "HeaderFontColor", "BackgroundColor", "FontColor", "BorderColor",
        "AlternateRowColor", "SelectedRowColor", "HoverColor"}},
      {&TCorvaneAdvancedPanelStyles::StaticClassInfo(),
       {"Corners", "CornerType", "FillColor", "FooterHeight", "HeaderHeight", "StrokeColor", "StrokeThickness",
        "XRadius", "YRadius"}},
      {&TCorvaneLayoutColors::StaticClassInfo(),
       {"StandardColor", "HoverColor", "ClickedColor", "EvenRowColor", "OddRowColor"}},
      {&TCorvaneAdvancedProgressBarStyles::StaticClassInfo(),
       {"BackgroundColor", "ProgressColor", "TextColor", "StrokeColor", "StrokeThickness", "XRadius", "YRadius",
        "Corners", "CornerType"}},
      {&TCorvaneAdvancedProgressCircleStyles::StaticClassInfo(),
       {"ProgressColor", "UnusedColor", "IndicatorColor", "TextColor", "RingThickness", "IndicatorSize"}},
      {&TCorvaneAdvancedButtonColors::StaticClassInfo(),
       {"BackgroundColor", "TextColor", "HoverBackgroundColor", "PressedBackgroundColor", "BorderColor",
        "GroupSelectedColour"}},
      {&TCorvaneAdvancedSwitchColors::StaticClassInfo(),
       {"OnColor", "OffColor", "ThumbColor", "TextColor", "BorderColor"}},
  };
  for (const TPublishedCase& c : cases) {
    // The class name is streamed because one loop checks every class, and a bare mismatch would
    // not say which one failed.
    EXPECT_EQ(PublishedNames(*c.Info), c.Names) << c.Info->Name();
    EXPECT_TRUE(c.Info->InheritsFrom("TPersistent")) << c.Info->Name();
  }
}

TEST(ThemePublishing, ColoursArePublishedAsColours) {
  TCorvaneStyleController controller(nullptr);
  EXPECT_TRUE(HasPublishedProperty(controller.AdvancedButtonColors(), "GroupSelectedColour", TPropertyKind::Color));
  EXPECT_TRUE(HasPublishedProperty(controller.AdvancedPanelStyles(), "FillColor", TPropertyKind::Color));
  EXPECT_TRUE(HasPublishedProperty(controller.AdvancedPanelStyles(), "Corners", TPropertyKind::Set));
  EXPECT_TRUE(HasPublishedProperty(controller, "ColorScheme", TPropertyKind::Enumeration));
  // The grid colours have a class info of their own in the table above, but the controller does
  // not list them among its properties.
  EXPECT_FALSE(HasPublishedProperty(controller, "AdvancedGridColors"));
}

TEST(ThemePublishing, AFormFileCanCreateAController) {
  TComponent form(nullptr);
  // Create returns a plain TComponent pointer, so the cast below proves the real type. The test
  // does not delete the result, which has the form as its owner.
  TComponent* created = TCorvaneStyleController::StaticClassInfo().Create(&form);
  ASSERT_NE(dynamic_cast<TCorvaneStyleController*>(created), nullptr);
  EXPECT_EQ(created->Owner(), &form);
  EXPECT_EQ(created->ClassName(), "TCorvaneStyleController");
}

TEST(ThemePublishing, SchemeStreamsByDottedPathAndName) {
  TCorvaneStyleController controller(nullptr);
  const TPropertyInfo* scheme = controller.ClassInfo().FindProperty("ColorScheme");
  ASSERT_NE(scheme, nullptr);
  // A fresh controller holds the default scheme, so there is nothing to write to a form file until
  // the value changes below.
  EXPECT_FALSE(scheme->IsStored(controller));
  EXPECT_EQ(scheme->EnumNames.at(9), "gcsCustom");
  // Enumeration values travel as 64-bit ordinals: 8 selects gcsDark, and 9, the name read above,
  // is gcsCustom.
  SetPropertyValue(controller, "ColorScheme", std::int64_t{8});
  EXPECT_EQ(controller.ColorScheme(), TCorvaneGridColorScheme::gcsDark);
  EXPECT_TRUE(scheme->IsStored(controller));

  SetPropertyValue(controller, "LayoutColors.HoverColor", std::int64_t{0xFF445566});
  EXPECT_EQ(controller.LayoutColors().HoverColor(), 0xFF445566u);
  // Comparing variants checks the held type as well as the value, so the literal must be the
  // double 40.0; an integer 40 would not match.
  EXPECT_EQ(GetPropertyValue(controller, "AdvancedPanelStyles.HeaderHeight"), TPropertyValue{40.0});
}

// A value different from Current, of the property's kind.
TPropertyValue Different(const TPropertyInfo& Property, const TPropertyValue& Current) {
  // Examples: a float 40.0 becomes 41.5, the last of ten enumerators wraps from 9 to 0, and the
  // colour 0xFFFFFFFF becomes 0xFFFFFFFE. For a set the flipped bit adds or removes one element.
  switch (Property.Kind) {
  case TPropertyKind::Float:
    return std::get<double>(Current) + 1.5;
  case TPropertyKind::Enumeration:
    return (std::get<std::int64_t>(Current) + 1) % static_cast<std::int64_t>(Property.EnumNames.size());
  case TPropertyKind::Set:
  case TPropertyKind::Color:
    return std::get<std::int64_t>(Current) ^ 0x1;
  default:
    ADD_FAILURE() << "unexpected kind of " << Property.Name;
    return Current;
  }
}

// Every published property of every published set, through the property table: a fresh
// value is its stored default and not written; an equal write calls nobody; a different
// write calls every subscriber once and makes the value stored; the effective-value
// functions see the new value through the same object.
TEST(ThemePublishing, EverySetPropertyNotifiesOnlyOnChangeAndStoresWhenChanged) {
  TCorvaneStyleController controller(nullptr);
  int calls = 0;
  controller.Subscribe([&calls](TObject*) { ++calls; });
  for (const TPropertyInfo* set : controller.ClassInfo().Properties()) {
    // Skips properties such as ColorScheme and OnStyleChanged, which have no nested properties to
    // walk.
    if (set->Kind != TPropertyKind::Object) continue;
    TObject& setObject = *std::get<TObject*>(set->Get(controller));
    for (const TPropertyInfo* p : setObject.ClassInfo().Properties()) {
      const std::string path = set->Name + "." + p->Name;
      SCOPED_TRACE(path);
      const TPropertyValue initial = GetPropertyValue(controller, path);
      EXPECT_EQ(initial, p->Default);
      // IsStored takes the set itself, because p belongs to the set's class; the dotted path, by
      // contrast, starts at the controller.
      EXPECT_FALSE(p->IsStored(setObject));

      // Needed in each pass, since the previous property left the counter at 2.
      calls = 0;
      SetPropertyValue(controller, path, initial);
      EXPECT_EQ(calls, 0);

      const TPropertyValue changed = Different(*p, initial);
      SetPropertyValue(controller, path, changed);
      EXPECT_EQ(calls, 1);
      EXPECT_EQ(GetPropertyValue(controller, path), changed);
      EXPECT_TRUE(p->IsStored(setObject));

      // Restoring the initial value is itself a change, so the count rises from 1 to 2, and the
      // next property is tested with this one back at its default.
      SetPropertyValue(controller, path, initial);
      EXPECT_EQ(calls, 2);
    }
  }
}

} // namespace
} // namespace corvane
