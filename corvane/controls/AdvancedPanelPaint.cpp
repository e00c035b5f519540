// The advanced panel's painting: the card, the header with its icon, title and chevron, and
// the footer. The children paint themselves over the body.

#include <corvane/controls/AdvancedPanel.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/ImageList.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

namespace {

// Draws the card from back to front: background and border, header, footer, then the focus ring.
// Paint picks one opacity for the enabled or disabled state and hands it to each step, and the
// steps take their rectangles from the same geometry methods as the layout. The canvas's fill,
// stroke and font are shared, so each step sets what it needs before drawing, and clipping for
// text is undone by a state saver.
constexpr float HeaderInset = 12;
constexpr float IconSize = 20;
constexpr float IconGap = 8;
constexpr float ChevronBox = 12;
constexpr float TitleFontSize = 15;
constexpr float FooterFontSize = 13;

void UseStroke(TCanvas& Canvas, TAlphaColor Color, float Thickness) {
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  Canvas.Stroke().SetColor(Color);
  Canvas.Stroke().SetThickness(Thickness);
}

} // namespace

void TCorvaneAdvancedPanel::Paint(TCanvas& Canvas) {
  const float opacity = Enabled() ? 1.0F : DisabledPaintOpacity;
  PaintCard(Canvas, opacity);
  PaintHeader(Canvas, opacity);
  // Skipped once the card is within one unit of its header, so a collapsed card shows no footer
  // line or text.
  if (FShowFooter && Height() > FHeaderHeight + 1) PaintFooter(Canvas, opacity);
  PaintFocusRing(Canvas, HeaderRect().Inflate(-4, -4), 4);
}

void TCorvaneAdvancedPanel::PaintCard(TCanvas& Canvas, float Opacity) const {
  const TCorvaneStyleController& theme = Theme();
  const float rx = theme.GetEffectivePanelXRadius();
  const float ry = theme.GetEffectivePanelYRadius();
  const TCorners corners = theme.GetEffectivePanelCorners();
  const TCornerType cornerType = theme.GetEffectivePanelCornerType();
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(theme.GetEffectivePanelFillColor());
  Canvas.FillRect(LocalRect(), rx, ry, corners, Opacity, cornerType);
  if (const float stroke = theme.GetEffectivePanelStrokeThickness(); stroke > 0) {
    UseStroke(Canvas, theme.GetEffectivePanelStrokeColor(), stroke);
    // A stroke is centred on its path, so the path moves in by half the thickness: a border 2
    // thick runs 1 inside the edge and covers 0 to 2.
    Canvas.DrawRect(LocalRect().Inflate(-stroke / 2, -stroke / 2), rx, ry, corners, Opacity, cornerType);
  }
}

void TCorvaneAdvancedPanel::PaintHeader(TCanvas& Canvas, float Opacity) const {
  const TCorvaneStyleController& theme = Theme();
  const TRectF header = HeaderRect();
  float left = HeaderInset;
  const float middle = header.Height() / 2;
  // Without a bitmap for the index, the icon and its gap take no room and the title starts at the
  // inset.
  if (const TCustomImageList* images = Images(); images != nullptr && images->Bitmap(FImageIndex) != nullptr) {
    images->Draw(Canvas, TRectF::FromSize(left, middle - IconSize / 2, IconSize, IconSize), FImageIndex, Opacity);
    left += IconSize + IconGap;
  }
  // Icon and chevron narrow the title's room from both ends. In a card 300 wide with both, the
  // title runs from 12 + 20 + 8 = 40 to 300 - 12 - 12 - 8 = 268; in a card too narrow for that it
  // is left out.
  float right = header.Width() - HeaderInset;
  if (FShowChevron && FCollapsible) {
    right -= ChevronBox;
    PaintChevron(Canvas, TRectF::FromSize(right, middle - ChevronBox / 2, ChevronBox, ChevronBox), Opacity);
    right -= IconGap;
  }
  if (!FTitle.empty() && right > left) {
    const TCanvasStateSaver saver(Canvas);
    Canvas.IntersectClipRect({left, 0, right, header.Height()});
    Canvas.Font().SetSize(TitleFontSize);
    Canvas.Font().SetStyle({TFontStyle::fsBold});
    Canvas.Fill().SetKind(TBrushKind::Solid);
    Canvas.Fill().SetColor(theme.GetEffectiveFontColor());
    Canvas.FillText({left, 0, right, header.Height()}, FTitle, false, Opacity, TTextAlign::Leading, TTextAlign::Center);
  }
  // The rule under the header shows only while there is a body below it.
  if (Height() > FHeaderHeight + 1) {
    UseStroke(Canvas, theme.GetEffectivePanelStrokeColor(), 1);
    // Centred half a unit above the header's edge, so with a header of 40 the line covers 39 to 40
    // and stays out of the body.
    Canvas.DrawLine({0, FHeaderHeight - 0.5F}, {Width(), FHeaderHeight - 0.5F}, Opacity);
  }
}

// A "v" when expanded, turning to a ">" as the card collapses.
void TCorvaneAdvancedPanel::PaintChevron(TCanvas& Canvas, const TRectF& Box, float Opacity) const {
  // Goes from 0 when expanded to minus a quarter turn when collapsed. In a box of 12 the tip
  // starts 3 below the centre; at the full turn the offset (0, 3) becomes (3, 0), so it points
  // right.
  const double turn = (1.0 - FExpandFraction) * -std::numbers::pi / 2;
  const TPointF centre = Box.CenterPoint();
  auto rotated = [&](float DX, float DY) {
    return TPointF{static_cast<float>(centre.X + DX * std::cos(turn) - DY * std::sin(turn)),
                   static_cast<float>(centre.Y + DX * std::sin(turn) + DY * std::cos(turn))};
  };
  const float half = Box.Width() / 2;
  UseStroke(Canvas, Theme().GetEffectiveFontColor(), 2);
  const TPointF tip = rotated(0, half / 2);
  Canvas.DrawLine(rotated(-half, -half / 2), tip, Opacity);
  Canvas.DrawLine(tip, rotated(half, -half / 2), Opacity);
}

void TCorvaneAdvancedPanel::PaintFooter(TCanvas& Canvas, float Opacity) const {
  const TCorvaneStyleController& theme = Theme();
  const TRectF footer = FooterRect();
  UseStroke(Canvas, theme.GetEffectivePanelStrokeColor(), 1);
  Canvas.DrawLine({0, footer.Top + 0.5F}, {Width(), footer.Top + 0.5F}, Opacity);
  if (FFooterText.empty()) return;
  const TRectF text{HeaderInset, footer.Top, footer.Width() - HeaderInset, footer.Bottom};
  const TCanvasStateSaver saver(Canvas);
  // During a slide the footer can be lower than its text, which is then cut off instead of
  // spilling over the header.
  Canvas.IntersectClipRect(text);
  Canvas.Font().SetSize(FooterFontSize);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(theme.GetEffectiveFontColor());
  Canvas.FillText(text, FFooterText, false, Opacity * 0.8F, TTextAlign::Leading, TTextAlign::Center);
}

} // namespace corvane
