// Renders a fixed scene with the Cairo backend and compares it with a reference picture in
// tests/fixtures/render/. A missing reference fails. To create or update it after a
// deliberate change, run the test with CORVANE_UPDATE_REFERENCE_IMAGES=1, then look at the
// picture before committing it.

#include "RenderTestSupport.h"

#include <corvane/platform/Bitmap.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/ReferenceImage.h>

#include <filesystem>
#include <string>

namespace corvane::testing {
namespace {

const std::filesystem::path ReferenceDir = CORVANE_FIXTURES_DIR "/render";

// The kind is set along with the colour, so the result does not depend on what an earlier step
// left in the brush.
void SetFill(TCanvas& c, TAlphaColor Color) {
  c.Fill().SetKind(TBrushKind::Solid);
  c.Fill().SetColor(Color);
}

// The default dash matters: a call that leaves it out returns to a solid line after an earlier
// dashed one, as in the text boxes that follow the dotted line.
void SetStroke(TCanvas& c, TAlphaColor Color, float Thickness, TStrokeDash Dash = TStrokeDash::Solid) {
  c.Stroke().SetKind(TBrushKind::Solid);
  c.Stroke().SetColor(Color);
  c.Stroke().SetThickness(Thickness);
  c.Stroke().SetDash(Dash);
}

// Each shape is filled first and outlined second, so that the outline lies on top of the fill.
void DrawShapes(TCanvas& c) {
  SetFill(c, 0xFF3B82F6);
  SetStroke(c, 0xFF1E3A8A, 2);
  c.FillRect({10, 10, 110, 60}, 18, 18, {TCorner::TopLeft, TCorner::BottomRight}, 1);
  c.DrawRect({10, 10, 110, 60}, 18, 18, {TCorner::TopLeft, TCorner::BottomRight}, 1);
  SetFill(c, 0xFFFDE68A);
  SetStroke(c, 0xFFB45309, 2, TStrokeDash::Dash);
  c.FillRect({125, 10, 225, 60}, 10, 10, AllCorners, 1, TCornerType::Bevel);
  c.DrawRect({125, 10, 225, 60}, 10, 10, AllCorners, 1, TCornerType::Bevel);
  SetFill(c, 0xFF10B981);
  SetStroke(c, 0xFF064E3B, 1.5F, TStrokeDash::DashDot);
  c.FillEllipse({240, 10, 310, 60}, 1);
  c.DrawEllipse({240, 10, 310, 60}, 1);
  SetStroke(c, 0xFFEF4444, 3, TStrokeDash::Dot);
  c.DrawLine({10, 70}, {310, 70}, 1);
}

void DrawAlignedTexts(TCanvas& c) {
  const TTextAlign aligns[] = {TTextAlign::Leading, TTextAlign::Center, TTextAlign::Trailing};
  SetStroke(c, 0xFFCBD5E1, 1);
  c.Font().SetSize(11);
  // The row picks the vertical alignment and the column the horizontal one, giving all nine pairs.
  // Row 2, column 1 is the box from (110, 140) to (206, 166), with centred text at its bottom.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const TRectF box = TRectF::FromSize(10 + col * 100.0F, 80 + row * 30.0F, 96, 26);
      c.DrawRect(box, 1);
      SetFill(c, 0xFF0F172A);
      c.FillText(box, "Ag text", false, 1, aligns[col], aligns[row]);
    }
  }
  c.Font().SetStyle({TFontStyle::fsBold, TFontStyle::fsUnderline});
  SetFill(c, 0xFF7C3AED);
  c.FillText({10, 172, 150, 232}, "Bold underlined words wrap inside their box", true, 1, TTextAlign::Center,
             TTextAlign::Leading);
  // The style belongs to the canvas, so it is reset here to keep bold and underline from reaching
  // text drawn later.
  c.Font().SetStyle({});
}

void DrawBitmapAndEffects(TCanvas& c) {
  TBitmap checker(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) checker.SetPixel(x, y, (x + y) % 2 == 0 ? 0xFF111827 : 0xFFF59E0B);
  // Four source pixels stretch over 40 units, 10 for each. The next call uses the same scale for
  // the upper left 2 x 2 pixels, at half opacity.
  c.DrawBitmap(checker, {0, 0, 4, 4}, {160, 172, 200, 212}, 1, true);
  c.DrawBitmap(checker, {0, 0, 2, 2}, {205, 172, 225, 192}, 0.5F, true);
  {
    // The saver restores the canvas at the closing brace. Without it the clip would stay in force
    // and cut away the shapes drawn further right.
    TCanvasStateSaver saver(c);
    c.IntersectClipRect({235, 172, 255, 212}); // the left half of the circle
    SetFill(c, 0xFFDB2777);
    c.FillEllipse({235, 172, 275, 212}, 1);
  }
  {
    TCanvasStateSaver saver(c);
    // The two rectangles overlap from (292, 182) to (302, 202). Inside the layer red fully covers
    // blue there, and the finished layer is then blended once at 0.5; drawing each at half opacity
    // would let blue show through.
    c.BeginLayer();
    SetFill(c, 0xFF2563EB);
    c.FillRect({282, 172, 302, 202}, 1);
    SetFill(c, 0xFFDC2626);
    c.FillRect({292, 182, 312, 212}, 1);
    c.EndLayer({0.5F, std::nullopt});
  }
  c.BeginLayer();
  // White on the white background cannot be seen itself, so what this adds to the picture is the
  // green glow around it.
  SetFill(c, 0xFFFFFFFF);
  c.FillRect({175, 220, 215, 234}, 4, 4, AllCorners, 1);
  c.EndLayer({1, TGlow{0xFF22C55E, 0.4F, 1}});
}

void PaintReferenceScene(TCanvas& c) {
  DrawShapes(c);
  DrawAlignedTexts(c);
  DrawBitmapAndEffects(c);
}

class ReferenceSceneTest : public RenderBackendTest,
                           public ::testing::WithParamInterface<float> {};

TEST_P(ReferenceSceneTest, MatchesTheReferencePicture) {
  const float scale = GetParam();
  // The scene is painted with the same coordinates at each scale; just the surface's scale
  // differs.
  TImageSurface surface(320, 240, scale);
  surface.Clear(0xFFFFFFFF);
  surface.Canvas().BeginScene();
  PaintReferenceScene(surface.Canvas());
  surface.Canvas().EndScene();

  const auto reference = ReferenceDir / ("scene@" + std::to_string(static_cast<int>(scale)) + "x.png");
  const TReferenceComparison comparison = CompareWithReference(surface, reference, ScratchDir());
  // A newly written reference counts as skipped, not passed, since nothing was compared.
  if (comparison.Outcome == TReferenceComparison::TOutcome::Written) GTEST_SKIP() << comparison.Message;
  EXPECT_EQ(comparison.Outcome, TReferenceComparison::TOutcome::Matches) << comparison.Message;
}

// The suffix becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores, so a decimal point would not do.
INSTANTIATE_TEST_SUITE_P(Scales, ReferenceSceneTest, ::testing::Values(1.0F, 2.0F),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "x"; });

} // namespace
} // namespace corvane::testing
