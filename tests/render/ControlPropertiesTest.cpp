/*
 * Checks what controls and effects look like when newly created, mostly by reaching them by name
 * through the class registry. A table lists property paths with their default values; each row
 * creates an object, reads the property by its path and confirms that the default would not be
 * stored. The remaining tests change values and expect them to be stored and to cause a repaint,
 * and compare starting sizes and focus. Nothing is painted, so neither a canvas nor a backend is
 * involved.
 */
#include <corvane/platform/Button.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Effects.h>
#include <corvane/platform/ImageList.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/platform/Memo.h>
#include <corvane/platform/Panel.h>
#include <corvane/platform/Shapes.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane {
namespace {

// Path may go through nested objects, with dots between the steps, as in TextSettings.Font.Size.
// The rows give colours, enumerations and sets as 64-bit integers and fractional numbers as
// double.
struct PublishedDefault {
  const char* Class;
  const char* Path;
  TPropertyValue Default;
};

// One row per published property: the value a new object has, which is not stored.
const PublishedDefault Defaults[] = {
    {"TRectangle", "Fill.Color", std::int64_t{0xFFE0E0E0}},
    {"TRectangle", "Fill.Kind", std::int64_t{1}},
    {"TRectangle", "Stroke.Color", std::int64_t{0xFF000000}},
    {"TRectangle", "Stroke.Kind", std::int64_t{1}},
    {"TRectangle", "Stroke.Thickness", 1.0},
    {"TRectangle", "Stroke.Dash", std::int64_t{0}},
    {"TRectangle", "XRadius", 0.0},
    {"TRectangle", "YRadius", 0.0},
    {"TRectangle", "Corners", std::int64_t{AllCorners.bits()}},
    {"TRectangle", "CornerType", std::int64_t{0}},
    {"TRectangle", "Sides", std::int64_t{0xF}},
    {"TLabel", "Text", std::string()},
    {"TLabel", "AutoSize", false},
    {"TLabel", "TextSettings.WordWrap", true},
    {"TLabel", "TextSettings.FontColor", std::int64_t{0xFF000000}},
    {"TLabel", "TextSettings.HorzAlign", std::int64_t{1}},
    {"TLabel", "TextSettings.VertAlign", std::int64_t{0}},
    {"TLabel", "TextSettings.Trimming", std::int64_t{0}},
    {"TLabel", "TextSettings.Font.Family", std::string("Segoe UI")},
    {"TLabel", "TextSettings.Font.Size", 12.0},
    {"TLabel", "TextSettings.Font.Style", std::int64_t{0}},
    {"TButton", "Text", std::string()},
    {"TButton", "TextSettings.HorzAlign", std::int64_t{0}},
    {"TEdit", "Text", std::string()},
    {"TEdit", "TextPrompt", std::string()},
    {"TMemo", "Text", std::string()},
    {"TMemo", "TextSettings.VertAlign", std::int64_t{1}},
    {"TGlowEffect", "GlowColor", std::int64_t{0xFFFFD700}},
    {"TGlowEffect", "Softness", static_cast<double>(0.4F)},
    {"TGlowEffect", "Opacity", static_cast<double>(0.9F)},
    {"TGlowEffect", "Enabled", true},
};

TEST(ControlPropertiesTest, EveryPublishedPropertyStartsAtItsUnstoredDefault) {
  for (const PublishedDefault& row : Defaults) {
    // The trace adds the class and path to a failure message, since the rows share the same
    // checks.
    SCOPED_TRACE(std::string(row.Class) + "." + row.Path);
    const TClassInfo* info = ClassRegistry().FindClass(row.Class);
    ASSERT_NE(info, nullptr);
    // The object is created without an owner, so the unique_ptr is what frees it at the end of
    // each round.
    std::unique_ptr<TComponent> object(info->Create(nullptr));
    ASSERT_NE(object, nullptr);
    // The comparison is exact. The glow rows therefore widen 0.4F and 0.9F to double, because 0.4F
    // widened is about 0.400000006 and not equal to 0.4.
    EXPECT_EQ(GetPropertyValue(*object, row.Path), row.Default);
    TObject* holder = nullptr;
    // The lookup also reports the object that directly holds the last step of the path. For
    // Fill.Color that is the brush, not the rectangle, and IsStored has to be asked about that
    // object.
    const TPropertyInfo* property = FindPropertyPath(*object, row.Path, holder);
    ASSERT_NE(property, nullptr);
    EXPECT_FALSE(property->IsStored(*holder));
  }
}

TEST(ControlPropertiesTest, ChangedValuesAreStoredAndRepaint) {
  TRectangle rect(nullptr);
  // The count is compared with its value before the changes, as setting up the control may already
  // have raised it.
  const auto before = rect.RepaintCount();
  // Both new values differ from the defaults in the table, 0xFFE0E0E0 and 1; setting a default
  // again would not show that a change is stored.
  SetPropertyValue(rect, "Fill.Color", std::int64_t{0});
  SetPropertyValue(rect, "Stroke.Kind", std::int64_t{0});
  EXPECT_EQ(rect.Fill().Color(), 0u);
  EXPECT_EQ(rect.Stroke().Kind(), TBrushKind::None);
  EXPECT_GT(rect.RepaintCount(), before);
  TObject* holder = nullptr;
  // The lookup sets holder before *holder is evaluated as the argument, an order C++ guarantees
  // since C++17.
  EXPECT_TRUE(FindPropertyPath(rect, "Fill.Color", holder)->IsStored(*holder));
  EXPECT_TRUE(FindPropertyPath(rect, "Stroke.Kind", holder)->IsStored(*holder));
}

TEST(ControlPropertiesTest, NewControlsHaveTheirFrameworkSizesAndFocus) {
  struct Case {
    const char* Class;
    float Width, Height;
    bool CanFocus;
  };
  const Case cases[] = {{"TLabel", 120, 17, false}, {"TButton", 80, 22, true}, {"TEdit", 100, 22, true},
                        {"TMemo", 200, 100, true},  {"TPanel", 120, 100, false}, {"TRectangle", 50, 50, false},
                        {"TLayout", 50, 50, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Class);
    std::unique_ptr<TComponent> object(ClassRegistry().CreateComponent(c.Class, nullptr));
    // The registry returns a plain component; the cast gives null if the class is not a control,
    // which the next line reports.
    auto* control = dynamic_cast<TControl*>(object.get());
    ASSERT_NE(control, nullptr);
    EXPECT_FLOAT_EQ(control->Width(), c.Width);
    EXPECT_FLOAT_EQ(control->Height(), c.Height);
    EXPECT_EQ(control->CanFocus(), c.CanFocus);
  }
  EXPECT_NE(ClassRegistry().FindClass("TImageList"), nullptr);
}

} // namespace
} // namespace corvane
