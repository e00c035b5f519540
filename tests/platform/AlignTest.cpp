// Docking and anchors: one table of parent sizes, paddings, margins and expected child
// rectangles.

#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corvane {
namespace {

// Checks where a parent places its children, by docking (align) and by anchors, and how often it
// does so. The tables give start values and expected rectangles in the parent's coordinates, and
// the parameterized tests build a parent and its children from one row and compare BoundsRect. The
// other tests change a live tree instead: they hide a child, hold changes inside an update,
// realign from a resize handler, or dock a child late. Children are created with an owner that
// deletes them, so the tests never free them.
struct TChildSpec {
  TAlignLayout align;
  TRectF start;   // x, y, right, bottom before docking
  TRectF margins; // left, top, right, bottom
  TRectF expected;
};

struct TAlignCase {
  const char* name;
  TSizeF parent;
  TRectF padding;
  std::vector<TChildSpec> children;
};

using A = TAlignLayout;

// In MarginsAndPadding the padding leaves 10..190 by 10..90. Top keeps its height of 20 inside
// margins 2, 3, 4, 5 and gets (12, 13, 186, 33); its bottom margin uses the space down to 38, so
// Client with margins of 1 starts at y 39. Sides are served in child order, so a Left added before
// a Top takes the full height, but MostTop goes ahead of an earlier Top. In the last case two
// Lefts of 40 overrun a width of 50, and Client ends up with width 0 at x 80, not a negative
// width.
const TAlignCase kAlignCases[] = {
    {"TopThenClient", {200, 100}, {}, {
        {A::Top, {0, 0, 50, 20}, {}, {0, 0, 200, 20}},
        {A::Client, {0, 0, 10, 10}, {}, {0, 20, 200, 100}}}},
    {"MarginsAndPadding", {200, 100}, {10, 10, 10, 10}, {
        {A::Top, {0, 0, 50, 20}, {2, 3, 4, 5}, {12, 13, 186, 33}},
        {A::Client, {0, 0, 10, 10}, {1, 1, 1, 1}, {11, 39, 189, 89}}}},
    {"LeftRightBottom", {300, 200}, {}, {
        {A::Left, {0, 0, 40, 10}, {}, {0, 0, 40, 200}},
        {A::Right, {0, 0, 60, 10}, {}, {240, 0, 300, 200}},
        {A::Bottom, {0, 0, 10, 30}, {}, {40, 170, 240, 200}},
        {A::Client, {0, 0, 1, 1}, {}, {40, 0, 240, 170}}}},
    {"TopBeforeLeftInChildOrder", {300, 200}, {}, {
        {A::Left, {0, 0, 40, 10}, {}, {0, 0, 40, 200}},
        {A::Top, {0, 0, 10, 30}, {}, {40, 0, 300, 30}}}},
    {"MostTopGoesFirst", {100, 100}, {}, {
        {A::Top, {0, 0, 10, 10}, {}, {0, 20, 100, 30}},
        {A::MostTop, {0, 0, 10, 20}, {}, {0, 0, 100, 20}}}},
    {"CenterKeepsSize", {200, 100}, {}, {{A::Center, {0, 0, 50, 20}, {}, {75, 40, 125, 60}}}},
    {"ContentsIgnoresPaddingAndSiblings", {200, 100}, {10, 10, 10, 10}, {
        {A::Top, {0, 0, 10, 30}, {}, {10, 10, 190, 40}},
        {A::Contents, {0, 0, 5, 5}, {}, {0, 0, 200, 100}}}},
    {"OverfullSidesDoNotGoNegative", {50, 50}, {}, {
        {A::Left, {0, 0, 40, 10}, {}, {0, 0, 40, 50}},
        {A::Left, {0, 0, 40, 10}, {}, {40, 0, 80, 50}},
        {A::Client, {0, 0, 5, 5}, {}, {80, 0, 80, 50}}}},
};

class Docking : public ::testing::TestWithParam<TAlignCase> {};

TEST_P(Docking, ChildRectangles) {
  const TAlignCase& k = GetParam();
  TControl parent(nullptr);
  parent.SetBounds(0, 0, k.parent.Width, k.parent.Height);
  parent.Padding().SetRect(k.padding);
  std::vector<TControl*> children;
  for (const TChildSpec& planned : k.children) {
    auto* child = new TControl(&parent);
    child->SetBounds(planned.start.Left, planned.start.Top, planned.start.Width(), planned.start.Height());
    child->Margins().SetRect(planned.margins);
    child->SetAlign(planned.align);
    // The parent comes last, so the child joins the docking with its bounds, margins and align
    // already set.
    child->SetParent(&parent);
    children.push_back(child);
  }
  // Compared only once all children are in, because a later one can move an earlier one: the Top
  // at y 0 goes down to 20 when the MostTop arrives.
  for (std::size_t i = 0; i < children.size(); ++i)
    EXPECT_EQ(children[i]->BoundsRect(), k.children[i].expected) << k.name << " child " << i;
}

// The row's name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Docking, ::testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Docking, InvisibleChildTakesNoSpaceAndReturns) {
  TControl parent(nullptr);
  parent.SetBounds(0, 0, 100, 100);
  auto* top = new TControl(&parent);
  top->SetBounds(0, 0, 10, 30);
  top->SetAlign(A::Top);
  top->SetParent(&parent);
  auto* client = new TControl(&parent);
  client->SetAlign(A::Client);
  client->SetParent(&parent);
  // Hiding the docked child must realign its siblings at once: Client gains the 30 pixels here and
  // gives them back when the child returns.
  top->SetVisible(false);
  EXPECT_EQ(client->BoundsRect(), (TRectF{0, 0, 100, 100}));
  top->SetVisible(true);
  EXPECT_EQ(client->BoundsRect(), (TRectF{0, 30, 100, 100}));
}

TEST(Docking, ParentResizeRealignsAndBeginUpdateCoalesces) {
  TControl parent(nullptr);
  parent.SetBounds(0, 0, 100, 100);
  auto* client = new TControl(&parent);
  client->SetAlign(A::Client);
  client->SetParent(&parent);
  int resizes = 0;
  // Attached after the child is docked, so its first placement is not counted.
  client->SetOnResized([&](TObject*) { ++resizes; });
  parent.BeginUpdate();
  parent.SetWidth(200);
  parent.SetWidth(300);
  parent.Padding().SetLeft(10);
  EXPECT_EQ(resizes, 0) << "nothing realigns inside an update";
  parent.EndUpdate();
  // The two widths and the padding are applied together in a single resize, from 100 wide to 290
  // (300 less the left padding of 10).
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(client->BoundsRect(), (TRectF{10, 0, 300, 100}));
}

// A control that counts its realigns; its resize handler may realign, and may then change
// a docked child, which asks for a realign of its own.
class TCountingParent : public TControl {
public:
  using TControl::TControl;
  int Realigns = 0;
  std::function<void()> OnOwnResize;

protected:
  void DoRealign() override {
    ++Realigns;
    TControl::DoRealign();
  }
  void Resize() override {
    TControl::Resize();
    // The handler is empty while the parent gets its first bounds, and calling an empty
    // std::function throws.
    if (OnOwnResize) OnOwnResize();
  }
};

TEST(Docking, ResizeRealignsOnceUnlessSomethingChangedAfterTheHandlersRealign) {
  struct TCase {
    const char* Name;
    bool HandlerRealigns;
    bool HandlerHoldsRealigns;           // the handler realigns inside BeginUpdate/EndUpdate
    bool HandlerRealignsThenDocksAChild; // a realign asked for after the handler's own
    int Expected;
  };
  // Expected counts the DoRealign calls during one change of width, the handler's own included.
  // The second row still expects 1, so a realign made last in the handler has to stand in for the
  // one the resize would do, not add to it. The last row changes a child after that realign, so
  // the earlier result is out of date and more passes must follow.
  const TCase cases[] = {
      {"no realign in the handler", false, false, false, 1},
      {"the handler realigns last", true, false, false, 1},
      {"the handler holds its realign until its EndUpdate", true, true, false, 1},
      {"a child docks after the handler realigns", true, false, true, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCountingParent parent(nullptr);
    parent.SetBounds(0, 0, 100, 100);
    auto* child = new TControl(&parent);
    child->SetBounds(0, 50, 10, 30);
    child->SetParent(&parent);
    parent.OnOwnResize = [&] {
      if (c.HandlerHoldsRealigns) parent.BeginUpdate();
      if (c.HandlerRealigns) parent.Realign();
      if (c.HandlerHoldsRealigns) parent.EndUpdate();
      if (c.HandlerRealignsThenDocksAChild) child->SetAlign(A::Top);
    };
    // Setting the bounds and adding the child may have realigned already, so counting starts just
    // before the change under test.
    parent.Realigns = 0;
    parent.SetWidth(200);
    EXPECT_EQ(parent.Realigns, c.Expected);
    // The docked child sees the new width whichever realign placed it.
    if (c.HandlerRealignsThenDocksAChild) {
      // Docking to the top keeps the height of 30 and drops the starting y of 50.
      EXPECT_EQ(child->BoundsRect(), (TRectF{0, 0, 200, 30}));
    }
  }
}

struct TAnchorCase {
  const char* name;
  TAnchors anchors;
  TRectF expected; // child at (10, 10, 40, 30) in a 100 x 100 parent grown to 200 x 150
};

class Anchoring : public ::testing::TestWithParam<TAnchorCase> {};

TEST_P(Anchoring, KeepsDistancesOnParentResize) {
  const TAnchorCase& k = GetParam();
  TForm form(nullptr);
  // The size is set before the child joins, so the anchors keep distances measured in a 100 x 100
  // form.
  form.SetSize(100, 100);
  auto* child = new TControl(&form);
  child->SetBounds(10, 10, 30, 20);
  child->SetAnchors(k.anchors);
  child->SetParent(&form);
  form.SetSize(200, 150);
  EXPECT_EQ(child->BoundsRect(), k.expected) << k.name;
}

using K = TAnchorKind;
// The form grows by 100 across and 50 down. An edge that is anchored to the right or bottom moves
// by the full growth, so RightBottom goes from (10, 10) to (110, 60). With both sides anchored the
// child stretches: its right edge goes from 40 to 140 while the left stays at 10. With no anchors
// it moves by half the growth, 50 and 25, to (60, 35).
INSTANTIATE_TEST_SUITE_P(
    Table, Anchoring,
    ::testing::Values(TAnchorCase{"LeftTop", {K::akLeft, K::akTop}, {10, 10, 40, 30}},
                      TAnchorCase{"RightBottom", {K::akRight, K::akBottom}, {110, 60, 140, 80}},
                      TAnchorCase{"LeftRight", {K::akLeft, K::akRight, K::akTop}, {10, 10, 140, 30}},
                      TAnchorCase{"All", {K::akLeft, K::akTop, K::akRight, K::akBottom}, {10, 10, 140, 80}},
                      TAnchorCase{"None", {}, {60, 35, 90, 55}}),
    [](const auto& info) { return std::string(info.param.name); });

// A control parent skips its children on a realign once it found none docked or anchored;
// a child that becomes one afterwards, however it does, is arranged again from the next one.
TEST(Anchoring, AChildArrangedAfterAQuietRealignStillMoves) {
  const struct {
    const char* name;
    std::function<void(TControl& Parent, TControl& Child, TControl& Elsewhere)> arrange;
    TRectF expected; // child at (10, 10, 40, 30) in a 100 x 100 parent grown to 200 x 150
  } cases[] = {
      {"AnchorsSet", [](TControl&, TControl& c, TControl&) { c.SetAnchors({K::akRight, K::akBottom}); },
       {110, 60, 140, 80}},
      {"AlignSet", [](TControl&, TControl& c, TControl&) { c.SetAlign(A::Client); }, {0, 0, 200, 150}},
      {"DockedChildArrives",
       [](TControl& p, TControl& c, TControl& elsewhere) {
         // The child is docked while it sits under another parent, so the first parent sees no
         // align change and has to notice the docking when the child comes back.
         c.SetParent(&elsewhere);
         c.SetAlign(A::Client);
         c.SetParent(&p);
       },
       {0, 0, 200, 150}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TControl owner(nullptr);
    TControl elsewhere(nullptr);
    auto* parent = new TControl(&owner);
    parent->SetBounds(0, 0, 100, 100);
    parent->SetParent(&owner);
    auto* child = new TControl(&owner);
    child->SetBounds(10, 10, 30, 20);
    child->SetParent(parent);
    // Two resizes let the parent realign while its child is neither docked nor specially anchored.
    // The width ends at 100 again, so the expected rectangles still count from a 100 x 100 parent.
    parent->SetWidth(90);
    parent->SetWidth(100);
    k.arrange(*parent, *child, elsewhere);
    parent->SetBounds(0, 0, 200, 150);
    EXPECT_EQ(child->BoundsRect(), k.expected);
  }
}

} // namespace
} // namespace corvane
