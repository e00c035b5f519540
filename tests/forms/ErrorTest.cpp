// Malformed forms: each error names the file, line and column and what was expected, and a
// failed load frees everything it created (the sanitizer run checks for leaks).

#include "FormTestSupport.h"
#include "TestClasses.h"

#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>

namespace corvane::testing {
namespace {

// Feeds broken form texts to the reader and compares the error it throws with the exact text
// expected. Each row of the table pairs a form with its message, and the parameterised test loads
// it under the name bad.fmx. The single tests after it cover what a row cannot show: the separate
// parts of an error, what had already happened when a load failed, a class string refused by its
// setter, and a file that is not there.
struct MalformedForm {
  // Only a label for the failure output; the reader does not see it.
  const char* what;
  std::string text;
  // The whole of what(): file, line and column, both counted from 1, then the message.
  const char* error;
};

// The widget block of a one-widget form; the property line is line 3, indented by four.
std::string WidgetWith(const std::string& Lines) {
  // Lines must bring its own indentation and line break. With "    Count = 256\n" the name starts
  // at column 5 and the value at column 13, after four spaces and the eight characters of "Count =
  // ".
  return "object F: TForm\n  object W: TTestWidget\n" + Lines + "  end\nend\n";
}

// A wrong value is reported where the value starts, an unknown name or a value refused by its
// setter where the name starts. In the missing end row the only 'end' closes W, so F, opened at
// 1:1, is the one left open. 1114112 is one more than the highest Unicode code point, 1114111. In
// the last row the two accented letters take two bytes each but count as one column each: the
// quote opens at 15 and closes at 18, so '@' is at 20, where counting bytes would give 22.
const MalformedForm kMalformedForms[] = {
    {"unknown class", "object F: TForm\n  object B: TNoSuchThing\n  end\nend\n",
     "bad.fmx:2:13: unknown class TNoSuchThing"},
    {"unknown root class", "object F: TNoSuchForm\nend\n", "bad.fmx:1:11: unknown class TNoSuchForm"},
    {"misspelt property", WidgetWith("    Captoin = 'x'\n"),
     "bad.fmx:3:5: TTestWidget has no property Captoin (did you mean Caption?)"},
    {"misspelt sub-property", WidgetWith("    Margins.Lfet = 1\n"),
     "bad.fmx:3:13: TTestWidget has no property Margins.Lfet (did you mean Margins.Left?)"},
    {"unknown property", WidgetWith("    Zzzzzzzzzz = 1\n"), "bad.fmx:3:5: TTestWidget has no property Zzzzzzzzzz"},
    {"path through a plain property", WidgetWith("    Caption.Length = 1\n"),
     "bad.fmx:3:5: property Caption of TTestWidget has no sub-properties"},
    {"string for an integer", WidgetWith("    Count = 'three'\n"),
     "bad.fmx:3:13: property Count of TTestWidget expects an integer, found a string"},
    {"word for a Boolean", WidgetWith("    Visible = Yes\n"),
     "bad.fmx:3:15: property Visible of TTestWidget expects True or False, found 'Yes'"},
    {"set for a number", WidgetWith("    Ratio = [tfBold]\n"),
     "bad.fmx:3:13: property Ratio of TTestWidget expects a number, found a set"},
    {"item list for a string", WidgetWith("    Caption = <\n"),
     "bad.fmx:3:15: property Caption of TTestWidget expects a string, found an item list"},
    {"number for a reference", WidgetWith("    Theme = 12\n"),
     "bad.fmx:3:13: property Theme of TTestWidget expects a component name, found the integer 12"},
    {"integer out of range", WidgetWith("    Count = 256\n"),
     "bad.fmx:3:13: property Count of TTestWidget: 256 is out of range (0..255)"},
    {"colour out of range", WidgetWith("    Tint = -1\n"),
     "bad.fmx:3:12: property Tint of TTestWidget: -1 is out of range (0..4294967295)"},
    {"enumeration value that does not exist", WidgetWith("    Mood = tmSad\n"),
     "bad.fmx:3:12: property Mood of TTestWidget has no value tmSad; valid values: tmCalm, tmHappy, tmAngry"},
    {"set member that does not exist", WidgetWith("    Flags = [tfBold, tfStrike]\n"),
     "bad.fmx:3:22: property Flags of TTestWidget has no value tfStrike; valid values: tfBold, tfItalic, "
     "tfUnderline"},
    {"set without its bracket", WidgetWith("    Flags = [tfBold tfItalic]\n"),
     "bad.fmx:3:21: expected ',' or ']' in a set, found 'tfItalic'"},
    {"unterminated string", WidgetWith("    Caption = 'abc\n"), "bad.fmx:3:15: unterminated string"},
    {"plus without a string", WidgetWith("    Caption = 'a' +\n    Count = 1\n"),
     "bad.fmx:3:19: expected a string after '+'"},
    {"character code out of range", WidgetWith("    Caption = #1114112\n"),
     "bad.fmx:3:15: character code out of range"},
    {"missing end", "object F: TForm\n  object W: TTestWidget\n    Caption = 'x'\nend\n",
     "bad.fmx:5:1: expected 'end' of the object opened at 1:1, found the end of the file"},
    {"text after the last end", "object F: TForm\nend\nend\n",
     "bad.fmx:3:1: expected the end of the file, found 'end'"},
    {"property after a child", "object F: TForm\n  object W: TTestWidget\n  end\n  Caption = 'late'\nend\n",
     "bad.fmx:4:3: expected 'object' or 'end', found 'Caption'"},
    {"not an object", "inherited F: TForm\nend\n", "bad.fmx:1:1: expected 'object', found 'inherited'"},
    {"missing equals sign", WidgetWith("    Caption 'x'\n"),
     "bad.fmx:3:13: expected '=' after Caption, found a string"},
    {"stray character", WidgetWith("    Caption = @\n"), "bad.fmx:3:15: unexpected character '@'"},
    {"class name missing", "object F:\nend\n", "bad.fmx:2:1: expected a class name, found 'end'"},
    {"reference to a component that does not exist", WidgetWith("    Theme = Theme9\n"),
     "bad.fmx:3:13: property Theme of TTestWidget refers to Theme9, which does not exist"},
    {"reference to a component of another class", WidgetWith("    Theme = F\n"),
     "bad.fmx:3:13: property Theme of TTestWidget expects a TTestTheme, but F is a TForm"},
    {"setter refuses the value", WidgetWith("    Code = 'a1'\n"),
     "bad.fmx:3:5: property Code of TTestWidget: Invalid code: a1"},
    {"read-only property", WidgetWith("    Designer = 'x'\n"),
     "bad.fmx:3:5: property Designer of TTestWidget is read-only"},
    {"value for a sub-object", WidgetWith("    Margins = 3\n"),
     "bad.fmx:3:15: property Margins of TTestWidget is a sub-object: set its properties, as in Margins.<name> = ..."},
    {"duplicate name", "object F: TForm\n  object W: TTestWidget\n  end\n  object W: TTestWidget\n  end\nend\n",
     "bad.fmx:4:10: A component named W already exists"},
    {"invalid name", "object F: TForm\n  object _1: TTestWidget\n    Name = '1x'\n  end\nend\n",
     "bad.fmx:3:5: property Name of TTestWidget: \"1x\" is not a valid component name"},
    {"binary with a stray letter", WidgetWith("    Data = {0G}\n"),
     "bad.fmx:3:12: binary data holds 'G', which is not a hexadecimal digit"},
    {"binary with half a byte", WidgetWith("    Data = {ABC}\n"),
     "bad.fmx:3:12: binary data has an odd number of hexadecimal digits"},
    {"unterminated binary", WidgetWith("    Data = {AB\n"), "bad.fmx:3:12: unterminated binary value"},
    {"columns count characters", WidgetWith("    Caption = '\xC3\xA9\xC3\xA9' @\n"),
     "bad.fmx:3:20: unexpected character '@'"},
};

// Built on FormTest, so the rows run with the same fixture as the single tests below.
class Errors : public FormTest, public ::testing::WithParamInterface<MalformedForm> {};

TEST_P(Errors, NameThePlaceAndWhatWasExpected) {
  const MalformedForm& c = GetParam();
  try {
    ReadForm(c.text, "bad.fmx");
    // Reached only when nothing was thrown. FAIL returns from the test, so the handler below does
    // not see it.
    FAIL() << c.what << ": the form loaded";
  } catch (const EFormError& e) {
    // Made a std::string so that the characters are compared; two char pointers would be compared
    // by address.
    EXPECT_EQ(std::string(e.what()), c.error) << c.what;
  }
}

// Each row becomes a test of its own, so one that fails does not hide the rest.
INSTANTIATE_TEST_SUITE_P(MalformedForms, Errors, ::testing::ValuesIn(kMalformedForms));

TEST_F(FormTest, ErrorsKeepTheirPartsApart) {
  try {
    ReadForm(WidgetWith("    Mood = tmSad\n"), "parts.fmx");
    FAIL();
  } catch (const EFormError& e) {
    EXPECT_EQ(e.FileName(), "parts.fmx");
    EXPECT_EQ(e.Line(), 3);
    // Four spaces and the seven characters of "Mood = " come before the value, which therefore
    // starts at column 12.
    EXPECT_EQ(e.Column(), 12);
    // Message() leaves out the file, line and column that what() puts in front.
    EXPECT_EQ(e.Message(), "property Mood of TTestWidget has no value tmSad; valid values: tmCalm, tmHappy, tmAngry");
  }
}

TEST_F(FormTest, AFailedLoadNeverCallsLoaded) {
  // Caption stands before the bad reference, so it has been set by the time the load fails.
  EXPECT_THROW(ReadForm(WidgetWith("    Caption = 'x'\n    Theme = Nobody\n"), "bad.fmx"), EFormError);
  // Compares the whole journal: the setter ran while loading, and any further entry, such as one
  // for Loaded, would fail the test.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Caption W [loading reading]"}));
}

TEST_F(FormTest, AnInvalidClassStringIsReportedWhereItStands) {
  try {
    ReadForm("object F: TForm\n  object G: TCorvaneLayout\n    CorvaneCSS.CSSClasses = 'col-6 no-such-class'\n"
             "  end\nend\n",
             "classes.fmx");
    FAIL() << "an invalid class string loaded";
  } catch (const EFormError& e) {
    // The position is that of the property name, as for other values a setter refuses. Of the two
    // classes only the one that is not valid is named; col-6 is accepted.
    EXPECT_EQ(std::string(e.what()), "classes.fmx:3:5: property CorvaneCSS.CSSClasses of TCorvaneLayout: "
                                     "Invalid CSS class detected: no-such-class");
  }
}

TEST_F(FormTest, AMissingFileIsReported) {
  // EXPECT_THROW also accepts types derived from Exception, so this does not fix which kind of
  // error is thrown.
  EXPECT_THROW(ReadFormFile(FormFixturesDir() / "no-such-form.fmx"), Exception);
}

} // namespace
} // namespace corvane::testing
