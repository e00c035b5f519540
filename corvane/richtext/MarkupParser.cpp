// The markup parser: one walk over the characters with a text buffer and a tag buffer, a
// stack of styles for nested tags, and the text emitted as segments in the current style.

#include <corvane/richtext/MarkupParser.h>

#include <corvane/platform/Text.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>

#include <algorithm>

namespace corvane {

namespace {

constexpr TAlphaColor LinkBlue = 0xFF0000FF;
constexpr TAlphaColor HighlightYellow = 0xFFFFFF00;

bool IsBlank(std::string_view Text) { return TrimView(Text).empty(); }

bool IsOneOf(std::string_view T, std::initializer_list<std::string_view> Names) {
  return std::find(Names.begin(), Names.end(), T) != Names.end();
}

THTMLTextSegment LineBreakSegment(const THTMLTextStyle& Style) {
  THTMLTextSegment segment;
  segment.Style = Style;
  segment.IsLineBreak = true;
  return segment;
}

// Whether a run in a cell has anything that plain cell text would lose.
bool HasVisibleStyle(const THTMLTextStyleBase& Style) {
  return Style.IsBold || Style.IsItalic || Style.IsUnderline || Style.IsStrikeOut || Style.FontSize > 0 ||
         Style.Color != 0 || Style.BackgroundColor != 0 || Style.IsImage;
}

} // namespace

THTMLMarkupParser::THTMLMarkupParser(const TCorvaneAdvancedHTMLLabel* Owner) : FOwner(Owner) {}

void THTMLMarkupParser::Reset() {
  FSegments.clear();
  FStyleStack.clear();
  FPendingImage = false;
  FInTable = false;
  FInRow = false;
  FInCell = false;
  FCellText.clear();
  FCellSegments.clear();
  FCellTextColor = 0;
  FCellWidth = 0;
  FTableBorderColor = 0;
  FTableHeaderBg = 0;
  FTableHeaderText = 0;
  FRows.clear();
  FCells.clear();
}

THTMLTextStyle THTMLMarkupParser::InitialStyle() const {
  THTMLTextStyle style;
  style.FontSize = 12;
  if (FOwner != nullptr && !FOwner->IsDestroying()) {
    style.FontSize = FOwner->TextSettings().Font().Size();
    style.Color = FOwner->GetTextColor();
  }
  return style;
}

const std::vector<THTMLTextSegment>& THTMLMarkupParser::Parse(std::string_view Text) {
  Reset();
  FCurrent = InitialStyle();
  std::string textBuf;
  std::string tagBuf;
  bool inTag = false;
  bool closing = false;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') {
      ++i;
      NewLine(textBuf);
    } else if (c == '\n') {
      NewLine(textBuf);
    } else if (c == '<') {
      // Blank text between table tags is layout of the source, not content; inside a cell,
      // a blank after a run separates it from the next one ("<b>a</b> <i>b</i>").
      const bool emits = FInCell ? !(IsBlank(textBuf) && FCellSegments.empty()) : !FInTable;
      if (!textBuf.empty() && emits) EmitText(textBuf);
      textBuf.clear();
      tagBuf.clear();
      closing = false;
      inTag = true;
    } else if (c == '>') {
      if (!inTag) continue; // a '>' outside a tag is dropped
      if (LowerCaseAscii(TrimView(tagBuf)).starts_with("br")) {
        THTMLTextSegment lineBreak = LineBreakSegment(FCurrent);
        lineBreak.Style.ClearFloats = ReadClear(tagBuf);
        AddLineBreak(lineBreak);
      } else {
        HandleTag(tagBuf, closing);
      }
      tagBuf.clear();
      inTag = false;
    } else if (inTag) {
      if (tagBuf.empty() && c == '/') {
        closing = true;
      } else {
        tagBuf += c;
      }
    } else {
      textBuf += c;
    }
  }
  if (!textBuf.empty()) EmitText(textBuf); // an unfinished tag at the end is dropped
  return FSegments;
}

void THTMLMarkupParser::NewLine(std::string& TextBuf) {
  if (FInTable && !FInCell) {
    TextBuf.clear(); // text between table tags outside cells is dropped
    return;
  }
  if (!TextBuf.empty()) EmitText(TextBuf);
  TextBuf.clear();
  AddLineBreak(LineBreakSegment(FCurrent));
}

void THTMLMarkupParser::AddLineBreak(const THTMLTextSegment& LineBreak) {
  if (FInCell) {
    // A break inside a cell belongs to the cell, whether a newline or a br tag made it.
    FCellText += "<br>";
    THTMLTextSegmentBase cellBreak;
    cellBreak.IsLineBreak = true;
    FCellSegments.push_back(cellBreak);
    return;
  }
  FSegments.push_back(LineBreak);
}

void THTMLMarkupParser::EmitText(const std::string& S) {
  if (FInCell) {
    FCellText += S;
    if (HasVisibleStyle(FCurrent)) FCellSegments.push_back({S, FCurrent, false});
    return;
  }
  THTMLTextSegment segment;
  if (FPendingImage) {
    // The text inside an image tag without a source names the image.
    segment.Style = FPendingImageStyle;
    segment.Style.ImageName = S;
  } else {
    segment.Text = S;
    segment.Style = FCurrent;
  }
  FSegments.push_back(std::move(segment));
}

void THTMLMarkupParser::Pop() {
  if (FStyleStack.empty()) return;
  FCurrent = std::move(FStyleStack.back());
  FStyleStack.pop_back();
}

void THTMLMarkupParser::HandleTag(const std::string& Tag, bool Closing) {
  const std::string t = LowerCaseAscii(TrimView(Tag));
  if (Closing) {
    HandleClosingTag(t);
  } else {
    HandleOpeningTag(Tag, t);
  }
}

void THTMLMarkupParser::HandleClosingTag(const std::string& T) {
  if (IsOneOf(T, {"b", "strong", "i", "em", "u", "s", "strike", "font", "li", "center", "left", "right", "bgcolor",
                  "a", "p", "div"})) {
    Pop();
  } else if (T == "image" || T == "img") {
    FPendingImage = false;
    Pop();
  } else if (T == "table") {
    CloseTable();
  } else if (T == "tr") {
    CloseRow();
  } else if (T == "td" || T == "th") {
    CloseCell();
  }
}

// The rows that compare the whole tag accept no attributes; the rows that test the
// beginning also take other tags with the same beginning ("<pre>" is a paragraph).
void THTMLMarkupParser::HandleOpeningTag(const std::string& Tag, const std::string& T) {
  FStyleStack.push_back(FCurrent);
  if (T == "b" || T == "strong") {
    FCurrent.IsBold = true;
  } else if (T == "i" || T == "em") {
    FCurrent.IsItalic = true;
  } else if (T == "u") {
    FCurrent.IsUnderline = true;
  } else if (T == "s" || T == "strike") {
    FCurrent.IsStrikeOut = true;
  } else if (T == "li") {
    FCurrent.IsBulletPoint = true;
  } else if (T == "center") {
    FCurrent.HorizontalAlignment = TTextHorizontalAlignment::haCenter;
  } else if (T == "left") {
    FCurrent.HorizontalAlignment = TTextHorizontalAlignment::haLeft;
  } else if (T == "right") {
    FCurrent.HorizontalAlignment = TTextHorizontalAlignment::haRight;
  } else if (T.starts_with("p") || T.starts_with("div")) {
    FCurrent.HorizontalAlignment = ReadTextAlignment(Tag);
  } else if (T.starts_with("a")) {
    FCurrent.IsLink = true;
    FCurrent.LinkHref = ReadHref(Tag);
    FCurrent.IsUnderline = true;
    if (FCurrent.Color == 0) FCurrent.Color = LinkBlue;
  } else if (T.starts_with("font")) {
    if (const float size = ReadFontSize(Tag); size > 0) FCurrent.FontSize = size;
    if (const TAlphaColor color = ReadColor(Tag); color != 0) FCurrent.Color = color;
    if (const TAlphaColor background = ReadBackgroundColor(Tag); background != 0)
      FCurrent.BackgroundColor = background;
  } else if (T.starts_with("bgcolor")) {
    const TAlphaColor background = ReadBackgroundColor(Tag);
    FCurrent.BackgroundColor = background != 0 ? background : HighlightYellow;
  } else if (T.starts_with("image") || T.starts_with("img")) {
    OpenImage(Tag);
  } else if (T.starts_with("table")) {
    OpenTable(Tag);
  } else if (T == "tr") {
    OpenRow();
  } else if (T.starts_with("td")) {
    OpenCell(Tag, false);
  } else if (T.starts_with("th")) {
    OpenCell(Tag, true);
  }
}

void THTMLMarkupParser::OpenImage(const std::string& Tag) {
  FCurrent.IsImage = true;
  FCurrent.ImageWidth = ReadWidth(Tag);
  FCurrent.ImageHeight = ReadHeight(Tag);
  FCurrent.ImageAlignment = ReadImageAlignment(Tag);
  if (std::string source = ReadSource(Tag); !source.empty()) {
    FCurrent.ImageName = std::move(source);
    EmitText(std::string());
    ClearImageFields();
  } else {
    // The text up to the closing image tag names the image.
    FPendingImageStyle = FCurrent;
    FPendingImage = true;
  }
}

void THTMLMarkupParser::ClearImageFields() {
  FCurrent.IsImage = false;
  FCurrent.ImageName.clear();
  FCurrent.ImageWidth = 0;
  FCurrent.ImageHeight = 0;
}

} // namespace corvane
