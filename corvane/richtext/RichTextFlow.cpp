// The flow of a rich-text label's segments, line by line. Sections: line heights and
// clearing; running; line breaks, tables and images; text and words; lines.

#include <corvane/richtext/RichTextFlow.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Text.h>

#include <algorithm>

namespace corvane {

namespace {

// No line of the label is shorter than this, whatever its font.
constexpr float LabelMinimumLineHeight = 18;
// The text a line's own height is measured on: a capital and a descender.
constexpr const char* LineHeightSample = "Ag";
// The mark written before the first run of a list item.
constexpr const char* BulletMark = "\u2022 ";

TFontStyles StyleFlags(const THTMLTextStyleBase& Style) {
  TFontStyles flags;
  if (Style.IsBold) flags.insert(TFontStyle::fsBold);
  if (Style.IsItalic) flags.insert(TFontStyle::fsItalic);
  if (Style.IsUnderline) flags.insert(TFontStyle::fsUnderline);
  if (Style.IsStrikeOut) flags.insert(TFontStyle::fsStrikeOut);
  return flags;
}

bool IsFloated(TImageAlignment Alignment) {
  return Alignment == TImageAlignment::iaLeft || Alignment == TImageAlignment::iaRight;
}

// Hands what a cell's flow places on to the label's sink, moved into the cell.
class TOffsetSink : public IFlowSink {
public:
  // A cell's flow starts at (0, 0), so adding the content rectangle's corner puts its output where
  // the cell stands in the label. The target is held by reference and must outlive this sink.
  TOffsetSink(IFlowSink& Target, TPointF Origin) : target_(Target), origin_(Origin) {}

  void Line(const TFlowLine& Line) override {
    TFlowLine moved = Line;
    moved.Top += origin_.Y;
    // Words have no Y of their own and follow the line's Top, so only X is moved; image rectangles
    // carry their own Y and are moved both ways.
    for (TFlowWord& word : moved.Words) word.X += origin_.X;
    for (TFlowImage& image : moved.Images) image.Rect = image.Rect.Offset(origin_.X, origin_.Y);
    target_.Line(moved);
  }

  void BlockImage(const TFlowImage& Image) override {
    target_.BlockImage({Image.Rect.Offset(origin_.X, origin_.Y), Image.Style});
  }

  void Table(const TFlowTable& Table) override {
    TFlowTable moved = Table;
    moved.Top += origin_.Y;
    target_.Table(moved);
  }

private:
  IFlowSink& target_;
  TPointF origin_;
};

} // namespace

// ---- Line heights and clearing ----

float RichTextLineHeight(float FontSize, float LineSpacing) {
  const double size = FontSize;
  const double a = size * 1.1 + 2;
  // Size 12 with spacing 1 gives 15.2 and 16.8, so 16.8; spacing 1.5 raises the second to 20.4.
  // Size 10 with spacing 1 gives 13 and 14, so the floor of 16 applies.
  const double b = size * 1.4 + (static_cast<double>(LineSpacing) - 1) * size * 0.6;
  return static_cast<float>(std::max({a, b, 16.0}));
}

float ClearBelowFloats(float Y, const std::string& Clear, const std::vector<TFloatingImage>& Floats,
                       float FloatBottom) {
  // Case and surrounding blanks don't matter in Clear. With Y 50 and a left float ending at 80,
  // "left" gives 84 and "right" gives 54; an empty Clear leaves 50.
  const std::string v = LowerCaseAscii(TrimView(Clear));
  const bool left = v == "left" || v == "both";
  const bool right = v == "right" || v == "both";
  float a = Y;
  for (const TFloatingImage& image : Floats) {
    if ((image.Alignment == TImageAlignment::iaLeft && left) || (image.Alignment == TImageAlignment::iaRight && right))
      a = std::max(a, image.BottomY);
  }
  if (v == "both") a = std::max(a, FloatBottom);
  if (a > Y) return a + 4;
  return v.empty() ? Y : Y + 4;
}

// ---- Running ----

TRichTextFlow::TRichTextFlow(TCanvas& Canvas, TFlowSettings Settings, IFlowSink* Sink)
    : canvas_(Canvas), settings_(std::move(Settings)), sink_(Sink), base_size_(settings_.BaseFont.Size) {}

float TRichTextFlow::Run(const std::vector<THTMLTextSegment>& Segments) {
  settings_.BaseFont.ApplyTo(canvas_.Font());
  x_ = 0;
  y_ = 0;
  // The height of a line in the base font, fixed for the whole run; BaseLineHeight uses it for
  // lines that an image or a table ends.
  lh_ = std::max(LineHeightFor(base_size_), MinimumLineHeight());
  max_size_ = base_size_;
  block_ = false;
  // StartLine reads y_ to find the left edge, so the position has to be set before it.
  StartLine();
  for (const THTMLTextSegment& segment : Segments) {
    if (segment.IsLineBreak) {
      LineBreak(segment);
    } else if (segment.Style.IsTable) {
      PlaceTable(segment);
    } else if (segment.Style.IsImage) {
      PlaceImage(segment);
    } else {
      PlaceText(segment);
    }
  }
  // A block already ended its own line; anything else is in a line still open.
  if (!block_) Flush(CurrentLineHeight());
  // A float can reach below the last line: text ending at 40 beside a float ending at 120 takes
  // 120.
  return std::max(y_, float_bottom_);
}

float TRichTextFlow::LineHeightFor(float FontSize) {
  if (settings_.LineHeights == TFlowLineHeights::Label) return RichTextLineHeight(FontSize, settings_.LineSpacing);
  if (const auto known = text_height_cache_.find(FontSize); known != text_height_cache_.end()) return known->second;
  TFont& font = canvas_.Font();
  const float size = font.Size();
  // The canvas font is borrowed for the sample and its size set back, because PlaceWord measures
  // the coming words in whatever font the canvas holds.
  font.SetSize(FontSize);
  const float height = canvas_.TextHeight(LineHeightSample);
  font.SetSize(size);
  text_height_cache_.emplace(FontSize, height);
  return height;
}

float TRichTextFlow::MinimumLineHeight() const {
  return settings_.LineHeights == TFlowLineHeights::Label ? LabelMinimumLineHeight : 0;
}

float TRichTextFlow::CurrentLineHeight() {
  // In Label mode, size 12 with spacing 1 gives 16.8, which the minimum raises to 18; an inline
  // image 30 high asks for 32 and wins.
  return std::max({LineHeightFor(max_size_), MinimumLineHeight(), line_image_height_});
}

float TRichTextFlow::BaseLineHeight() const { return std::max(lh_, line_image_height_); }

TSizeF TRichTextFlow::ImageSize(const THTMLTextStyleBase& Style) const {
  if (settings_.ImageSize) return settings_.ImageSize(Style);
  return {Style.ImageWidth, Style.ImageHeight};
}

// ---- Line breaks, tables and images ----

void TRichTextFlow::LineBreak(const THTMLTextSegment& Segment) {
  // The line is ended before max_size_ falls back, since its height depends on the largest font
  // seen on it. A break on an empty line still moves down, which makes a blank line.
  Flush(CurrentLineHeight());
  max_size_ = base_size_;
  block_ = false;
  bullet_open_ = false;
  // A clearing break moves below the floats still beside it.
  if (!Segment.Style.ClearFloats.empty() && float_bottom_ > y_) {
    // Moving y_ by hand leaves the new line's top and left edge out of date, so StartLine runs
    // again. Floats that already end above y_ are skipped by the test, and add no gap.
    y_ = ClearBelowFloats(y_, Segment.Style.ClearFloats, floats_, float_bottom_);
    StartLine();
  }
}

void TRichTextFlow::PlaceTable(const THTMLTextSegment& Segment) {
  const TTableData& table = Segment.Style.TableData;
  // The first pass over the cells: each runs without a sink, only to learn its height.
  const TTableGeometry geometry =
      MeasureTable(table, settings_.Width, canvas_.Font().Size(), [&](const TTableCell& Cell, float ContentWidth) {
        return RunCell(Cell, table, ContentWidth, nullptr);
      });
  // Only a line that has something on it is ended, so a table right after a break or another table
  // adds no blank line.
  if (x_ > line_left_) Flush(BaseLineHeight());
  if (sink_ != nullptr) {
    sink_->Table({y_, geometry, &Segment.Style});
    // The second pass runs each cell again, now with a sink. CellContentRect leaves the same width
    // MeasureTable passed in, and RunCell sets the font back each time, so lines break as they did
    // when measured. The table itself goes to the sink first, so that the text is drawn over its
    // backgrounds.
    ForEachCell(table, geometry, y_, [&](const TTableCell& Cell, const TRectF& Rect) {
      const TRectF content = CellContentRect(Rect, table);
      TOffsetSink cellSink(*sink_, {content.Left, content.Top});
      RunCell(Cell, table, content.Width(), &cellSink);
    });
  }
  y_ += geometry.Height;
  StartLine();
  // Tells Run that no open line is left, so it adds no line height after a table that ends the
  // text.
  block_ = true;
}

float TRichTextFlow::RunCell(const TTableCell& Cell, const TTableData& Table, float ContentWidth, IFlowSink* Sink) {
  // The cell's flow measures on this canvas; the font it leaves is set back for the rest.
  const TFontSpec font = TFontSpec::Of(canvas_.Font());
  // The copy keeps the image sizing and the pointer to the shared word widths, so with a shared
  // store the second pass finds the words the first one measured.
  TFlowSettings settings = settings_;
  settings.Width = ContentWidth;
  settings.BaseFont = font;
  settings.LineHeights = TFlowLineHeights::Text;
  // The segments are kept until the lines drawn from them are handed over.
  const std::vector<THTMLTextSegment> segments = CellSegments(Cell, Table, settings_.TextColor);
  const float height = TRichTextFlow(canvas_, std::move(settings), Sink).Run(segments);
  font.ApplyTo(canvas_.Font());
  return height;
}

void TRichTextFlow::PlaceImage(const THTMLTextSegment& Segment) {
  const TImageAlignment alignment = Segment.Style.ImageAlignment;
  if (alignment == TImageAlignment::iaCenter) {
    PlaceCentredImage(Segment);
    return;
  }
  if (IsFloated(alignment)) {
    PlaceFloat(Segment);
    return;
  }
  const TSizeF size = ImageSize(Segment.Style);
  if (x_ + size.Width > LineRight() - 4) {
    Flush(BaseLineHeight());
    // The top is 0 for now: Flush sets it once the line's height is known.
    line_.Images.push_back({TRectF::FromSize(x_, 0, size.Width, size.Height), &Segment.Style});
    x_ += size.Width + 4;
  } else {
    line_.Images.push_back({TRectF::FromSize(x_, 0, size.Width, size.Height), &Segment.Style});
    x_ += size.Width + 2;
  }
  // Set after the possible Flush, because starting a line resets it to 0.
  line_image_height_ = std::max(line_image_height_, size.Height + 2);
  block_ = false;
}

// A centred image takes a line of its own below the current one; text goes on after it.
void TRichTextFlow::PlaceCentredImage(const THTMLTextSegment& Segment) {
  const TSizeF size = ImageSize(Segment.Style);
  Flush(BaseLineHeight());
  // Centred in the full width, not between floats: 100 wide in 300 starts at 100.
  const float left = (settings_.Width - size.Width) / 2;
  if (sink_ != nullptr) sink_->BlockImage({TRectF::FromSize(left, y_, size.Width, size.Height), &Segment.Style});
  y_ += size.Height;
  StartLine();
  x_ = line_left_ + 2;
  block_ = true;
}

// The image stays at its edge from the top of a line, and the lines beside
// it are shortened until its bottom.
void TRichTextFlow::PlaceFloat(const THTMLTextSegment& Segment) {
  // A float starts at the top of a line, so a line already begun is ended first. The edges below
  // are read after that, as they depend on y_.
  if (x_ > line_left_) Flush(CurrentLineHeight());
  const TSizeF size = ImageSize(Segment.Style);
  const TImageAlignment alignment = Segment.Style.ImageAlignment;
  // Floats already at this height count: beside a left float ending at x 50, the next left one
  // starts at 54.
  const float left = alignment == TImageAlignment::iaLeft ? LineLeft() : LineRight() - size.Width;
  const TRectF rect = TRectF::FromSize(left, y_, size.Width, size.Height);
  floats_.push_back({rect, alignment, rect.Bottom, Segment.Style.ImageName});
  float_bottom_ = std::max(float_bottom_, rect.Bottom);
  if (sink_ != nullptr) sink_->BlockImage({rect, &Segment.Style});
  // y_ stays where it is, as text flows beside the image. The line is started again after the
  // float is recorded, so that its left edge takes the new float into account.
  StartLine();
  block_ = false;
}

// ---- Text and words ----

void TRichTextFlow::PlaceText(const THTMLTextSegment& Segment) {
  const THTMLTextStyle& style = Segment.Style;
  if (!style.ClearFloats.empty()) {
    const float cleared = ClearBelowFloats(y_, style.ClearFloats, floats_, float_bottom_);
    // The distance is passed as the line's height, so that y_ lands exactly on the cleared
    // position: from 50 to 84 is a height of 34.
    if (cleared > y_) Flush(cleared - y_);
  }
  const float size = style.FontSize > 0 ? style.FontSize : base_size_;
  canvas_.Font().SetSize(size);
  canvas_.Font().SetStyle(StyleFlags(style));
  max_size_ = std::max(max_size_, canvas_.Font().Size());
  // The first run with words on a line decides the alignment of the whole line; later runs on it
  // don't change it.
  if (line_.Words.empty()) line_align_ = style.HorizontalAlignment;

  // One mark per list item: the flag stays set over consecutive runs of the item, and a line break
  // or a run outside the list clears it.
  if (style.IsBulletPoint && !bullet_open_) PlaceWord(BulletMark, Segment, true);
  bullet_open_ = style.IsBulletPoint;

  const std::string& text = Segment.Text;
  std::size_t from = 0;
  // "a b " gives "a ", "b " and an empty last piece, which takes no room. A blank is a single byte
  // that is never part of a longer UTF-8 character, so no character is cut.
  while (true) {
    const std::size_t blank = text.find(' ', from);
    if (blank == std::string::npos) {
      PlaceWord(text.substr(from), Segment, false);
      break;
    }
    PlaceWord(text.substr(from, blank + 1 - from), Segment, false);
    from = blank + 1;
  }
  block_ = false;
}

void TRichTextFlow::PlaceWord(std::string Piece, const THTMLTextSegment& Segment, bool IsBulletMark) {
  const float width = WordWidth(Piece);
  // The test on x_ keeps a word wider than the line from breaking again and again: at the start of
  // a line it is placed anyway and runs past the edge. The blank kept with the word counts in its
  // width.
  if (x_ > line_left_ && x_ + width > LineRight()) {
    Flush(CurrentLineHeight());
    // Flush leaves max_size_ alone, so the new line starts from the font of the word that opens
    // it.
    max_size_ = canvas_.Font().Size();
    line_align_ = Segment.Style.HorizontalAlignment;
  }
  if (!Piece.empty() && sink_ != nullptr) {
    // Words are stored only for a sink, but x_ advances either way, so both kinds of run break
    // alike. The word points into Segment's style, so the segments must stay alive while the sink
    // uses the line.
    line_.Words.push_back({x_, width, std::move(Piece), &Segment.Style, TFontSpec::Of(canvas_.Font()), IsBulletMark});
  }
  x_ += width;
}

float TRichTextFlow::WordWidth(const std::string& Piece) {
  if (Piece.empty()) return 0;
  TWordWidths& widths = settings_.WordWidths != nullptr ? *settings_.WordWidths : own_word_widths_;
  return widths.Of(canvas_, Piece);
}

float TWordWidths::Of(const TCanvas& Canvas, const std::string& Piece) {
  // Widths from another text backend may differ, so a change of generation empties the store
  // before the lookup.
  if (const std::uint64_t backend = Application().TextLayoutsGeneration(); backend != backend_) {
    widths_.clear();
    backend_ = backend;
  }
  const TFont& font = Canvas.Font();
  auto key = std::make_tuple(font.Family(), font.Size(), font.Style().bits(), Piece);
  if (const auto known = widths_.find(key); known != widths_.end()) return known->second;
  const float width = Canvas.TextWidth(Piece);
  widths_.emplace(std::move(key), width);
  return width;
}

// ---- Lines ----

float TRichTextFlow::LineLeft() const {
  float left = 0;
  for (const TFloatingImage& image : floats_) {
    // Only the line's top is tested, and the bottom is exclusive: beside a float from 0 to 80, a
    // line starting at 79 is shortened over its whole height, one at 80 is not.
    if (image.Alignment == TImageAlignment::iaLeft && image.Rect.Top <= y_ && y_ < image.BottomY)
      left = std::max(left, image.Rect.Right + 4);
  }
  return left;
}

float TRichTextFlow::LineRight() const {
  float right = settings_.Width;
  for (const TFloatingImage& image : floats_) {
    if (image.Alignment == TImageAlignment::iaRight && image.Rect.Top <= y_ && y_ < image.BottomY)
      right = std::min(right, image.Rect.Left - 4);
  }
  return right;
}

// Callers set y_ first. The largest font size and the alignment carry over; the callers that need
// them changed do so themselves.
void TRichTextFlow::StartLine() {
  line_ = TFlowLine{};
  line_.Top = y_;
  line_left_ = LineLeft();
  x_ = line_left_;
  line_image_height_ = 0;
}

void TRichTextFlow::Flush(float Height) {
  // An empty line is not handed over, yet y_ still moves by Height.
  if (sink_ != nullptr && (!line_.Words.empty() || !line_.Images.empty())) {
    line_.Height = Height;
    float used = line_left_;
    for (const TFlowWord& word : line_.Words) used = std::max(used, word.X + word.Width);
    for (const TFlowImage& image : line_.Images) used = std::max(used, image.Rect.Right);
    // Must be read before y_ moves, as the right edge belongs to this line. With 200 used of 300,
    // centring shifts by 50 and right alignment by 100.
    const float room = LineRight() - used;
    float shift = 0;
    if (line_align_ == TTextHorizontalAlignment::haCenter) shift = room / 2;
    if (line_align_ == TTextHorizontalAlignment::haRight) shift = room;
    // A word that runs past the edge makes the room negative; the line then stays at its left
    // edge.
    shift = std::max(shift, 0.0F);
    for (TFlowWord& word : line_.Words) word.X += shift;
    for (TFlowImage& image : line_.Images) {
      const float h = image.Rect.Height();
      // For a line at 100, 40 high, an image 30 high gets its top at 105 in the middle, 100 at the
      // top and 110 at the bottom.
      float top = y_ + (Height - h) / 2;
      if (image.Style->ImageAlignment == TImageAlignment::iaTop) top = y_;
      if (image.Style->ImageAlignment == TImageAlignment::iaBottom) top = y_ + Height - h;
      image.Rect = TRectF::FromSize(image.Rect.Left + shift, top, image.Rect.Width(), h);
    }
    sink_->Line(line_);
  }
  y_ += Height;
  StartLine();
}

} // namespace corvane
