/*
 * Checks how a tree of controls is painted, by comparing the operations that PaintControl and
 * PaintForm leave on a recording canvas. The fixture's Add puts controls under a parent on a form,
 * and the tests then vary visibility, opacity, clipping and glow. Layers are the main thing
 * watched: a see-through control or an active glow needs one, and an opaque control without a glow
 * must not open any. The last test uses the end of a layer as its sign that a triggered glow is
 * showing.
 */
#include <corvane/platform/Effects.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/platform/Shapes.h>
#include <corvane/render/Scene.h>
#include <corvane/testing/FixedTextMetrics.h>
#include <corvane/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

#include <string>
#include <memory>
#include <vector>

namespace corvane::testing {
namespace {

using Op = TCanvasOp;

class ScenePaintTest : public ::testing::Test {
protected:
  TFixedTextMetrics metrics;
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);

  // The form is the owner of the new control, while Parent is its place in the tree. Bounds holds
  // edges, so {10, 20, 110, 80} becomes position (10, 20) with size 100 x 60.
  template <class T>
  T* Add(TFmxObject& Parent, TRectF Bounds) {
    auto* control = new T(form.get());
    control->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    control->SetParent(&Parent);
    return control;
  }
};

TEST_F(ScenePaintTest, PaintsDepthFirstWithTranslationClipAndOpacityLayer) {
  auto* outer = Add<TLayout>(*form, {10, 20, 110, 80});
  outer->SetClipChildren(true);
  outer->SetOpacity(0.5F);
  auto* inner = Add<TRectangle>(*outer, {5, 5, 25, 15});
  // Without a stroke the rectangle records a single fill and is not inset, which keeps the
  // expected list short.
  inner->Stroke().SetKind(TBrushKind::None);
  TRecordingCanvas canvas;
  PaintControl(canvas, *outer);
  const std::vector<Op> expected = {Op::SaveState, Op::Translate, Op::IntersectClipRect, Op::BeginLayer,
                                    // the rectangle, inside the layout
                                    Op::SaveState, Op::Translate, Op::SaveState, Op::FillRect, Op::RestoreState,
                                    Op::RestoreState,
                                    // back in the layout
                                    Op::EndLayer, Op::RestoreState};
  EXPECT_EQ(canvas.Kinds(), expected);
  // The indexes follow the expected list above. Coordinates are local: the clip starts at 0, 0
  // because the translation comes before it, and the inner offset (5, 5) is relative to the
  // layout, not to the form.
  const auto& ops = canvas.Operations();
  EXPECT_EQ(ops[1].From, (TPointF{10, 20}));
  EXPECT_EQ(ops[2].Rect, (TRectF{0, 0, 100, 60}));
  EXPECT_EQ(ops[5].From, (TPointF{5, 5}));
  EXPECT_EQ(ops[7].Rect, (TRectF{0, 0, 20, 10}));
  EXPECT_EQ(ops[10].Effects, (TLayerEffects{0.5F, std::nullopt}));
}

TEST_F(ScenePaintTest, OpaqueControlsPaintWithoutALayerAndHiddenOnesNotAtAll) {
  auto* shown = Add<TRectangle>(*form, {0, 0, 10, 10});
  auto* hidden = Add<TRectangle>(*form, {0, 0, 10, 10});
  hidden->SetVisible(false);
  auto* transparent = Add<TRectangle>(*form, {0, 0, 10, 10});
  // Full transparency skips the control altogether; it does not open a layer with opacity 0, as
  // the check for BeginLayer confirms.
  transparent->SetOpacity(0);
  TRecordingCanvas canvas;
  PaintForm(canvas, *form);
  EXPECT_TRUE(canvas.OfKind(Op::BeginLayer).empty());
  // The background and the one visible rectangle (fill and stroke).
  EXPECT_EQ(canvas.OfKind(Op::FillRect).size(), 2u);
  EXPECT_EQ(canvas.OfKind(Op::DrawRect).size(), 1u);
  // The form's background is the first fill, so the controls are painted over it.
  EXPECT_EQ(canvas.OfKind(Op::FillRect)[0].FillColor, form->FillColor());
  static_cast<void>(shown);
}

TEST_F(ScenePaintTest, AnEnabledGlowEffectComposesTheLayerOverItsHalo) {
  auto* button = Add<TRectangle>(*form, {10, 10, 60, 40});
  auto* glow = new TGlowEffect(form.get());
  glow->SetParent(button);
  glow->SetGlowColor(0xFF00FF00);
  glow->SetSoftness(0.5F);
  glow->SetOpacity(0.7F);
  TRecordingCanvas canvas;
  PaintControl(canvas, *button);
  const auto layers = canvas.OfKind(Op::EndLayer);
  ASSERT_EQ(layers.size(), 1u);
  // The control itself is opaque, so the layer's opacity is 1 and the layer is there just for the
  // glow.
  EXPECT_EQ(layers[0].Effects, (TLayerEffects{1, TGlow{0xFF00FF00, 0.5F, 0.7F}}));

  glow->SetEnabled(false);
  canvas.Clear();
  PaintControl(canvas, *button);
  EXPECT_TRUE(canvas.OfKind(Op::EndLayer).empty());
}

TEST_F(ScenePaintTest, AGlowWithATriggerShowsOnlyWhileItHolds) {
  auto* shape = Add<TRectangle>(*form, {10, 10, 60, 40});
  auto* glow = new TGlowEffect(form.get());
  glow->SetParent(shape);
  // Each call paints onto a new canvas. The shape stays opaque, so a finished layer can come only
  // from the glow.
  auto glows = [&] {
    TRecordingCanvas canvas;
    PaintControl(canvas, *shape);
    return !canvas.OfKind(Op::EndLayer).empty();
  };
  struct TCase {
    std::string Trigger;
    bool MouseOver;
    bool Expected;
  };
  // Names and values match regardless of case and surrounding spaces. A trigger that names no
  // known state, has an unreadable value or lacks the equals sign is ignored, and the glow shows
  // as if there were none.
  const TCase cases[] = {
      {"", false, true},
      {"IsMouseOver=true", false, false},
      {"IsMouseOver=true", true, true},
      {" ismouseover = TRUE ", true, true},
      {"IsMouseOver=false", true, false},
      {"Enabled=true", false, true},
      {"Visible=false", false, false},   // a published Boolean property
      {"NoSuchState=true", false, true}, // names nothing: ignored
      {"IsMouseOver=maybe", false, true},
      {"IsMouseOver", false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Trigger);
    glow->SetTrigger(c.Trigger);
    // The shape is shared by all cases, so its hover state carries over from the previous one, and
    // enter or leave is sent only when the state has to change.
    if (c.MouseOver != shape->IsMouseOver()) c.MouseOver ? shape->DoMouseEnter() : shape->DoMouseLeave();
    EXPECT_EQ(glows(), c.Expected);
  }
}

} // namespace
} // namespace corvane::testing
