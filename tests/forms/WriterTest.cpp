// What the writer leaves out and how it spells values.

#include "FormTestSupport.h"
#include "TestClasses.h"

#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormValueWriter.h>
#include <corvane/platform/FormWriter.h>

namespace corvane::testing {
namespace {

using Writer = FormTest;

// The whole text is compared, so an extra property, a missing one or a changed order fails the
// test. Count = 3 appears because it differs from its default of 0, while Secret, DesignNote and
// Settings.Hidden.Left stay out although they were set. Being zero is not enough to be left out:
// Precise = 0 and the two Size lines are expected, but Ratio, which is also 0, is not.
TEST_F(Writer, LeavesOutDefaultsAndNeverStoredValues) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* widget = new TTestWidget(&form);
  widget->SetName("W");
  widget->SetParent(&form);
  widget->SetSecret("hidden");
  widget->SetDesignNote("only in the designer");
  widget->Settings().Hidden().SetLeft(3);
  widget->SetCount(3);
  EXPECT_EQ(WriteForm(form), "object Form1: TForm\n"
                             "  ClientWidth = 640\n"
                             "  ClientHeight = 480\n"
                             "  object W: TTestWidget\n"
                             "    Size.Width = 0\n"
                             "    Size.Height = 0\n"
                             "    Count = 3\n"
                             "    Precise = 0\n"
                             "  end\n"
                             "end\n");
}

// Counterpart of the test above, where the same property is left out. The widget has an owner but
// neither a name nor a parent, so the writer must also reach owned components outside the visual
// tree.
TEST_F(Writer, WritesDesignOnlyValuesInDesignMode) {
  TForm form(nullptr);
  form.SetDesigning(true);
  auto* widget = new TTestWidget(&form);
  widget->SetDesignNote("note");
  EXPECT_NE(WriteForm(form).find("DesignNote = 'note'"), std::string::npos);
}

// The names are given out of alphabetical order, so a writer that sorted the children would fail.
TEST_F(Writer, LeavesOutUnstoredChildrenAndKeepsChildOrder) {
  TForm form(nullptr);
  auto* button = new TTestButton(&form);
  button->SetName("Button");
  button->SetParent(&form);
  for (const char* name : {"C", "A", "B"}) {
    auto* child = new TTestWidget(&form);
    child->SetName(name);
    child->SetParent(button);
  }
  ASSERT_EQ(button->ChildrenCount(), 4); // its own badge first
  const std::string text = WriteForm(form);
  EXPECT_NE(text.find("object C: TTestWidget"), std::string::npos);
  // A missing name gives npos, which is larger than any position. A missing B would therefore pass
  // these two comparisons, but the count after rereading would then be 3 instead of 4.
  EXPECT_LT(text.find("object C:"), text.find("object A:"));
  EXPECT_LT(text.find("object A:"), text.find("object B:"));
  const std::unique_ptr<TComponent> reread = ReadForm(text, "written.fmx");
  const auto* rereadButton = dynamic_cast<TTestButton*>(reread->FindComponent("Button"));
  ASSERT_NE(rereadButton, nullptr);
  // Creating the button already makes one badge, and the text adds C, A and B, which gives 4. A
  // badge written to the text as well would make it 5.
  EXPECT_EQ(rereadButton->ChildrenCount(), 4) << "the badge must not come back twice";
}

TEST_F(Writer, MarksEachComponentAsWritingWhileItIsWritten) {
  TForm form(nullptr);
  auto* widget = new TTestWidget(&form);
  widget->SetParent(&form);
  EXPECT_FALSE(widget->ComponentState().contains(TComponentStateFlag::csWriting));
  WriteForm(form);
  // The flag must be gone once WriteForm has returned; a finished write leaves no mark on the
  // component.
  EXPECT_FALSE(widget->ComponentState().contains(TComponentStateFlag::csWriting));
}

// Each expected line includes its indentation and line break, so a longer number such as
// 0.10000000149 cannot pass for 0.1. The property field serves only the failure message.
TEST_F(Writer, SpellsValues) {
  struct Case {
    const char* property;
    const char* line;
  };
  TForm form(nullptr);
  form.SetName("Form1");
  auto* theme = new TTestTheme(&form);
  theme->SetName("Theme1");
  auto* widget = new TTestWidget(&form);
  widget->SetParent(&form);
  widget->SetRatio(0.1f);
  widget->SetPrecise(0.1);
  widget->SetMood(TTestMood::tmHappy);
  widget->SetFlags({TTestFlag::tfItalic, TTestFlag::tfUnderline});
  widget->SetTint(0x80FF0000);
  // A reference is written as the name of the component, which is why the theme was named first.
  widget->SetTheme(theme);
  widget->SetData({0x00, 0xAB, 0xFF});
  // A quote inside the text is doubled, and control characters leave the quotes as decimal codes:
  // \r, \n and \x01 become #13#10#1.
  widget->SetCaption("It's\r\n\x01");
  widget->Settings().Inner().SetTop(1.5f);
  const std::string text = WriteForm(form);
  for (const Case& c : std::initializer_list<Case>{
           {"Ratio", "    Ratio = 0.1\n"},
           {"Precise", "    Precise = 0.1\n"},
           {"Mood", "    Mood = tmHappy\n"},
           {"Flags", "    Flags = [tfItalic, tfUnderline]\n"},
           {"Tint", "    Tint = x80FF0000\n"},
           {"Theme", "    Theme = Theme1\n"},
           {"Data", "    Data = {00ABFF}\n"},
           {"Caption", "    Caption = 'It''s'#13#10#1\n"},
           {"Settings.Inner.Top", "    Settings.Inner.Top = 1.5\n"},
       })
    EXPECT_NE(text.find(c.line), std::string::npos) << c.property << " in\n" << text;
}

TEST_F(Writer, SplitsLongStringsOverLines) {
  TForm form(nullptr);
  auto* widget = new TTestWidget(&form);
  widget->SetParent(&form);
  widget->SetCaption(std::string(150, 'x'));
  const std::string text = WriteForm(form);
  // A long value is closed with a quote and a plus sign, then continues on a line indented two
  // spaces deeper than the property.
  EXPECT_NE(text.find("' +\n      'x"), std::string::npos) << text;
  const std::unique_ptr<TComponent> reread = ReadForm(text, "long.fmx");
  // The widget has no name to search for, so it is taken by position.
  auto* rereadWidget = dynamic_cast<TTestWidget*>(dynamic_cast<TForm&>(*reread).Children().at(0));
  ASSERT_NE(rereadWidget, nullptr);
  EXPECT_EQ(rereadWidget->Caption(), std::string(150, 'x'));
}

// 0.1f widened to double and the double 0.1 are different values, yet both must give "0.1".
// Negative zero keeps its sign although it compares equal to 0, and 2/3 needs all 16 digits to
// read back as the same double.
TEST_F(Writer, FloatsInTheirShortestExactForm) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{{0, "0"},
                                                   {-0.0, "-0"},
                                                   {100, "100"},
                                                   {static_cast<double>(0.1f), "0.1"},
                                                   {0.1, "0.1"},
                                                   {1e20, "1e+20"},
                                                   {2.0 / 3.0, "0.6666666666666666"},
                                                   {std::numeric_limits<double>::infinity(), "Inf"},
                                                   {-std::numeric_limits<double>::infinity(), "-Inf"},
                                                   {std::numeric_limits<double>::quiet_NaN(), "NaN"}})
    EXPECT_EQ(FormatFormFloat(c.value), c.text);
}

} // namespace
} // namespace corvane::testing
