#pragma once

// THTMLMarkupParser: turns the small HTML-like markup of a rich-text label into a flat list
// of styled segments (runs of text, line breaks, images, tables). One call of Parse rebuilds
// the whole result; the parser never fails on markup: unknown tags are ignored, unreadable
// numbers and colours read as 0.
//
//   MarkupParser.cpp      the character walk, text emission and tag handling
//   MarkupTables.cpp      tables, rows and cells
//   MarkupAttributes.cpp  the attribute readers (one regular expression each)
//   MarkupColors.cpp      colour names and hex forms

#include <corvane/richtext/MarkupTypes.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TCorvaneAdvancedHTMLLabel;

class THTMLMarkupParser {
public:
  // Owner is the label whose font size and text colour start every parse; it may be null
  // (then 12 and "not set").
  explicit THTMLMarkupParser(const TCorvaneAdvancedHTMLLabel* Owner);

  // The segments of Text; the list is the parser's and lives until the next Parse.
  const std::vector<THTMLTextSegment>& Parse(std::string_view Text);

  // "red", "#f00", "#FF0000" ... as 0xAARRGGBB; 0 for anything unknown or malformed.
  static TAlphaColor ParseColor(std::string_view Value);

  // Attribute readers: each applies one case-insensitive pattern anywhere in the text of a
  // tag (its name and attributes, without the angle brackets) and reads group 1 of the
  // first match.
  static float ReadFontSize(std::string_view Tag);
  static TAlphaColor ReadColor(std::string_view Tag);
  static TAlphaColor ReadBackgroundColor(std::string_view Tag);
  static std::string ReadHref(std::string_view Tag);
  static float ReadWidth(std::string_view Tag);
  static float ReadHeight(std::string_view Tag);
  static TImageAlignment ReadImageAlignment(std::string_view Tag);
  static TTextHorizontalAlignment ReadTextAlignment(std::string_view Tag);
  static std::string ReadSource(std::string_view Tag);
  static std::string ReadClear(std::string_view Tag);
  static std::string ReadAttribute(std::string_view Tag, std::string_view Name);

private:
  void Reset();
  [[nodiscard]] THTMLTextStyle InitialStyle() const;
  void NewLine(std::string& TextBuf);
  void AddLineBreak(const THTMLTextSegment& LineBreak);
  void EmitText(const std::string& S);
  void HandleTag(const std::string& Tag, bool Closing);
  void HandleClosingTag(const std::string& T);
  void HandleOpeningTag(const std::string& Tag, const std::string& T);
  void Pop();
  void OpenImage(const std::string& Tag);
  void ClearImageFields();
  // Tables (MarkupTables.cpp).
  void OpenTable(const std::string& Tag);
  void CloseTable();
  void OpenRow();
  void CloseRow();
  void OpenCell(const std::string& Tag, bool IsHeader);
  void CloseCell();

  const TCorvaneAdvancedHTMLLabel* FOwner;
  THTMLTextStyle FCurrent;
  std::vector<THTMLTextStyle> FStyleStack;
  std::vector<THTMLTextSegment> FSegments;
  bool FPendingImage = false;
  THTMLTextStyle FPendingImageStyle;
  bool FInTable = false;
  bool FInRow = false;
  bool FInCell = false;
  std::vector<TTableRow> FRows;
  std::vector<TTableCell> FCells;
  std::string FCellText;
  std::vector<THTMLTextSegmentBase> FCellSegments;
  bool FCellIsHeader = false;
  TAlphaColor FCellTextColor = 0;
  float FCellWidth = 0;
  bool FTableHasBorder = false;
  TAlphaColor FTableBorderColor = 0;
  TAlphaColor FTableHeaderBg = 0;
  TAlphaColor FTableHeaderText = 0;
};

} // namespace corvane
