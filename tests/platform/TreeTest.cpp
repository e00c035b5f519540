// The control tree: children in order, moving children, overridable add and remove steps.

#include <corvane/platform/Control.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Builds a small control tree under a form and checks its order, its add and remove steps, its
// coordinates and its resize events. This parent writes each step to its log and then hands it to
// the base class, so a test can compare the resulting child order with the route that led there.
// The fixture creates Parent with A, B and C afresh for every tree test. The sizing and resize
// tests need no tree and use a lone control without an owner.
class TRecordingParent : public TControl {
public:
  using TControl::TControl;
  std::vector<std::string> log;

protected:
  void DoAddObject(TFmxObject* AObject) override {
    log.push_back("add " + AObject->Name());
    TControl::DoAddObject(AObject);
  }
  void DoRemoveObject(TFmxObject* AObject) override {
    log.push_back("remove " + AObject->Name());
    TControl::DoRemoveObject(AObject);
  }
};

std::vector<std::string> Names(const TFmxObject& parent) {
  std::vector<std::string> names;
  for (TFmxObject* child : parent.Children()) names.push_back(child->Name());
  return names;
}

class Tree : public ::testing::Test {
protected:
  TForm form{nullptr};
  TRecordingParent* parent = nullptr;
  TControl* a = nullptr;
  TControl* b = nullptr;
  TControl* c = nullptr;

  void SetUp() override {
    parent = new TRecordingParent(&form);
    parent->SetName("Parent");
    parent->SetParent(&form);
    a = Add("A");
    b = Add("B");
    c = Add("C");
  }
  TControl* Add(const std::string& name) {
    auto* control = new TControl(&form);
    control->SetName(name);
    // The name has to be set before the control is attached, because the parent reads it while
    // logging; in the other order the log would hold "add " with nothing after it.
    control->SetParent(parent);
    return control;
  }
};

TEST_F(Tree, ChildrenKeepTheOrderOfAddition) {
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(parent->log, (std::vector<std::string>{"add A", "add B", "add C"}));
  EXPECT_EQ(b->Index(), 1);
  EXPECT_EQ(b->ParentControl(), parent);
  EXPECT_EQ(b->Root(), &form);
  EXPECT_EQ(b->ParentForm(), &form);
}

TEST_F(Tree, InsertRemoveAndMove) {
  auto* d = new TControl(&form);
  d->SetName("D");
  parent->InsertObject(1, d);
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"A", "D", "B", "C"}));
  // Removing only detaches D: it stays alive without a parent, so the test can still query it and
  // then deletes it itself.
  parent->RemoveObject(d);
  EXPECT_EQ(d->Parent(), nullptr);
  EXPECT_EQ(parent->log.back(), "remove D");
  delete d;

  c->SetIndex(0);
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"C", "A", "B"}));
  // The front is the end of the child list and the back is index 0, so C goes from first to last
  // here and B then goes to the start.
  c->BringToFront();
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"A", "B", "C"}));
  b->SendToBack();
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"B", "A", "C"}));
  // An index past the end is clamped to the last place: 99 with three children puts A at index 2.
  a->SetIndex(99);
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(Tree, ReparentingGoesThroughRemoveThenAdd) {
  auto* other = new TRecordingParent(&form);
  other->SetParent(&form);
  b->SetParent(other);
  EXPECT_EQ(parent->log.back(), "remove B");
  // The whole log of the new parent is compared, so a second add or a stray remove would show.
  EXPECT_EQ(other->log, (std::vector<std::string>{"add B"}));
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"A", "C"}));
}

TEST_F(Tree, CyclesAreRefused) {
  auto* grandchild = new TControl(&form);
  grandchild->SetParent(a);
  // Parent holds A and A holds the grandchild, so this would close a loop. The refused calls must
  // also leave the old parent in place.
  EXPECT_THROW(parent->SetParent(grandchild), Exception);
  EXPECT_THROW(a->SetParent(a), Exception);
  EXPECT_EQ(parent->Parent(), &form);
}

TEST_F(Tree, CoordinatesMapThroughParents) {
  parent->SetBounds(10, 20, 300, 200);
  b->SetBounds(5, 7, 50, 40);
  // The offsets add up: 10 + 5 + 1 = 16 across and 20 + 7 + 1 = 28 down. The rectangle starts at
  // 15, 27 and ends at 15 + 50 = 65 and 27 + 40 = 67.
  EXPECT_EQ(b->LocalToAbsolute({1, 1}), (TPointF{16, 28}));
  EXPECT_EQ(b->AbsoluteToLocal({16, 28}), (TPointF{1, 1}));
  EXPECT_EQ(b->AbsoluteRect(), (TRectF{15, 27, 65, 67}));
  EXPECT_EQ(form.ObjectAtPoint({20, 30}), b);
  b->SetHitTest(false);
  EXPECT_EQ(form.ObjectAtPoint({20, 30}), parent);
  // B is hidden before its hit test comes back on, so the last lookup can miss it only because it
  // is invisible.
  b->SetVisible(false);
  b->SetHitTest(true);
  EXPECT_EQ(form.ObjectAtPoint({20, 30}), parent);
}

struct TSizeCase {
  float width, height;
  float expectedWidth, expectedHeight;
};

class SizeClamping : public ::testing::TestWithParam<TSizeCase> {};

TEST_P(SizeClamping, NegativeAndNotANumberSizesBecomeZero) {
  const TSizeCase& k = GetParam();
  TControl control(nullptr);
  control.SetBounds(0, 0, k.width, k.height);
  EXPECT_EQ(control.Width(), k.expectedWidth);
  EXPECT_EQ(control.Height(), k.expectedHeight);
}

// Each side is clamped by itself, so -5 x 20 gives 0 x 20. NAN needs its own row because a
// comparison such as "less than zero" is false for it.
INSTANTIATE_TEST_SUITE_P(Table, SizeClamping,
                         ::testing::Values(TSizeCase{10, 20, 10, 20}, TSizeCase{-5, 20, 0, 20},
                                           TSizeCase{10, -1, 10, 0}, TSizeCase{NAN, NAN, 0, 0}));

TEST(Resize, EventsRunOncePerChangeInOrder) {
  TControl control(nullptr);
  std::vector<std::string> log;
  control.SetOnResize([&](TObject*) { log.push_back("resize"); });
  control.SetOnResized([&](TObject*) { log.push_back("resized"); });
  control.SetBounds(0, 0, 100, 50);
  control.SetBounds(0, 0, 100, 50);
  // Neither repeating the same bounds nor moving the control adds to the log; both events come
  // from the first call alone.
  control.Position().SetX(30);
  EXPECT_EQ(log, (std::vector<std::string>{"resize", "resized"}));
}

TEST(Resize, HandlerThatResizesAgainSettles) {
  TControl control(nullptr);
  int calls = 0;
  control.SetOnResized([&](TObject*) {
    ++calls;
    // Setting the width inside the handler raises the event again. The first call sees 500 and
    // sets 100, the second sees 100 and changes nothing, so the count ends at 2.
    if (control.Width() > 100) control.SetWidth(100);
  });
  control.SetWidth(500);
  EXPECT_EQ(control.Width(), 100);
  EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace corvane
