// The record's published properties: names, storage rules and access by path.

#include "CSSTestControl.h"

#include <corvane/platform/Exception.h>
#include <corvane/platform/Properties.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using testing::TCSSTestControl;

// Asks each published property whether it would be stored for this very object, and returns the
// names in published order, so the tests check both the selection and its order.
std::vector<std::string> StoredProperties(const TObject& Object) {
  std::vector<std::string> names;
  for (const TPropertyInfo* property : Object.ClassInfo().Properties())
    if (property->IsStored(Object)) names.push_back(property->Name);
  return names;
}

TEST(CSSProperties, PublishesTheRecordInOrder) {
  std::vector<std::string> names;
  for (const TPropertyInfo* property : TCorvaneCSS::StaticClassInfo().Properties()) names.push_back(property->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"BeginNewRow", "CSSClasses", "Designer", "DesignModeBreakpoint",
                                             "Values", "VerticalAlign"}));
}

TEST(CSSProperties, StoresOnlyTheFourStreamedProperties) {
  TCSSTestControl control(nullptr);
  // Puts the owner in design mode before the record is used, so the checks below hold for a record
  // being designed.
  control.SetDesigning(true);
  TCorvaneCSS& css = control.CorvaneCSS();
  // A new record differs from its defaults in nothing.
  EXPECT_TRUE(StoredProperties(css).empty());
  css.SetCSSClasses("btn col-6 m-1");
  css.SetBeginNewRow(TCorvaneBreakpoint::bpSM);
  css.SetVerticalAlign(TCorvaneVerticalAlign::vaTop);
  css.SetDesignModeBreakpoint("md");
  // Values is absent although col-6 and m-1 filled it: that content is already held by CSSClasses.
  EXPECT_EQ(StoredProperties(css),
            (std::vector<std::string>{"BeginNewRow", "CSSClasses", "DesignModeBreakpoint", "VerticalAlign"}));
  // Designer reads as a fixed text. std::get throws if the property yields another type, which
  // fails the test.
  EXPECT_EQ(std::get<std::string>(GetPropertyValue(css, "Designer")), "(Designer)");
}

TEST(CSSProperties, ValuePropertiesHaveTheirInitialValuesAsDefaults) {
  TCorvaneCSS css(nullptr);
  EXPECT_TRUE(StoredProperties(css.Values()).empty());
  EXPECT_TRUE(StoredProperties(css.Values().Columns()).empty());
  EXPECT_TRUE(StoredProperties(css.Values().Margins()).empty());
  css.SetCSSClasses("col-auto col-md-4 pt-2 pull-left h-10px");
  // col-auto counts twice, since it sets ColAuto and also moves ColAll from 12 to -1.
  EXPECT_EQ(StoredProperties(css.Values().Columns()), (std::vector<std::string>{"ColAuto", "ColAll", "ColMD"}));
  EXPECT_EQ(StoredProperties(css.Values().Padding()), (std::vector<std::string>{"Top"}));
  // Columns and Padding hold stored properties of their own but are not listed here.
  EXPECT_EQ(StoredProperties(css.Values()), (std::vector<std::string>{"HAlign", "HeightMode", "HeightValue"}));
}

TEST(CSSProperties, AreReachedByPathFromTheControl) {
  TCSSTestControl control(nullptr);
  SetPropertyValue(control, "CorvaneCSS.CSSClasses", std::string("btn col-4"));
  EXPECT_EQ(std::get<std::int64_t>(GetPropertyValue(control, "CorvaneCSS.Values.Columns.ColAll")), 4);
  // An edit by path goes through the same setter as one in code, so the class string gains m-2.
  SetPropertyValue(control, "CorvaneCSS.Values.Margins.All", std::int64_t{2});
  EXPECT_EQ(control.CorvaneCSS().CSSClasses(), "btn col-4 m-2");
  // Enums are passed by their number; 4 is bpMD.
  SetPropertyValue(control, "CorvaneCSS.BeginNewRow", std::int64_t{4});
  EXPECT_EQ(control.CorvaneCSS().BeginNewRow(), TCorvaneBreakpoint::bpMD);
  try {
    SetPropertyValue(control, "CorvaneCSS.CSSClasses", std::string("btn col-xxl-4"));
    ADD_FAILURE();
  } catch (const Exception& e) {
    // The setter's own message comes through the path access unchanged.
    EXPECT_STREQ(e.what(), "Invalid CSS class detected: col-xxl-4");
  }
  // Designer can be read as text but not written.
  EXPECT_THROW(SetPropertyValue(control, "CorvaneCSS.Designer", std::string("x")), Exception);
}

TEST(CSSProperties, TheRecordKnowsItsOwner) {
  TCSSTestControl control(nullptr);
  // The control hands itself to the record in its constructor.
  EXPECT_EQ(control.CorvaneCSS().OwnerControl(), &control);
}

} // namespace
} // namespace corvane
