#pragma once

// TRichTextFlow: the segments of a rich-text label laid out line by line at a width. It is
// the one description of where things go: measuring runs it to learn the height, painting
// runs it and draws what it places, so that what is painted is what was measured.
//
// Lines are filled word by word (the text split at blanks, each blank kept with the word
// before it) and break when a word would pass the width; a line is as high as the label's
// line height for the largest font on it. Images advance along the line (centred ones take
// a line of their own), tables stand on their own lines, and each table cell's runs are a
// flow of their own at the cell's width.
//
// Images take room as they are drawn: an inline image makes its line tall enough for it,
// an image floated left or right stays at its edge from the top of a line and the lines
// beside it are shortened, and a line break that clears floats moves below them.

#include <corvane/platform/Canvas.h>
#include <corvane/richtext/MarkupTypes.h>
#include <corvane/richtext/TableGeometry.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace corvane {

// A font as a value (TFont itself is not copyable).
struct TFontSpec {
  std::string Family = TFont::DefaultFamily;
  float Size = TFont::DefaultSize;
  TFontStyles Style;

  static TFontSpec Of(const TFont& Font) { return {Font.Family(), Font.Size(), Font.Style()}; }
  void ApplyTo(TFont& Font) const {
    Font.SetFamily(Family);
    Font.SetSize(Size);
    Font.SetStyle(Style);
  }
};

// Word widths measured in their fonts, kept from one run of a flow to the next: a label laid
// out again at a new width breaks its lines anew but measures no word twice. The owner
// forgets them when its content or font changes; a new measuring backend forgets them too.
class TWordWidths {
public:
  // The width of Piece in Canvas's current font, measured on first use.
  float Of(const TCanvas& Canvas, const std::string& Piece);
  void Clear() { widths_.clear(); }

private:
  std::map<std::tuple<std::string, float, std::uint32_t, std::string>, float> widths_;
  std::uint64_t backend_ = 0;
};

// A word (or a bullet mark) placed on a line.
struct TFlowWord {
  float X = 0;
  float Width = 0;
  std::string Text;
  const THTMLTextStyle* Style = nullptr;
  TFontSpec Font; // the font the word is measured and drawn in
  bool IsBulletMark = false;
};

struct TFlowImage {
  TRectF Rect;
  const THTMLTextStyle* Style = nullptr;
};

struct TFlowLine {
  float Top = 0;
  float Height = 0;
  std::vector<TFlowWord> Words;
  std::vector<TFlowImage> Images; // inline images
};

struct TFlowTable {
  float Top = 0;
  TTableGeometry Geometry;
  const THTMLTextStyle* Style = nullptr;
};

// What a run of the flow hands over for drawing.
class IFlowSink {
public:
  virtual ~IFlowSink() = default;
  // A finished line; words and images are in their final places.
  virtual void Line(const TFlowLine& Line) = 0;
  // A centred or floated image.
  virtual void BlockImage(const TFlowImage& Image) = 0;
  // A table's cell backgrounds and borders; the lines of its cells follow through Line.
  virtual void Table(const TFlowTable& Table) = 0;
};

// How high a line is.
enum class TFlowLineHeights : std::uint8_t {
  Label, // the label's line height for the largest font on it, at least 18
  Text,  // the text's own height in the largest font on it, as a text layout sets lines (table cells)
};

struct TFlowSettings {
  float Width = 100;           // the width lines fill
  TFontSpec BaseFont;          // the label's font
  float LineSpacing = 1;       // the label's line-height factor
  TFlowLineHeights LineHeights = TFlowLineHeights::Label;
  TAlphaColor TextColor = 0;   // the label's colour, which a table cell's colour replaces
  // The size an image is placed at: its requested size, or its bitmap's where unset.
  std::function<TSizeF(const THTMLTextStyleBase& Image)> ImageSize;
  // Where words already measured are kept; null for a flow that keeps its own for one run.
  TWordWidths* WordWidths = nullptr;
};

// The label's line height for a font size: the larger of size x 1.1 + 2 and
// size x 1.4 + (spacing - 1) x size x 0.6, at least 16.
float RichTextLineHeight(float FontSize, float LineSpacing);

// How far Y moves to clear floats: below the floats on the side(s) Clear names
// ("left", "right", "both"), plus 4; 4 below Y for any other non-empty Clear.
float ClearBelowFloats(float Y, const std::string& Clear, const std::vector<TFloatingImage>& Floats,
                       float FloatBottom);

class TRichTextFlow {
public:
  // Measures text on Canvas (its font is changed while the flow runs and restored after).
  // Sink may be null when only the height is wanted.
  TRichTextFlow(TCanvas& Canvas, TFlowSettings Settings, IFlowSink* Sink);

  // Lays out Segments and answers the height they take, floats included.
  float Run(const std::vector<THTMLTextSegment>& Segments);

  // The floated images placed, and the lowest of their bottoms.
  [[nodiscard]] const std::vector<TFloatingImage>& Floats() const { return floats_; }
  [[nodiscard]] float FloatBottom() const { return float_bottom_; }

private:
  void LineBreak(const THTMLTextSegment& Segment);
  void PlaceTable(const THTMLTextSegment& Segment);
  // Runs a cell's own flow ContentWidth wide on the same canvas; lines go to Sink, if any.
  float RunCell(const TTableCell& Cell, const TTableData& Table, float ContentWidth, IFlowSink* Sink);
  void PlaceImage(const THTMLTextSegment& Segment);
  void PlaceCentredImage(const THTMLTextSegment& Segment);
  void PlaceFloat(const THTMLTextSegment& Segment);
  void PlaceText(const THTMLTextSegment& Segment);
  void PlaceWord(std::string Piece, const THTMLTextSegment& Segment, bool IsBulletMark);
  [[nodiscard]] float WordWidth(const std::string& Piece);
  [[nodiscard]] float LineHeightFor(float FontSize);
  [[nodiscard]] float MinimumLineHeight() const;
  // The left and right edges of a line at the current Y, beside the floats there.
  [[nodiscard]] float LineLeft() const;
  [[nodiscard]] float LineRight() const;
  [[nodiscard]] float CurrentLineHeight();
  // The base line height, or more when an image on the line needs it.
  [[nodiscard]] float BaseLineHeight() const;
  [[nodiscard]] TSizeF ImageSize(const THTMLTextStyleBase& Style) const;
  // Ends the current line at Height and starts the next one below it.
  void Flush(float Height);
  void StartLine();

  TCanvas& canvas_;
  TFlowSettings settings_;
  IFlowSink* sink_;
  float base_size_;
  float x_ = 0;
  float line_left_ = 0;
  float y_ = 0;
  float lh_ = 0;
  float max_size_ = 0;
  bool block_ = false;
  bool bullet_open_ = false;
  TTextHorizontalAlignment line_align_ = TTextHorizontalAlignment::haLeft;
  float line_image_height_ = 0;
  TFlowLine line_;
  std::vector<TFloatingImage> floats_;
  float float_bottom_ = 0;
  // Widths of words already measured in this run, by size, style and text.
  TWordWidths own_word_widths_;
  // Text heights by font size, for lines as high as their text.
  std::map<float, float> text_height_cache_;
};

} // namespace corvane
