// Painting the rich-text label: the flow of its segments drawn line by line (styled words,
// highlights, bullets, links), images from the registry or the image list, and table cells
// (their frames here; their runs come through the flow like any other line). It
// leaves the floated images, their lowest bottom and the painted bottom for measuring, and
// the link areas for the pointer.

#include <corvane/richtext/AdvancedHTMLLabel.h>

#include <corvane/platform/Canvas.h>
#include <corvane/richtext/RichTextFlow.h>

#include <algorithm>

namespace corvane {

namespace {

constexpr TAlphaColor MissingImageFill = 0xFFE8EEF4;
constexpr TAlphaColor MissingImageFrame = 0xFF9AA8B8;
constexpr TAlphaColor LinkColor = 0xFF0D6EFD;

// Draws what the flow places onto a canvas. The flow measures on the same canvas while it
// runs, so every drawing step leaves the canvas's font and brushes as it found them.
class TLabelPainter : public IFlowSink {
public:
  TLabelPainter(const TCorvaneAdvancedHTMLLabel& Label, TCanvas& Canvas, std::vector<TLinkArea>& Links)
      : label_(Label), canvas_(Canvas), links_(Links) {}

  void Line(const TFlowLine& Line) override {
    const TCanvasStateSaver state(canvas_);
    for (const TFlowWord& word : Line.Words) Word(word, Line);
    for (const TFlowImage& image : Line.Images) Image(image);
  }

  void BlockImage(const TFlowImage& Image) override {
    const TCanvasStateSaver state(canvas_);
    this->Image(Image);
  }

  void Table(const TFlowTable& Table) override {
    const TCanvasStateSaver state(canvas_);
    const TTableData& data = Table.Style->TableData;
    ForEachCell(data, Table.Geometry, Table.Top,
                [&](const TTableCell& Cell, const TRectF& Rect) { CellFrame(Cell, Rect, data); });
  }

private:
  // A link in the label's own colour is drawn in the link colour; a link given a colour
  // of its own keeps it.
  [[nodiscard]] TAlphaColor ColorOf(const THTMLTextStyleBase& Style) const {
    const TAlphaColor text = label_.GetTextColor();
    const TAlphaColor color = Style.Color != 0 ? Style.Color : text;
    return Style.IsLink && color == text ? LinkColor : color;
  }

  void Word(const TFlowWord& Word, const TFlowLine& Line) {
    const TRectF box = TRectF::FromSize(Word.X, Line.Top, Word.Width, Line.Height);
    const THTMLTextStyle& style = *Word.Style;
    if (style.BackgroundColor != 0 && !Word.IsBulletMark) {
      // The highlight covers the text, not the whole line box.
      const float textHeight = Word.Font.Size * 1.3F;
      canvas_.Fill().SetKind(TBrushKind::Solid);
      canvas_.Fill().SetColor(style.BackgroundColor);
      canvas_.FillRect(TRectF::FromSize(box.Left, box.Top + (box.Height() - textHeight) / 2, box.Width(), textHeight), 1);
    }
    Word.Font.ApplyTo(canvas_.Font());
    if (Word.IsBulletMark) {
      TFontStyles plain = Word.Font.Style;
      plain.erase(TFontStyle::fsUnderline).erase(TFontStyle::fsStrikeOut);
      canvas_.Font().SetStyle(plain);
    }
    canvas_.Fill().SetKind(TBrushKind::Solid);
    canvas_.Fill().SetColor(ColorOf(style));
    canvas_.FillText(box, Word.Text, false, 1, TTextAlign::Leading, TTextAlign::Center);
    if (style.IsLink && !Word.IsBulletMark) links_.push_back({box, style.LinkHref});
  }

  void Image(const TFlowImage& Image) {
    if (const TBitmap* bitmap = label_.FindImage(Image.Style->ImageName); bitmap != nullptr && !bitmap->IsEmpty()) {
      const TRectF source = TRectF::FromSize(0, 0, static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height()));
      canvas_.DrawBitmap(*bitmap, source, Image.Rect, 1);
      return;
    }
    // A missing image keeps its place, as a frame with its name.
    canvas_.Fill().SetKind(TBrushKind::Solid);
    canvas_.Fill().SetColor(MissingImageFill);
    canvas_.FillRect(Image.Rect, 1);
    canvas_.Stroke().SetKind(TBrushKind::Solid);
    canvas_.Stroke().SetColor(MissingImageFrame);
    canvas_.Stroke().SetThickness(1);
    canvas_.DrawRect(Image.Rect, 1);
    canvas_.Font().SetSize(std::clamp(Image.Rect.Height() / 3, 6.0F, 11.0F));
    canvas_.Font().SetStyle({});
    if (canvas_.TextWidth(Image.Style->ImageName) <= Image.Rect.Width() - 4) {
      canvas_.Fill().SetColor(MissingImageFrame);
      canvas_.FillText(Image.Rect, Image.Style->ImageName, false, 1, TTextAlign::Center, TTextAlign::Center);
    }
  }

  void CellFrame(const TTableCell& Cell, const TRectF& Rect, const TTableData& Table) {
    if (Cell.IsHeader) {
      canvas_.Fill().SetKind(TBrushKind::Solid);
      canvas_.Fill().SetColor(Table.HeaderBgColor);
      canvas_.FillRect(Rect, 1);
    }
    if (Table.HasBorder) {
      canvas_.Stroke().SetKind(TBrushKind::Solid);
      canvas_.Stroke().SetColor(Table.BorderColor);
      canvas_.Stroke().SetThickness(1);
      canvas_.DrawRect(Rect, 1);
    }
  }

  const TCorvaneAdvancedHTMLLabel& label_;
  TCanvas& canvas_;
  std::vector<TLinkArea>& links_;
};

} // namespace

void TCorvaneAdvancedHTMLLabel::Paint(TCanvas& Canvas) {
  EnsureSegments();
  FLinkAreas.clear();
  const TCanvasStateSaver state(Canvas);
  TLabelPainter painter(*this, Canvas, FLinkAreas);
  std::vector<TFloatingImage> floats;
  const float bottom = RunFlow(Canvas, &painter, &floats);
  FFloatingImages = std::move(floats);
  FFloatBottom = 0;
  for (const TFloatingImage& image : FFloatingImages) FFloatBottom = std::max(FFloatBottom, image.BottomY);
  FPaintedBottom = bottom;
}

const TLinkArea* TCorvaneAdvancedHTMLLabel::LinkAt(TPointF Point) const {
  const auto found = std::find_if(FLinkAreas.begin(), FLinkAreas.end(),
                                  [Point](const TLinkArea& link) { return link.Rect.Contains(Point); });
  return found == FLinkAreas.end() ? nullptr : &*found;
}

void TCorvaneAdvancedHTMLLabel::MouseMove(TShiftState Shift, float X, float Y) {
  TCorvaneFamilyMember::MouseMove(Shift, X, Y);
  const TLinkArea* link = LinkAt({X, Y});
  SetCursor(link != nullptr ? TCursor::crHandPoint : TCursor::crDefault);
  SetHint(link != nullptr ? link->Href : std::string());
}

void TCorvaneAdvancedHTMLLabel::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TCorvaneFamilyMember::MouseUp(Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft) return;
  if (const TLinkArea* link = LinkAt({X, Y})) FOnLinkClick(this, link->Href);
}

} // namespace corvane
