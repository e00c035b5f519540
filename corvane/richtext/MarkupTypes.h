#pragma once

// The records a markup text is parsed into: styled segments (a run of text, a line break,
// an image or a whole table), the table model, and the floated images that painting leaves
// for measurement. Strings are UTF-8; colours are 0xAARRGGBB with 0 meaning "not set".

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Geometry.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

enum class TImageAlignment : std::uint8_t {
  iaTop,    // inline, top on the line's top
  iaMiddle, // inline, centred on the line
  iaBottom, // inline, bottom on the line's bottom
  iaLeft,   // floated at the left edge, text flows beside it
  iaRight,  // floated at the right edge, text flows beside it
  iaCenter, // on a line of its own, centred
};

enum class TTextHorizontalAlignment : std::uint8_t {
  haLeft,   // lines start at the left edge
  haCenter, // lines are centred
  haRight,  // lines end at the right edge
};

enum class TTableCellAlign : std::uint8_t {
  tcaLeft,   // cell text at the left
  tcaCenter, // cell text centred
  tcaRight,  // cell text at the right
};

// The style of a run inside a table cell.
struct THTMLTextStyleBase {
  bool IsBold = false;
  bool IsItalic = false;
  bool IsUnderline = false;
  bool IsStrikeOut = false;
  float FontSize = 0;              // points; 0 means the label's size
  TAlphaColor Color = 0;           // 0 means the label's colour
  TAlphaColor BackgroundColor = 0; // highlight behind the text; 0 none
  bool IsBulletPoint = false;      // the run belongs to a list item
  bool IsImage = false;            // the segment is an image
  std::string ImageName;           // image source name
  float ImageWidth = 0;            // requested size; 0 unset
  float ImageHeight = 0;
  TImageAlignment ImageAlignment = TImageAlignment::iaMiddle;
  TTextHorizontalAlignment HorizontalAlignment = TTextHorizontalAlignment::haLeft;
  bool IsLink = false;
  std::string LinkHref;
  std::string ClearFloats; // "left", "right", "both" or empty (on line breaks)

  bool operator==(const THTMLTextStyleBase&) const = default;
};

struct THTMLTextSegmentBase {
  std::string Text;
  THTMLTextStyleBase Style;
  bool IsLineBreak = false;

  bool operator==(const THTMLTextSegmentBase&) const = default;
};

struct TTableCell {
  std::string Content;                       // the cell's plain text
  std::vector<THTMLTextSegmentBase> Segments; // the cell's styled runs
  bool IsHeader = false;
  int ColSpan = 1;
  TTableCellAlign Align = TTableCellAlign::tcaLeft;
  float Width = 0;         // requested width; 0 unset
  TAlphaColor TextColor = 0; // 0 unset

  bool operator==(const TTableCell&) const = default;
};

struct TTableRow {
  std::vector<TTableCell> Cells;
  float Height = 0; // 0 after parsing; filled by painting

  bool operator==(const TTableRow&) const = default;
};

struct TTableData {
  std::vector<TTableRow> Rows;
  std::vector<float> ColumnWidths; // empty after parsing
  float TotalWidth = 0;
  bool HasBorder = false;
  float CellPadding = 4;
  float CellSpacing = 2;
  TAlphaColor BorderColor = 0xFF808080;
  TAlphaColor HeaderBgColor = 0xFFF0F0F0;
  TAlphaColor HeaderTextColor = 0;

  bool operator==(const TTableData&) const = default;
};

struct THTMLTextStyle : THTMLTextStyleBase {
  bool IsTable = false;
  TTableData TableData;

  bool operator==(const THTMLTextStyle&) const = default;
};

struct THTMLTextSegment {
  std::string Text;
  THTMLTextStyle Style;
  bool IsLineBreak = false;

  bool operator==(const THTMLTextSegment&) const = default;
};

struct TFloatingImage {
  TRectF Rect;
  TImageAlignment Alignment = TImageAlignment::iaLeft;
  float BottomY = 0; // the rectangle's bottom when created
  std::string ImageName;
};

} // namespace corvane
