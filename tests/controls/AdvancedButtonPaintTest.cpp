// What the advanced button paints, recorded: body and corners by group position, the
// outline border, the selection mark, the glow, the image (tinted or not) and where the
// caption goes. Text is measured with fixed metrics (7 pixels a character at size 14, lines
// 16.8 high, so a caption line is 20.16).

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/ButtonColors.h>
#include <corvane/platform/Effects.h>
#include <corvane/platform/ImageList.h>
#include <corvane/testing.h>
#include <corvane/types/ImageSettings.h>

#include <gtest/gtest.h>

#include <memory>

namespace corvane::testing {
namespace {

using enum TCorvaneButtonStyle;
using Op = TCanvasOp;

// Members are destroyed in reverse order, so the fixed metrics outlive the canvas and the host
// with its buttons.
class AdvancedButtonPaint : public ::testing::Test {
protected:
  TCorvaneAdvancedButton* AddButton(float X, const std::string& Group = {}) {
    auto* button = new TCorvaneAdvancedButton(&Host);
    button->SetParent(&Host);
    // Explicit bounds of 100 by 40 make the rectangles expected below follow from simple insets.
    button->SetBounds(X, 0, 100, 40);
    button->SetGroupName(Group);
    return button;
  }
  // The canvas is emptied first, so the operations are those of this one paint. The returned
  // reference shows the canvas itself and changes with the next call.
  const std::vector<TCanvasOperation>& Paint(TCorvaneAdvancedButton& Button) {
    Canvas.Clear();
    Button.PaintTo(Canvas);
    return Canvas.Operations();
  }

  TFixedTextMetrics Metrics;
  TRecordingCanvas Canvas;
  TControl Host{nullptr};
};

TEST_F(AdvancedButtonPaint, CornersFollowTheGroupPosition) {
  TCorvaneAdvancedButton* first = AddButton(0, "g");
  TCorvaneAdvancedButton* middle = AddButton(100, "g");
  TCorvaneAdvancedButton* last = AddButton(200, "g");
  TCorvaneAdvancedButton* alone = AddButton(300);
  // Every button is given a radius of 10, but only the one on its own uses it. The ends of a
  // joined bar are drawn with 6 and the middle with 0, so the bar looks the same whatever its
  // members store.
  for (auto* b : {first, middle, last, alone}) b->SetRadiusX(10);
  struct TCase {
    TCorvaneAdvancedButton* Button;
    TCorners Corners;
    float Radius;
  };
  const TCase cases[] = {{first, {TCorner::TopLeft, TCorner::BottomLeft}, 6},
                         {middle, {}, 0},
                         {last, {TCorner::TopRight, TCorner::BottomRight}, 6},
                         {alone, AllCorners, 10}};
  for (const TCase& c : cases) {
    Paint(*c.Button);
    const auto bodies = Canvas.OfKind(Op::FillRect);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].Corners, c.Corners);
    EXPECT_EQ(bodies[0].XRadius, c.Radius);
    EXPECT_EQ(bodies[0].Rect, c.Button->LocalRect());
  }
  // The two radii are independent: changing Y leaves the X radius of 10 alone.
  alone->SetRadiusY(3);
  Paint(*alone);
  EXPECT_EQ(Canvas.OfKind(Op::FillRect)[0].YRadius, 3);
  // Without KeepGroupTogether a member is drawn alone.
  middle->SetKeepGroupTogether(false);
  Paint(*middle);
  EXPECT_EQ(Canvas.OfKind(Op::FillRect)[0].Corners, AllCorners);
}

TEST_F(AdvancedButtonPaint, BodyBorderAndCaptionColours) {
  struct TCase {
    TCorvaneButtonStyle Style;
    bool Enabled;
    // Empty means that nothing of this kind is drawn at all, not that it is drawn transparent.
    std::optional<TAlphaColor> Body;
    std::optional<TAlphaColor> Border;
    TAlphaColor Text;
  };
  // Disabling works differently by style: the link stays without a body and only changes its
  // caption colour, while the outline button gains a light body and trades its red for dark text
  // and border.
  const TCase cases[] = {
      {bsPrimary, true, 0xFF007BFF, std::nullopt, ButtonPalette::White},
      {bsLink, false, std::nullopt, std::nullopt, ButtonPalette::Secondary},
      {bsOutlineDanger, true, std::nullopt, ButtonPalette::Danger, ButtonPalette::Danger},
      {bsOutlineDanger, false, ButtonPalette::Light, ButtonPalette::DarkText, ButtonPalette::DarkText},
  };
  // The same button goes through all the cases, so each pass also checks that nothing is left over
  // from the style before it.
  TCorvaneAdvancedButton* button = AddButton(0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Style));
    button->SetButtonStyle(c.Style);
    button->SetEnabled(c.Enabled);
    Paint(*button);
    const auto bodies = Canvas.OfKind(Op::FillRect);
    ASSERT_EQ(bodies.size(), c.Body ? 1u : 0u);
    if (c.Body) {
      EXPECT_EQ(bodies[0].FillColor, *c.Body);
    }
    const auto borders = Canvas.OfKind(Op::DrawRect);
    ASSERT_EQ(borders.size(), c.Border ? 1u : 0u);
    if (c.Border) {
      EXPECT_EQ(borders[0].StrokeColor, *c.Border);
      // The stroke is 1.5 thick and is centred on its rectangle, so an inset of 0.75 puts its
      // outer edge exactly on the bounds of 100 by 40.
      EXPECT_EQ(borders[0].Rect, (TRectF{0.75F, 0.75F, 99.25F, 39.25F}));
      EXPECT_FLOAT_EQ(borders[0].StrokeThickness, 1.5F);
      EXPECT_EQ(borders[0].StrokeDash, TStrokeDash::Solid);
    }
    const auto texts = Canvas.OfKind(Op::FillText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].FillColor, c.Text);
  }
}

TEST_F(AdvancedButtonPaint, CustomColourButtonDrawsItsOwnStroke) {
  TCorvaneAdvancedButton* button = AddButton(0);
  button->SetButtonStyle(bsCustomColour);
  button->SetCustomStrokeColor(0xFF123456);
  Paint(*button);
  // Only the stroke colour was set, so the body is painted in the primary colour.
  EXPECT_EQ(Canvas.OfKind(Op::FillRect)[0].FillColor, ButtonPalette::Primary);
  ASSERT_EQ(Canvas.OfKind(Op::DrawRect).size(), 1u);
  EXPECT_EQ(Canvas.OfKind(Op::DrawRect)[0].StrokeColor, 0xFF123456u);
}

TEST_F(AdvancedButtonPaint, SelectedGroupMemberHasADashedMarkAndAWhiteGlow) {
  TCorvaneAdvancedButton* first = AddButton(0, "g");
  TCorvaneAdvancedButton* second = AddButton(100, "g");
  second->SetStaysDown(true);
  // The group's own selection colour replaces the fill of the style, and the caption turns dark on
  // it.
  second->SetGroupSelectedColour(0xFF00FF00);
  second->SetIsSelected(true);
  Paint(*second);
  EXPECT_EQ(Canvas.OfKind(Op::FillRect)[0].FillColor, 0xFF00FF00u);
  EXPECT_EQ(Canvas.OfKind(Op::FillText)[0].FillColor, ButtonPalette::DarkText);
  const auto marks = Canvas.OfKind(Op::DrawRect);
  ASSERT_EQ(marks.size(), 1u);
  // The mark lies 2 inside the bounds on every side, and rounds only the corners that the last
  // member of a bar rounds.
  EXPECT_EQ(marks[0].Rect, (TRectF{2, 2, 98, 38}));
  EXPECT_EQ(marks[0].StrokeColor, ButtonPalette::White);
  EXPECT_EQ(marks[0].StrokeDash, TStrokeDash::Dash);
  EXPECT_EQ(marks[0].Corners, (TCorners{TCorner::TopRight, TCorner::BottomRight}));
  // The pointer is used again after later updates, so the button has to change this effect in
  // place and not replace it.
  const TGlowEffect* glow = second->GlowEffect();
  EXPECT_TRUE(glow->Enabled());
  EXPECT_EQ(glow->GlowColor(), ButtonPalette::White);
  EXPECT_FLOAT_EQ(glow->Softness(), 0.4F);
  EXPECT_FLOAT_EQ(glow->Opacity(), 1.0F);
  EXPECT_EQ(glow->Trigger(), ""); // a designer's surface only
  EXPECT_FALSE(first->GlowEffect()->Enabled());

  // On a designer the selection glows only under the pointer.
  second->SetDesigning(true);
  // The glow is brought up to date by hand, since the designing flag was set after the glow had
  // been worked out.
  second->ForceGlowEffectUpdate();
  EXPECT_EQ(glow->Trigger(), "IsMouseOver=true");
  // The pointer never entered the button, so the effect is set up but does not show.
  EXPECT_FALSE(glow->TriggerHolds(*second));
}

TEST_F(AdvancedButtonPaint, GlowFollowsHoverPressAndFocusOnlyWithHoverEffect) {
  TCorvaneAdvancedButton* button = AddButton(0);
  button->SetButtonStyle(bsOutlineInfo);
  button->DoMouseEnter();
  const TGlowEffect* glow = button->GlowEffect();
  EXPECT_TRUE(glow->Enabled());
  // An outline button has no fill to take a colour from, so it glows in the colour of its style.
  EXPECT_EQ(glow->GlowColor(), ButtonPalette::Info);
  EXPECT_FLOAT_EQ(glow->Softness(), 0.5F);
  EXPECT_FLOAT_EQ(glow->Opacity(), 0.7F);
  button->DoMouseLeave();
  EXPECT_FALSE(glow->Enabled());

  button->SetButtonStyle(bsSuccess);
  button->MouseDown(TMouseButton::mbLeft, {}, 5, 5);
  EXPECT_TRUE(glow->Enabled());
  EXPECT_EQ(glow->GlowColor(), 0xFF228E3Bu); // the pressed fill
  // Pressing gives a stronger glow than hovering: 0.7 against 0.5 in softness, and 0.9 against 0.7
  // in opacity.
  EXPECT_FLOAT_EQ(glow->Softness(), 0.7F);
  EXPECT_FLOAT_EQ(glow->Opacity(), 0.9F);
  // The release is far outside the button. The pointer had left before the press and did not enter
  // again, so no hover remains to keep the glow on.
  button->MouseUp(TMouseButton::mbLeft, {}, 500, 500);
  EXPECT_FALSE(glow->Enabled());

  button->SetHoverEffect(false);
  button->DoMouseEnter();
  button->MouseDown(TMouseButton::mbLeft, {}, 5, 5);
  // Hover and press both hold here, and the update is forced, so the effect is off because of the
  // property and not because an update was missed.
  button->ForceGlowEffectUpdate();
  EXPECT_FALSE(glow->Enabled());
}

TEST_F(AdvancedButtonPaint, ALongCaptionWrapsIntoCentredLines) {
  TCorvaneAdvancedButton* button = AddButton(0);
  button->SetBounds(0, 0, 100, 40);
  // The caption rectangle is (5, 5, 95, 35): captions wrap at 80. "Save all" is 56.
  button->SetText("Save all");
  Paint(*button);
  auto texts = Canvas.OfKind(Op::FillText);
  ASSERT_EQ(texts.size(), 1u);
  // A caption that fits is one text over the whole rectangle, centred by the canvas.
  EXPECT_EQ(texts[0].Rect, (TRectF{5, 5, 95, 35}));
  EXPECT_EQ(texts[0].VertAlign, TTextAlign::Center);

  // At 7 a character, "Save all the" would take 84 of the 80 available, so the break comes before
  // "the". "the changes" takes 77 and fits, and adding "now" would make it 105.
  button->SetText("Save all the changes now");
  Paint(*button);
  texts = Canvas.OfKind(Op::FillText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].Text, "Save all");
  EXPECT_EQ(texts[1].Text, "the changes");
  EXPECT_EQ(texts[2].Text, "now");
  // Three lines of 20.16 centred in 30 (the clip cuts what reaches beyond).
  EXPECT_FLOAT_EQ(texts[0].Rect.Top, 5 + (30 - 3 * 20.16F) / 2);
  EXPECT_FLOAT_EQ(texts[1].Rect.Top - texts[0].Rect.Top, 20.16F);
  // The vertical centring is already in each line's rectangle; centring again inside it would be
  // the canvas's choice, so the lines are aligned to the top.
  EXPECT_EQ(texts[0].VertAlign, TTextAlign::Leading);
  EXPECT_EQ(texts[0].HorzAlign, TTextAlign::Center);
}

TEST_F(AdvancedButtonPaint, ImagesAreDrawnBesideTheCaptionAndTintedOnRequest) {
  TCustomImageList images(nullptr);
  TBitmap entry(2, 2);
  entry.SetPixel(0, 0, 0xFF102030);
  entry.SetPixel(1, 1, 0x80405060);
  images.Add(entry);
  TCorvaneAdvancedButton* button = AddButton(0);
  button->SetBounds(0, 0, 160, 40);
  button->ImageSettings().SetImageList(&images);
  button->ImageSettings().SetImageIndex(0);
  button->ImageSettings().SetSize(16);
  button->SetButtonLayout(TCorvaneButtonLayout::blImageAndText);
  Paint(*button);
  auto bitmaps = Canvas.OfKind(Op::DrawBitmap);
  ASSERT_EQ(bitmaps.size(), 1u);
  const TRectF image = bitmaps[0].Rect;
  EXPECT_EQ(image.Width(), 16);
  const auto texts = Canvas.OfKind(Op::FillText);
  ASSERT_EQ(texts.size(), 1u);
  // Only a lower bound: the caption must clear the image and its spacing, wherever the pair is
  // placed.
  EXPECT_GE(texts[0].Rect.Left, image.Right + button->ImageSettings().Spacing());

  // Tinted with the caption colour: every pixel that shows takes it, keeping its alpha.
  button->ImageSettings().SetUseTint(true);
  Paint(*button);
  bitmaps = Canvas.OfKind(Op::DrawBitmap);
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_EQ(bitmaps[0].Rect, image);
  EXPECT_EQ(entry.GetPixel(0, 0), 0xFF102030u); // the list's entry itself is untouched

  // A text offset moves the caption into the padding rectangle even beside an image.
  button->TextOffset().SetLeft(2);
  Paint(*button);
  // The padding of 12 and 6 turns 160 by 40 into (12, 6, 148, 34), and the offset moves just the
  // left edge, to 14.
  EXPECT_EQ(Canvas.OfKind(Op::FillText)[0].Rect, (TRectF{14, 6, 148, 34}));

  // The image alone: no caption.
  button->SetButtonLayout(TCorvaneButtonLayout::blImageOnly);
  Paint(*button);
  EXPECT_TRUE(Canvas.OfKind(Op::FillText).empty());
  EXPECT_EQ(Canvas.OfKind(Op::DrawBitmap).size(), 1u);

  // An index out of range shows no image and keeps the default caption rectangle.
  button->SetButtonLayout(TCorvaneButtonLayout::blImageAndText);
  // Put back to zero, because any offset would move the caption into the padding rectangle and
  // hide the default one being checked.
  button->TextOffset().SetLeft(0);
  // The list has a single entry, so 3 is past its end.
  button->ImageSettings().SetImageIndex(3);
  Paint(*button);
  EXPECT_TRUE(Canvas.OfKind(Op::DrawBitmap).empty());
  EXPECT_EQ(Canvas.OfKind(Op::FillText)[0].Rect, (TRectF{5, 5, 155, 35}));
}

TEST_F(AdvancedButtonPaint, TintedPixelsTakeTheTintAndKeepTheirAlpha) {
  TCustomImageList images(nullptr);
  // The second pixel is never set, so it stands for the transparent part of an image.
  TBitmap entry(2, 1);
  entry.SetPixel(0, 0, 0x80405060);
  images.Add(entry);
  TCorvaneAdvancedButton* button = AddButton(0);
  button->ImageSettings().SetImageList(&images);
  button->ImageSettings().SetImageIndex(0);
  // There is no call to SetUseTint here; a tint colour of its own is enough to have the image
  // tinted.
  button->ImageSettings().SetTintColor(0xFFFF0000);
  button->SetButtonLayout(TCorvaneButtonLayout::blImageOnly);
  // The tinted bitmap lives only while it is drawn: a canvas that keeps a copy shows it.
  class TKeepingCanvas : public TRecordingCanvas {
  public:
    void DrawBitmap(const TBitmap& Bitmap, const TRectF& Source, const TRectF& Dest, float Opacity,
                    bool HighSpeed) override {
      // Copied before the call is passed on, so that the pixels can be read after the painting is
      // over.
      Kept.Assign(Bitmap);
      TRecordingCanvas::DrawBitmap(Bitmap, Source, Dest, Opacity, HighSpeed);
    }
    TBitmap Kept;
  } keeping;
  button->PaintTo(keeping);
  ASSERT_EQ(keeping.Kept.Width(), 2);
  // The alpha of 80 comes from the entry and the red from the tint; none of the entry's own colour
  // is left.
  EXPECT_EQ(keeping.Kept.GetPixel(0, 0), 0x80FF0000u);
  // Only the alpha is compared, since the colour under a fully transparent pixel does not matter.
  EXPECT_EQ(keeping.Kept.GetPixel(1, 0) >> 24, 0u);
}

} // namespace
} // namespace corvane::testing
