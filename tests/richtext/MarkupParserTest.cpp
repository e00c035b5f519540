// The markup parser: markup strings and the segments they give, the attribute readers,
// colours, and the parser's behaviour on hostile input.

#include "SegmentDescription.h"

#include <corvane/platform/Application.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FontSize.h>
#include <corvane/platform/RegexPattern.h>
#include <corvane/platform/TextLayout.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/richtext/MarkupParser.h>

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using testing::Describe;

// Expected is in the notation of Describe: the segments in order, text in quotes with its styles
// in brackets after it, images with name, size and alignment, tables as rows by columns.
struct TParseCase {
  const char* Markup;
  const char* Expected;
};

// Without a label there is no font size or colour to start from, so plain text is described
// without them. The parser is local, so its segments are turned into a string before it goes.
std::string ParseWithoutLabel(const std::string& Markup) {
  THTMLMarkupParser parser(nullptr);
  return Describe(parser.Parse(Markup));
}

TEST(MarkupParser, GivesTheSegmentsOfEachMarkup) {
  // Some rows fix what is easily taken for granted: entities stay as written, a lone carriage
  // return is text, a bold tag with an attribute leaves its text plain, a tag whose bracket is
  // never closed takes the rest of the text with it, and an image without a source is named by the
  // text up to its closing tag.
  const TParseCase cases[] = {
      // Runs and nesting.
      {"a<b>b</b>c", "'a' 'b'(bold) 'c'"},
      {"<strong>s</strong><i>i</i><em>e</em><u>u</u><s>x</s><strike>y</strike>",
       "'s'(bold) 'i'(italic) 'e'(italic) 'u'(underline) 'x'(strike) 'y'(strike)"},
      {"<b><i>x</i>y</b>z", "'x'(bold italic) 'y'(bold) 'z'"},
      {"<B>upper</B>", "'upper'(bold)"},
      {"<b class=x>t</b>", "'t'"},
      {"</b>x", "'x'"},
      {"<unknown>x</unknown>y", "'x' 'y'"},
      // Line breaks.
      {"a\nb", "'a' <br> 'b'"},
      {"a\r\nb", "'a' <br> 'b'"},
      {"a\rb", "'a\rb'"},
      {"a<br>b<br/>c", "'a' <br> 'b' <br> 'c'"},
      {"<br clear=both>", "<br clear=both>"},
      {"<br clear='Left'>", "<br clear=left>"},
      {"<br clear=middle>", "<br>"},
      // Characters that are not markup.
      {"x > y", "'x  y'"},
      {"&amp; &lt;", "'&amp; &lt;'"},
      {"a<b", "'a'"},
      {"", ""},
      // Fonts, colours and highlights.
      {"<font size=18 color=#f00>x</font>", "'x'(size=18 color=#FFFF0000)"},
      {"<font size='12.5'>x</font>", "'x'(size=12.5)"},
      {"<font size=abc>x</font>", "'x'"},
      {"<font color=nosuch>x</font>", "'x'"},
      {"<font color=\"navy\">x</font>y", "'x'(color=#FF000080) 'y'"},
      {"<font bgcolor=yellow>x</font>", "'x'(color=#FFFFFF00 bg=#FFFFFF00)"},
      {"<bgcolor>x</bgcolor>", "'x'(bg=#FFFFFF00)"},
      {"<bgcolor color=lightblue>x</bgcolor>", "'x'(bg=#FFADD8E6)"},
      // Links.
      {"<a href='page'>go</a>", "'go'(underline color=#FF0000FF link=page)"},
      {"<a href=\"https://example.com/x?y=1\">go</a>", "'go'(underline color=#FF0000FF link=https://example.com/x?y=1)"},
      {"<font color=red><a href=p>go</a></font>", "'go'(underline color=#FFFF0000 link=p)"},
      {"<abbr>t</abbr>", "'t'(underline color=#FF0000FF link=)"},
      // Bullets and alignment.
      {"<li>item", "'item'(bullet)"},
      {"<li>one</li>\n<li>two</li>", "'one'(bullet) <br> 'two'(bullet)"},
      {"<center>c</center><right>r</right><left>l</left>", "'c'(center) 'r'(right) 'l'"},
      {"<p align=center>t</p>", "'t'(center)"},
      {"<div align='right'>t</div>", "'t'(right)"},
      {"<p align=bogus>t</p>", "'t'"},
      {"<pre>t</pre>", "'t'"},
      // Images.
      {"<img src=logo width=32px height=16 align=right>after", "[img logo 32x16 right] 'after'"},
      {"<img>logo</img>", "[img logo 0x0 middle]"},
      {"<img width=10 align=left>name</img>after", "[img name 10x0 left] 'after'"},
      {"<IMG SRC=Logo WIDTH=20PX align=center>", "[img Logo 20x0 center]"},
      {"<image src='a.png' height=\"8\" align=top>", "[img a.png 0x8 top]"},
      {"<img src=x width=abc>", "[img x 0x0 middle]"},
      // Tables as single segments; text between their tags is dropped.
      {"<table border=1><tr><td>a</td><th>b</th></tr></table>", "[table 1x2]"},
      {"before<table><tr>junk<td>a</td></tr>\n</table>after", "'before' [table 1x1] 'after'"},
  };
  for (const TParseCase& c : cases) {
    EXPECT_EQ(ParseWithoutLabel(c.Markup), c.Expected) << "markup: " << c.Markup;
  }
}

TEST(MarkupParser, StartsFromTheLabelsFontSizeAndColour) {
  TCorvaneAdvancedHTMLLabel label(nullptr);
  label.TextSettings().Font().SetSize(16);
  label.TextSettings().SetFontColor(0xFF123456);
  // The parser is made once and the label changed after it, so the second parse shows that the
  // label is read at each parse and not when the parser is constructed. The link takes the label's
  // colour here, where without a label it is blue.
  THTMLMarkupParser parser(&label);
  EXPECT_EQ(Describe(parser.Parse("<a href=p>go</a>")), "'go'(underline size=16 color=#FF123456 link=p)");

  label.TextSettings().SetFontColor(0);
  EXPECT_EQ(Describe(parser.Parse("x")), "'x'(size=16 color=#FF000000)") << "a colour that is not set is black";
}

TEST(MarkupParser, EachParseStartsAfresh) {
  THTMLMarkupParser parser(nullptr);
  // Bold, table, row and cell are all left open. Had any of them outlived the call, the next text
  // would be bold or would end up in a cell.
  parser.Parse("<b><table><tr><td>open");
  EXPECT_EQ(Describe(parser.Parse("x")), "'x'");
}

TEST(MarkupParser, ReadsColourNamesAndHexForms) {
  // Zero is the answer for no colour; it cannot be mistaken for a real one, as the colours read
  // have full alpha and even black would be 0xFF000000. Three digits are doubled, #f00 giving
  // FF0000; five or eight digits are refused whole rather than cut to a length that fits.
  const std::pair<const char*, TAlphaColor> cases[] = {
      {"red", 0xFFFF0000},       {" RED ", 0xFFFF0000},   {"green", 0xFF008000},     {"aqua", 0xFF00FFFF},
      {"cyan", 0xFF00FFFF},      {"magenta", 0xFFFF00FF}, {"lightgrey", 0xFFD3D3D3}, {"darkgray", 0xFFA9A9A9},
      {"pink", 0xFFFFC0CB},      {"#f00", 0xFFFF0000},    {"#1a2B3c", 0xFF1A2B3C},   {"#FFF", 0xFFFFFFFF},
      {"#ff000", 0},             {"#gg0000", 0},          {"#", 0},                  {"nosuch", 0},
      {"", 0},                   {"#12345678", 0},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(THTMLMarkupParser::ParseColor(value), expected) << "colour: '" << value << "'";
  }
}

// Numbers beyond what a font or a layout can hold are brought to the limits every font and
// layout has, never passed on as infinities.
TEST(MarkupParser, HugeSizesAndLengthsAreBoundedWhereTheyAreRead) {
  using P = THTMLMarkupParser;
  const std::string thirtyNines(40, '9');
  // The first two sizes fit in a float and are merely too large; 40 nines, about 1e40, lie beyond
  // its range of about 3.4e38 and would become an infinity if they were not bounded.
  for (const std::string& size : {std::string("70000"), std::string("1") + std::string(30, '0'), thirtyNines}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(P::ReadFontSize("font size=" + size), MaxFontSize);
    EXPECT_EQ(P::ReadWidth("img width=" + size + "px"), TTextLayout::MaxLayoutSize);
    EXPECT_EQ(P::ReadHeight("img height=" + size), TTextLayout::MaxLayoutSize);
  }
  EXPECT_EQ(P::ReadFontSize("font size=0.5"), MinFontSize);
  EXPECT_EQ(P::ReadWidth("img width=1e39"), TTextLayout::MaxLayoutSize);
  EXPECT_EQ(P::ReadWidth("img width=-1e39"), -TTextLayout::MaxLayoutSize);
}

TEST(MarkupParser, AttributeReadersTakeTheFirstMatchAnywhereInTheTag) {
  using P = THTMLMarkupParser;
  EXPECT_EQ(P::ReadFontSize("font size = '14'"), 14);
  EXPECT_EQ(P::ReadFontSize("font size=x"), 0);
  // The first match wins, and it starts inside bgcolor, so red is found before blue.
  EXPECT_EQ(P::ReadColor("font bgcolor=red color=blue"), 0xFFFF0000u) << "color also matches inside bgcolor";
  EXPECT_EQ(P::ReadBackgroundColor("font color=blue"), 0u);
  // The bgcolor tag carries its colour in an attribute named color, which the background reader
  // takes too; in a font tag the same attribute is not a background.
  EXPECT_EQ(P::ReadBackgroundColor("bgcolor color=blue"), 0xFF0000FFu);
  EXPECT_EQ(P::ReadHref("a HREF=\"x.html\" target=_blank"), "x.html");
  EXPECT_EQ(P::ReadWidth("img width=\"12.5PX\""), 12.5F);
  EXPECT_EQ(P::ReadHeight("img height=7px"), 7);
  EXPECT_EQ(P::ReadHeight("img"), 0);
  EXPECT_EQ(P::ReadImageAlignment("img align=BOTTOM"), TImageAlignment::iaBottom);
  EXPECT_EQ(P::ReadImageAlignment("img align=nowhere"), TImageAlignment::iaMiddle);
  EXPECT_EQ(P::ReadTextAlignment("p align=center"), TTextHorizontalAlignment::haCenter);
  EXPECT_EQ(P::ReadSource("img src='a b.png'"), "a") << "a source stops at a blank";
  EXPECT_EQ(P::ReadClear("br clear=RIGHT"), "right");
  EXPECT_EQ(P::ReadClear("br clear=up"), "");
  EXPECT_EQ(P::ReadAttribute("table border = 2", "border"), "2");
  EXPECT_EQ(P::ReadAttribute("table bordercolor=red", "border"), "") << "the name must be followed by '='";
  EXPECT_EQ(P::ReadAttribute("td x.y=1", "x.y"), "1");
  // Taken as a pattern character, the dot would match the z.
  EXPECT_EQ(P::ReadAttribute("td xzy=1", "x.y"), "") << "a name is taken literally";
}

TEST(MarkupParser, ReadsDecimalsWithTheSharedSeparator) {
  TFormatSettings& settings = Application().FormatSettings();
  // The settings belong to the application and are shared, so they are changed through a reference
  // but kept as a copy; a second reference would follow the change and restore nothing.
  const TFormatSettings previous = settings;
  settings.DecimalSeparator = ',';
  EXPECT_EQ(THTMLMarkupParser::ReadWidth("img width=12,5"), 12.5F);
  EXPECT_EQ(THTMLMarkupParser::ReadWidth("img width=12.5"), 0) << "a '.' is not a separator then";
  settings = previous;
  EXPECT_EQ(THTMLMarkupParser::ReadWidth("img width=12.5"), 12.5F);
}

// Attribute patterns run on whatever a tag holds; long runs of the characters the patterns
// repeat over must neither hang nor change the answer.
TEST(MarkupParser, LongRunsOfQuotesBlanksAndEqualsSignsAreReadInBoundedTime) {
  // A pattern with two neighbouring repeats over the same characters can try each split of a run,
  // which for 50000 characters comes to over a billion steps.
  const std::string blanks(50000, ' ');
  const std::string quotes(50000, '\'');
  const std::string equals(50000, '=');
  EXPECT_EQ(THTMLMarkupParser::ReadFontSize("font size" + blanks + "=" + blanks + "'14'"), 14);
  EXPECT_EQ(THTMLMarkupParser::ReadColor("font color=" + quotes), 0u);
  EXPECT_EQ(THTMLMarkupParser::ReadColor("font color" + equals + "red"), 0u);
  EXPECT_EQ(THTMLMarkupParser::ReadClear("br clear=" + blanks + quotes), "");
  EXPECT_EQ(THTMLMarkupParser::ReadAttribute("table border" + blanks + equals, "border"), equals.substr(1))
      << "the value is everything after the first '='";
  EXPECT_EQ(ParseWithoutLabel("<font size=" + quotes + blanks + equals + ">x</font>"), "'x'");
  EXPECT_EQ(ParseWithoutLabel("<img src=" + std::string(50000, '"') + ">x</img>"), "[img x 0x0 middle]")
      << "no source read: the text names the image";
}

// A small stand-in for the fuzz target that runs with every test run: markup cut, spliced
// and sprinkled with markup characters, from a fixed seed.
TEST(MarkupParser, ParsesMangledMarkupWithoutFailing) {
  const std::string pieces[] = {
      "<table border=1 bordercolor=red><tr><th>h</th><td width=50 color=blue>a<b>b</b>\nc<br>d</td></tr></table>",
      "<font size='18' color=#f00 bgcolor=\"yellow\">x</font>", "<img src=logo width=32px align=right>",
      "<img>named</img>", "<a href='p'>go</a>", "<li>item</li>\r\n", "<br clear=both>", "<p align=center>c</p>",
      "\xff\xfe<\xc3>", "</b></tr></td></table>",
  };
  const char sprinkles[] = "<>/='\" \r\n#";
  std::uint32_t seed = 12345;
  // Gives a number from 0 to Bound - 1; Bound must not be 0, as it divides. The state wraps around
  // at 32 bits, which is defined for unsigned numbers. Its lowest 8 bits are shifted away because
  // the low bits of such a generator repeat after few steps, the lowest one after 2.
  auto next = [&seed](std::uint32_t Bound) {
    seed = seed * 1664525U + 1013904223U;
    return (seed >> 8) % Bound;
  };
  THTMLMarkupParser parser(nullptr);
  for (int round = 0; round < 3000; ++round) {
    std::string markup;
    for (std::uint32_t n = next(6); n > 0; --n) {
      const std::string& piece = pieces[next(std::size(pieces))];
      const std::size_t from = next(static_cast<std::uint32_t>(piece.size()));
      markup += piece.substr(from, next(static_cast<std::uint32_t>(piece.size() - from + 1)));
      // sizeof counts the closing zero byte, so one is taken off to pick from the characters
      // alone. A position equal to the size is allowed and appends.
      if (next(3) == 0) markup.insert(next(static_cast<std::uint32_t>(markup.size() + 1)), 1, sprinkles[next(sizeof sprinkles - 1)]);
    }
    const std::vector<THTMLTextSegment>& segments = parser.Parse(markup);
    for (const THTMLTextSegment& segment : segments) {
      // Parsing only takes characters away, so no segment can be longer than the whole markup; a
      // longer one would mean text copied twice or read past its end.
      EXPECT_LE(segment.Text.size(), markup.size()) << markup;
    }
  }
}

TEST(RegexPattern, MatchesWithoutRegardToCaseAndAnswersGroupOne) {
  const TRegexPattern pattern(R"(name\s*=\s*([^\s]+))");
  EXPECT_EQ(pattern.FirstGroup("x NAME = Value y").value_or("?"), "Value");
  EXPECT_EQ(pattern.FirstGroup("été name=déjà").value_or("?"), "déjà") << "UTF-8 is read as characters";
  EXPECT_FALSE(pattern.FirstGroup("nothing here"));
  EXPECT_FALSE(pattern.FirstGroup("name=\xff\xfe")) << "invalid UTF-8 never matches";
}

TEST(RegexPattern, APatternThatWouldBacktrackForeverFailsToMatch) {
  // A run of n letters can be split between the two repeats in 2^(n-1) ways. With 64 letters and a
  // b at the end all would have to be tried before giving up; the answer must be no match, not an
  // endless search or an exception. With 8 letters the first try succeeds.
  const TRegexPattern pattern("^(a+)+$");
  EXPECT_FALSE(pattern.FirstGroup(std::string(64, 'a') + "b"));
  EXPECT_EQ(pattern.FirstGroup(std::string(8, 'a')).value_or("?"), "aaaaaaaa");
}

TEST(RegexPattern, RefusesAPatternThatDoesNotCompile) {
  EXPECT_THROW(TRegexPattern("(unclosed"), Exception);
}

} // namespace
} // namespace corvane
