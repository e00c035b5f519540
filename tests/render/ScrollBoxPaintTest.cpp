// Scroll boxes paint their content where hit testing finds it: at several viewport
// positions of each kind of box, a click at the middle of what was drawn for a control
// reaches that control. And a scrolled box, with its bar, looks as its reference picture.

#include "RenderTestSupport.h"

#include <corvane/platform/Form.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/ScrollBox.h>
#include <corvane/platform/Shapes.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/RecordingCanvas.h>
#include <corvane/testing/ReferenceImage.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace corvane::testing {
namespace {

// CORVANE_FIXTURES_DIR has to expand to a string literal, because the compiler joins it to
// "/render" as adjacent literals.
const std::filesystem::path ReferenceDir = CORVANE_FIXTURES_DIR "/render";

// Where each fill colour was last drawn on the form, as much of it as the clip let show.
std::map<TAlphaColor, TRectF> DrawnFills(const TRecordingCanvas& Canvas) {
  // Both members are in form coordinates: Origin is the sum of the translations so far, and Clip
  // is the part of the form that may still show.
  struct TState {
    TPointF Origin;
    TRectF Clip;
  };
  // The starting clip reaches a million pixels each way, so it cuts nothing off before the first
  // clip operation.
  TState state{{0, 0}, {-1e6F, -1e6F, 1e6F, 1e6F}};
  std::vector<TState> saved;
  std::map<TAlphaColor, TRectF> drawn;
  // Replays the recorded operations in order, as a canvas would, keeping a stack of states so that
  // each fill is resolved with the origin and clip in force when it was drawn.
  for (const TCanvasOperation& op : Canvas.Operations()) {
    switch (op.Op) {
    case TCanvasOp::SaveState: saved.push_back(state); break;
    case TCanvasOp::RestoreState:
      // Needs a matching SaveState before it, since back() requires a vector that is not empty.
      state = saved.back();
      saved.pop_back();
      break;
    case TCanvasOp::Translate: state.Origin = state.Origin + op.From; break;
    case TCanvasOp::IntersectClipRect:
      // The clip is moved to form coordinates before it is stored, so a later Translate shifts
      // what is drawn but not the clip already set.
      state.Clip = state.Clip.Intersect(op.Rect.Offset(state.Origin.X, state.Origin.Y));
      break;
    case TCanvasOp::FillRect:
      // Assigning through the colour keeps only the last fill of each colour. A fill that is
      // clipped away still gets its entry, with what the intersection left.
      drawn[op.FillColor] = op.Rect.Offset(state.Origin.X, state.Origin.Y).Intersect(state.Clip);
      break;
    default: break;
    }
  }
  return drawn;
}

enum class TBoxKind : std::uint8_t { Vertical, Horizontal, Both };

// Name becomes the suffix of the generated test's name, so it must be unique in the suite and hold
// only characters that GoogleTest allows there.
struct TOffsetCase {
  const char* Name;
  TBoxKind Kind;
  TPointF Position;
};

// A 200 x 120 box at (30, 20) over a grid of tiles, each with its own colour.
class ScrollOffsets : public ::testing::TestWithParam<TOffsetCase> {
protected:
  ScrollOffsets() {
    form.SetSize(260, 160);
    box = MakeBox(GetParam().Kind, form);
    box->SetParent(&form);
    box->SetBounds(30, 20, 200, 120);
    const auto [columns, rows, size] = Grid(GetParam().Kind);
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        auto* tile = new TRectangle(&form);
        tile->SetBounds(column * size.Width, row * size.Height, size.Width, size.Height);
        tile->Stroke().SetKind(TBrushKind::None);
        // The colour is the tile's key in DrawnFills, so no two tiles may share one. The first
        // tile gets 0xFF010305 and the 36th, the last of the largest grid, 0xFF246CB4; no channel
        // overflows into the next.
        tile->Fill().SetColor(0xFF000000 + static_cast<TAlphaColor>(tiles.size() + 1) * 0x010305);
        tile->SetOnClick([this, tile](TObject*) { clicked = tile; });
        tile->SetParent(box);
        tiles.push_back(tile);
      }
  }

  static TCustomScrollBox* MakeBox(TBoxKind Kind, TForm& Owner) {
    switch (Kind) {
    case TBoxKind::Vertical: return new TVertScrollBox(&Owner);
    case TBoxKind::Horizontal: return new THorzScrollBox(&Owner);
    case TBoxKind::Both: return new TScrollBox(&Owner);
    }
    return nullptr;
  }
  struct TGrid {
    int Columns;
    int Rows;
    TSizeF Tile;
  };
  // Each grid outgrows the 200 x 120 box in the directions its kind scrolls. For Vertical, two
  // columns of 95 make 190, within the width, while nine rows of 37 make 333, well beyond the
  // height. Both gives 420 x 270, too large either way.
  static TGrid Grid(TBoxKind Kind) {
    switch (Kind) {
    case TBoxKind::Vertical: return {2, 9, {95, 37}};
    case TBoxKind::Horizontal: return {9, 2, {53, 55}};
    case TBoxKind::Both: return {6, 6, {70, 45}};
    }
    return {};
  }

  TForm form{nullptr};
  TCustomScrollBox* box = nullptr;
  std::vector<TRectangle*> tiles;
  TControl* clicked = nullptr;
};

TEST_P(ScrollOffsets, AClickWhereATileWasDrawnReachesThatTile) {
  box->SetViewportPosition(GetParam().Position);
  TRecordingCanvas canvas;
  PaintForm(canvas, form);
  const std::map<TAlphaColor, TRectF> drawn = DrawnFills(canvas);
  // The bars paint over the content: only the viewport shows it.
  const TRectF viewport = TRectF::FromSize(30, 20, box->ViewportSize().Width, box->ViewportSize().Height);
  int reached = 0;
  for (TRectangle* tile : tiles) {
    // at() throws for a colour that was never filled, so the test also requires a recorded fill
    // for the tiles scrolled out of sight. Those are then passed over by the check for an empty
    // rectangle.
    const TRectF shown = drawn.at(tile->Fill().Color()).Intersect(viewport);
    if (shown.IsEmpty()) continue;
    SCOPED_TRACE(::testing::Message() << "tile " << tile->Position().X() << ", " << tile->Position().Y());
    // Compares two independent sources: the rectangle the control reports for itself and the one
    // replayed from the canvas.
    EXPECT_EQ(tile->AbsoluteRect().Intersect(viewport), shown) << "drawn where its coordinates say";
    const TPointF middle = shown.CenterPoint();
    // Cleared before every click, so that a click reaching no tile cannot pass on the value left
    // by an earlier one.
    clicked = nullptr;
    form.MouseDown(TMouseButton::mbLeft, {}, middle.X, middle.Y);
    form.MouseUp(TMouseButton::mbLeft, {}, middle.X, middle.Y);
    EXPECT_EQ(clicked, tile);
    ++reached;
  }
  // Without this count the test would pass with no tile in view, as the loop would then skip all
  // its expectations.
  EXPECT_GE(reached, 4) << "enough tiles in view to tell";
}

// The part-way positions cut through tiles: at 35.5 only the last 1.5 of the first row, 37 high,
// is left in view. The positions of 1000 lie past the end of the content, so they depend on the
// box limiting them; taken literally they would leave no tile in view.
INSTANTIATE_TEST_SUITE_P(
    Positions, ScrollOffsets,
    ::testing::Values(TOffsetCase{"VerticalAtTheStart", TBoxKind::Vertical, {0, 0}},
                      TOffsetCase{"VerticalPartWay", TBoxKind::Vertical, {0, 35.5F}},
                      TOffsetCase{"VerticalAtTheEnd", TBoxKind::Vertical, {0, 1000}},
                      TOffsetCase{"HorizontalPartWay", TBoxKind::Horizontal, {101, 0}},
                      TOffsetCase{"HorizontalAtTheEnd", TBoxKind::Horizontal, {1000, 0}},
                      TOffsetCase{"BothWaysPartWay", TBoxKind::Both, {47, 63}},
                      TOffsetCase{"BothWaysAtTheFarCorner", TBoxKind::Both, {1000, 1000}}),
    [](const ::testing::TestParamInfo<TOffsetCase>& Info) { return std::string(Info.param.Name); });

// ---- The reference picture ----

class ScrolledBoxPicture : public RenderBackendTest {};

// Twelve rows of 32 make 384 in a box 140 high, so there is something to scroll. At position 90
// the first two rows are gone and the third, ending at 96, shows its last 6 pixels.
TEST_F(ScrolledBoxPicture, MatchesTheReferencePicture) {
  TForm form(nullptr);
  form.SetSize(240, 180);
  auto* box = new TVertScrollBox(&form);
  box->SetParent(&form);
  box->SetBounds(20, 20, 200, 140);
  const TAlphaColor fills[] = {0xFFDBEAFE, 0xFFDCFCE7, 0xFFFEF3C7, 0xFFFCE7F3};
  for (int i = 0; i < 12; ++i) {
    auto* row = new TRectangle(&form);
    row->SetHeight(32);
    row->SetAlign(TAlignLayout::Top);
    row->Fill().SetColor(fills[i % 4]);
    row->Stroke().SetColor(0xFF94A3B8);
    row->SetParent(box);
    auto* label = new TLabel(&form);
    label->SetText("Row " + std::to_string(i + 1));
    label->SetAlign(TAlignLayout::Client);
    label->Margins().SetLeft(8);
    label->SetParent(row);
  }
  box->SetViewportPosition({0, 90});

  TImageSurface surface(240, 180, 1);
  // The box leaves a margin of 20 around it, and clearing first gives whatever the form does not
  // paint a known colour for the comparison.
  surface.Clear(0xFFFFFFFF);
  surface.Canvas().BeginScene();
  PaintForm(surface.Canvas(), form);
  surface.Canvas().EndScene();

  const TReferenceComparison comparison =
      CompareWithReference(surface, ReferenceDir / "scrolled-box.png", ScratchDir());
  // A run that has just written the reference has compared nothing, so it counts as skipped and
  // not as passed.
  if (comparison.Outcome == TReferenceComparison::TOutcome::Written) GTEST_SKIP() << comparison.Message;
  EXPECT_EQ(comparison.Outcome, TReferenceComparison::TOutcome::Matches) << comparison.Message;
}

} // namespace
} // namespace corvane::testing
