// Painting the advanced button. Sections: colours; corners; content rectangles; Paint;
// the image; the plain caption.
//
// Paint draws, in order: the rounded body (only the outer corners of a joined group's end
// members are rounded), the outline border, the dashed mark of a selected group member,
// then, clipped to the padding rectangle, the image and the caption.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/controls/ButtonColors.h>
#include <corvane/controls/CaptionWrap.h>
#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/ImageList.h>
#include <corvane/types/ImageSettings.h>

#include <cmath>

namespace corvane {

// ---- Colours ----

TButtonColors TCorvaneAdvancedButton::GetStateColors() const {
  TButtonColorInput input;
  input.Style = FButtonStyle;
  input.Controller = FStyleController.Get();
  input.CustomFillColor = FCustomFillColor;
  input.CustomStrokeColor = FCustomStrokeColor;
  input.CustomFontColor = FCustomFontColor;
  input.GroupSelectedColour = FGroupSelectedColour;
  input.Enabled = Enabled();
  input.SelectedInGroup = FIsSelected && !FGroupName.empty();
  input.StaysDown = FStaysDown;
  input.Pressed = FIsPressed;
  input.Hovered = FIsHovered;
  input.HoverEffect = FHoverEffect;
  return ResolveButtonColors(input);
}

// ---- Corners ----

namespace {

// The radius of the outer corners of a joined group's first and last members.
constexpr float GroupEndRadius = 6;

struct TCornerShape {
  TCorners Corners;
  float RadiusX;
  float RadiusY;
};

TCornerShape ShapeFor(TCorvaneAdvancedButton::TGroupPosition Position, float RadiusX, float RadiusY) {
  using TPos = TCorvaneAdvancedButton::TGroupPosition;
  switch (Position) {
  case TPos::gpFirst: return {{TCorner::TopLeft, TCorner::BottomLeft}, GroupEndRadius, GroupEndRadius};
  case TPos::gpMiddle: return {{}, 0, 0};
  case TPos::gpLast: return {{TCorner::TopRight, TCorner::BottomRight}, GroupEndRadius, GroupEndRadius};
  case TPos::gpNone: break;
  }
  return {AllCorners, RadiusX, RadiusY};
}

void SetSolidFill(TCanvas& Canvas, TAlphaColor Color) {
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(Color);
}

void SetStroke(TCanvas& Canvas, TAlphaColor Color, TStrokeDash Dash) {
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetColor(Color);
  Canvas.Stroke().SetThickness(1.5F);
  Canvas.Stroke().SetDash(Dash);
}

constexpr float BorderInset = 0.75F;    // half the border's thickness: the border stays inside
constexpr float SelectionInset = 2;     // the dashed mark of a selected group member
constexpr float CaptionInset = 5;       // the caption's rectangle without an image
constexpr float CaptionSlack = 10;      // a caption wraps when it needs more than its width less this
constexpr float LineHeightFactor = 1.2F;
constexpr float ImageOnlyMargin = 8;    // around an automatically sized centred image
constexpr float FallbackImageSide = 32; // a tinted image without a rectangle of its own
constexpr float OffsetThreshold = 0.001F;

} // namespace

// ---- Content rectangles ----

TRectF TCorvaneAdvancedButton::ContentRect() const {
  return {Padding().Left(), Padding().Top(), Width() - Padding().Right(), Height() - Padding().Bottom()};
}

bool TCorvaneAdvancedButton::HasImage() const {
  const TCustomImageList* list = FImageSettings->ImageList();
  return list != nullptr && FImageSettings->ImageIndex() >= 0 && FImageSettings->ImageIndex() < list->Count() &&
         FButtonLayout != TCorvaneButtonLayout::blTextOnly;
}

TCorvaneAdvancedButton::TContentRects TCorvaneAdvancedButton::CalculateContentRects() const {
  const TRectF k = ContentRect();
  const TCustomImageList* list = FImageSettings->ImageList();
  if (list == nullptr || FImageSettings->ImageIndex() < 0 || FImageSettings->ImageIndex() >= list->Count())
    return {k, {}};
  using TPos = TCorvaneImagePosition;
  const TPos position = FImageSettings->Position();
  // An image shown alone in the centre without a size of its own fills the content area
  // less a margin; the change is made on a copy, so the button's settings never change.
  TCorvaneImageSettings settings(nullptr);
  settings.Assign(*FImageSettings);
  if (FButtonLayout == TCorvaneButtonLayout::blImageOnly && position == TPos::ipCenter && settings.Size() <= 0)
    settings.SetSize(std::min(k.Width(), k.Height()) - ImageOnlyMargin);
  TContentRects rects;
  rects.ImageRect = settings.CalculateImageRect(k, {});
  rects.TextRect = settings.CalculateTextRect(k, rects.ImageRect);
  if (FButtonLayout != TCorvaneButtonLayout::blImageAndText || rects.ImageRect.IsEmpty()) return rects;
  const float gap = settings.Spacing();
  TRectF& text = rects.TextRect;
  const TRectF& image = rects.ImageRect;
  switch (position) {
  case TPos::ipLeft: text.Left = std::max(text.Left, image.Right + gap); break;
  case TPos::ipRight: text.Right = std::min(text.Right, image.Left - gap); break;
  case TPos::ipTop: text.Top = std::max(text.Top, image.Bottom + gap); break;
  case TPos::ipBottom: text.Bottom = std::min(text.Bottom, image.Top - gap); break;
  case TPos::ipCenter: {
    // Below the image when there is room, else above it.
    float top = image.Bottom + gap;
    float bottom = k.Bottom - settings.PaddingBottom();
    if (!(top < bottom)) {
      top = k.Top + settings.PaddingTop();
      bottom = image.Top - gap;
    }
    text = {k.Left + settings.PaddingLeft(), top, k.Right - settings.PaddingRight(), bottom};
    break;
  }
  }
  return rects;
}

// ---- Paint ----

void TCorvaneAdvancedButton::Paint(TCanvas& Canvas) {
  Canvas.Stroke().SetColor(0xFF000000);
  TControl::Paint(Canvas);
  const TButtonColors colors = GetStateColors();
  const TRectF whole = LocalRect();
  const TCornerShape shape = ShapeFor(GetGroupPosition(), FRadiusX, FRadiusY);
  if (colors.Fill != 0) {
    SetSolidFill(Canvas, colors.Fill);
    Canvas.FillRect(whole, shape.RadiusX, shape.RadiusY, shape.Corners, 1, TCornerType::Round);
  }
  if (colors.Stroke != 0) {
    SetStroke(Canvas, colors.Stroke, TStrokeDash::Solid);
    Canvas.DrawRect(whole.Inflate(-BorderInset, -BorderInset), shape.RadiusX, shape.RadiusY, shape.Corners, 1,
                    TCornerType::Round);
  }
  if (FIsSelected && !FGroupName.empty()) {
    SetStroke(Canvas, ButtonPalette::White, TStrokeDash::Dash);
    Canvas.DrawRect(whole.Inflate(-SelectionInset, -SelectionInset), shape.RadiusX, shape.RadiusY, shape.Corners, 1,
                    TCornerType::Round);
  }
  UpdateGlowEffect();
  ShowSelectionGlow();

  TCanvasStateSaver saver(Canvas);
  const TRectF content = ContentRect();
  Canvas.IntersectClipRect(content.IsEmpty() ? whole : content);
  TRectF textRect{CaptionInset, CaptionInset, Width() - CaptionInset, Height() - CaptionInset};
  if (HasImage()) {
    const TContentRects rects = CalculateContentRects();
    DrawImage(Canvas, rects.ImageRect, colors.TextColor);
    textRect = rects.TextRect;
  }
  const TCorvaneTextOffset& offset = *FTextOffset;
  const bool hasTextOffset = std::abs(offset.Left()) > OffsetThreshold || std::abs(offset.Top()) > OffsetThreshold ||
                             std::abs(offset.Right()) > OffsetThreshold || std::abs(offset.Bottom()) > OffsetThreshold;
  if (hasTextOffset) textRect = content;
  textRect = {textRect.Left + offset.Left(), textRect.Top + offset.Top(), textRect.Right - offset.Right(),
              textRect.Bottom - offset.Bottom()};
  if (FButtonLayout != TCorvaneButtonLayout::blImageOnly) DrawCaption(Canvas, textRect, colors.TextColor);
}

// ---- The image ----

// Untinted, the entry is drawn as it is. Tinted, a copy of the entry takes the tint's red,
// green and blue in every pixel that is not transparent, keeping its alpha.
void TCorvaneAdvancedButton::DrawImage(TCanvas& Canvas, const TRectF& ImageRect, TAlphaColor TextColor) const {
  const TCorvaneImageSettings& settings = *FImageSettings;
  const TCustomImageList* list = settings.ImageList();
  if (!settings.UseTint() && settings.TintColor() == 0) {
    list->Draw(Canvas, ImageRect, settings.ImageIndex(), 1);
    return;
  }
  const TBitmap* entry = list->Bitmap(settings.ImageIndex());
  if (entry == nullptr || entry->IsEmpty()) return;
  TAlphaColor tint = settings.TintColor();
  if (tint == 0) tint = TextColor == 0 || (TextColor >> 24) < 0x0A ? 0xFF808080 : TextColor;
  TBitmap tinted;
  tinted.Assign(*entry);
  tinted.ReplaceOpaqueColor(tint);
  TRectF dest = ImageRect;
  if (!(dest.Width() > 0) || !(dest.Height() > 0)) {
    const float side = settings.Width() > 0 ? settings.Width() : settings.Height() > 0 ? settings.Height() : FallbackImageSide;
    dest = TRectF::FromSize(ImageRect.Left, ImageRect.Top, side, side);
  }
  const TRectF source{0, 0, static_cast<float>(tinted.Width()), static_cast<float>(tinted.Height())};
  Canvas.DrawBitmap(tinted, source, dest, 1, false);
}

// ---- The plain caption ----

void TCorvaneAdvancedButton::DrawCaption(TCanvas& Canvas, const TRectF& TextRect, TAlphaColor TextColor) const {
  if (FUseHTMLText && !FHTMLText.empty()) {
    Canvas.Font().Assign(FFont);
    DrawMarkupText(Canvas, TextRect, TextColor);
    return;
  }
  if (FText.empty()) return;
  SetSolidFill(Canvas, TextColor);
  Canvas.Font().Assign(FFont);
  const float available = TextRect.Width() - CaptionSlack;
  if (Canvas.TextWidth(FText) <= available) {
    Canvas.FillText(TextRect, FText, false, 1, FTextAlign, FVertTextAlign);
    return;
  }
  const std::vector<std::string> lines = WrapCaptionLines(Canvas, FText, available);
  const float lineHeight = Canvas.TextHeight("Ag") * LineHeightFactor;
  const double top = TextRect.Top + (double(TextRect.Height()) - double(lines.size()) * lineHeight) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double y = top + double(i) * lineHeight;
    if (y + lineHeight < 0 || y > Height()) continue; // outside the button: clipped anyway
    const TRectF line{TextRect.Left, static_cast<float>(y), TextRect.Right, static_cast<float>(y + lineHeight)};
    Canvas.FillText(line, lines[i], false, 1, FTextAlign, TTextAlign::Leading);
  }
}

} // namespace corvane
