// Layout indices: assignment on addition, design-time shifting, loading, removal, moving a
// child, tab order, the diagnostic listing and the class-string helpers.

#include "ModelTestSupport.h"

#include <corvane/layout/ClassStringHelpers.h>
#include <corvane/layout/ControlData.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// Drives layout indices through additions, moves, hiding, loading and removal, then checks tab
// order and the class-string helpers. Indices are read back in two ways: GetControlLayoutIndex,
// used here, answers -1 for a hidden child, while FindData shows the number actually stored. The
// order of calls matters: an index set before SetParent may be replaced on addition, whereas one
// set afterwards is stored as given at run time and shifts the siblings at design time.
std::vector<int> IndicesOf(const std::vector<TGridItem*>& Items) {
  std::vector<int> indices;
  for (const TGridItem* item : Items) indices.push_back(GetControlLayoutIndex(item));
  return indices;
}

using Indices = LayoutFixture;

TEST_F(Indices, AddedChildrenCountUpFromZero) {
  const std::vector<TGridItem*> items = {AddItem("col-4"), AddItem("col-4"), AddItem("col-4")};
  EXPECT_EQ(IndicesOf(items), (std::vector<int>{0, 1, 2}));
}

TEST_F(Indices, AStoredIndexIsKeptWhenFree) {
  AddItem("col-4"); // 0
  auto* keeps = new TGridItem(Owner.get());
  keeps->CorvaneCSS().SetCSSClasses("col-4");
  // The index is stored before SetParent so that the addition finds it; 0 is taken but 1 is free,
  // so it is kept.
  SetControlLayoutIndex(keeps, 1);
  keeps->SetParent(Layout);
  EXPECT_EQ(GetControlLayoutIndex(keeps), 1);

  auto* clashes = new TGridItem(Owner.get());
  clashes->CorvaneCSS().SetCSSClasses("col-4");
  SetControlLayoutIndex(clashes, 1);
  clashes->SetParent(Layout);
  EXPECT_EQ(GetControlLayoutIndex(clashes), 2) << "taken: the next free maximum + 1";
}

// Moving child 0 to 2 pulls the children at 1 and 2 down by one and leaves 3 alone. Moving child 3
// to 1 pushes those at 1 and 2 up by one.
TEST_F(Indices, DesignTimeMovesShiftTheOthers) {
  struct TCase {
    int Moved;
    int To;
    std::vector<int> Expected; // indices of the four children afterwards
  };
  const TCase cases[] = {
      {0, 2, {2, 0, 1, 3}},
      {3, 1, {0, 2, 3, 1}},
  };
  for (const TCase& c : cases) {
    TComponent owner(nullptr);
    TCorvaneLayout* layout = NewLoadedLayout(owner, 800, 600);
    std::vector<TGridItem*> items;
    for (int i = 0; i < 4; ++i) {
      items.push_back(new TGridItem(&owner));
      items.back()->CorvaneCSS().SetCSSClasses("col-3");
      items.back()->SetParent(layout);
    }
    // Design mode starts after the children are added, so they get 0 to 3 in the ordinary way and
    // only the move shifts anything.
    owner.SetDesigning(true);
    SetControlLayoutIndex(items[static_cast<std::size_t>(c.Moved)], c.To);
    EXPECT_EQ(IndicesOf(items), c.Expected) << "moving " << c.Moved << " to " << c.To;
  }
}

TEST_F(Indices, RunTimeDuplicatesAndNegativeValues) {
  TGridItem* a = AddItem("col-4");
  TGridItem* b = AddItem("col-4");
  SetControlLayoutIndex(b, 0);
  EXPECT_EQ(IndicesOf({a, b}), (std::vector<int>{0, 0})) << "stored as given at run time";

  SetControlLayoutIndex(a, -5);
  EXPECT_EQ(GetControlLayoutIndex(a), 0) << "refused inside a container";

  auto* loose = new TGridItem(Owner.get());
  SetControlLayoutIndex(loose, -5);
  // Outside a container the negative value is stored as given, but reading it through
  // GetControlLayoutIndex gives -1.
  EXPECT_EQ(loose->FindData<TCorvaneControlData>()->LayoutIndex, -5);
  EXPECT_EQ(GetControlLayoutIndex(loose), -1);
}

TEST_F(Indices, HiddenChildReadsMinusOne) {
  TGridItem* item = AddItem("col-4");
  item->SetVisible(false);
  EXPECT_EQ(GetControlLayoutIndex(item), -1);
  item->SetVisible(true);
  // Hiding alone does not erase the stored index, so 0 returns. A removal while the child is
  // hidden does erase it, as the removal test shows.
  EXPECT_EQ(GetControlLayoutIndex(item), 0);
}

TEST(IndicesLoading, StoredIndicesBecomeDenseInTheirOrder) {
  TComponent owner(nullptr);
  auto* layout = new TCorvaneLayout(&owner);
  layout->BeginLoading();
  layout->SetBounds(0, 0, 800, 600);
  std::vector<TGridItem*> items;
  // Loading keeps the order of the stored values but closes the gaps: 0, 5 and 9 become 0, 1 and
  // 2, so the children added as 9, 0, 5 end up as 2, 0, 1.
  for (int stored : {9, 0, 5}) {
    auto* item = new TGridItem(&owner);
    item->CorvaneCSS().SetCSSClasses("col-4");
    SetControlLayoutIndex(item, stored);
    item->SetParent(layout);
    items.push_back(item);
  }
  layout->EndReading();
  layout->Loaded();
  EXPECT_EQ(IndicesOf(items), (std::vector<int>{2, 0, 1}));
}

TEST_F(Indices, RemovalRenumbersByChildOrder) {
  const std::vector<TGridItem*> items = {AddItem("col-4"), AddItem("col-4"), AddItem("col-4")};
  // Swaps the outer two indices so that they run against child order. The result 0, 1 after the
  // removal then shows that renumbering follows child order and not the old indices.
  SetControlLayoutIndex(items[0], 2);
  SetControlLayoutIndex(items[2], 0);
  TGridItem* hidden = AddItem("col-4");
  hidden->SetVisible(false);
  Layout->RemoveObject(items[1]);
  EXPECT_EQ(IndicesOf({items[0], items[2]}), (std::vector<int>{0, 1}));
  EXPECT_TRUE(Layout->AreLayoutIndicesCorrupted());
  EXPECT_EQ(hidden->FindData<TCorvaneControlData>()->LayoutIndex, -1) << "a hidden child loses its index";
  hidden->SetVisible(true);
  // The hidden child lost its index in the removal, so showing it is not enough; filling gives it
  // 2, the next after 0 and 1.
  Layout->FillMissingLayoutIndices();
  EXPECT_EQ(GetControlLayoutIndex(hidden), 2);
  // RemoveObject only detaches the child, so it still exists and is deleted here.
  delete items[1];
}

TEST_F(Indices, ReorderClampsAndWaitsForSettledIndices) {
  const std::vector<TGridItem*> items = {AddItem("col-3"), AddItem("col-3"), AddItem("col-3"), AddItem("col-3")};
  Layout->ReorderControlToIndex(items[0], 99);
  // 99 is cut to the last position, 3. The move changes the position among the children as well as
  // the layout index, so items[1] becomes the first child, which the check on it below relies on.
  EXPECT_EQ(items[0]->Index(), 3);
  EXPECT_EQ(IndicesOf(items), (std::vector<int>{3, 0, 1, 2}));

  TGridItem* extra = AddItem("col-3");
  Layout->RemoveObject(extra); // indices are unsettled for a while
  Layout->ReorderControlToIndex(items[1], 3);
  EXPECT_EQ(items[1]->Index(), 0) << "nothing moves while indices are unsettled";
  delete extra;
}

TEST(TabOrder, RowsOfNearlyEqualTopsThenLeftToRight) {
  TComponent owner(nullptr);
  auto* layout = new TCorvaneLayout(&owner);
  struct TPlace {
    float X;
    float Y;
    bool Focusable;
  };
  const TPlace places[] = {{300, 20, true}, {200, 13, true}, {100, 10, true}, {0, 0, false},
                           {50, 20, true},  {0, 24, true},   {10, 30, true}};
  std::vector<TGridItem*> items;
  for (std::size_t count = 0; count < std::size(places); ++count) {
    auto* item = new TGridItem(&owner);
    item->CorvaneCSS().SetCSSClasses("col-1");
    item->SetParent(layout);
    items.push_back(item);
  }
  // Placed after all are added: an addition lays the container out.
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->SetBounds(places[i].X, places[i].Y, 10, 10);
    items[i]->SetCanFocus(places[i].Focusable);
    // 77 marks a control that was passed over: the one that cannot take focus keeps it and uses up
    // no number.
    items[i]->SetTabOrder(77);
  }
  layout->SetSequentialTabOrder();
  // Rows: {0,0} alone (not focusable) ... tops 10 and 13 form a row, then 20, 20 and 24, then 30.
  std::vector<int> orders;
  for (const TGridItem* item : items) orders.push_back(item->TabOrder());
  // Tops 3 or 4 apart share a row, while gaps of 6 or 7 start a new one. In the row of 20, 20 and
  // 24 only the left edge counts, so the control at x 0 comes first although it sits lowest.
  EXPECT_EQ(orders, (std::vector<int>{4, 1, 0, 77, 3, 2, 5}));
}

TEST_F(Indices, DebugInfoListsEveryChild) {
  TGridItem* a = AddItem("col-6");
  AddItem("col-6")->SetVisible(false);
  a->SetName("First");
  const std::string info = Layout->GetLayoutIndexDebugInfo();
  // The first number is the position among the children and the second is the layout index, so the
  // hidden child is listed and counted but shows -1.
  EXPECT_EQ(info,
            "=== Layout Index Debug Info ===\nTotal Controls: 2\n\n"
            "Index 0: First (LayoutIndex: 0)\nIndex 1: Item1 (LayoutIndex: -1)\n");
}

using ClassHelpers = LayoutFixture;

TEST_F(ClassHelpers, EditWordsIgnoringCase) {
  TGridItem* item = AddItem("col-6 m-1");
  EXPECT_TRUE(HasContainerCSSClass(item, "M-1"));
  // col-6 is already there in another case, so nothing is added and the existing spelling stays.
  AddContainerCSSClass(item, "COL-6");
  EXPECT_EQ(item->CorvaneCSS().CSSClasses(), "col-6 m-1");
  AddContainerCSSClass(item, "p-2");
  EXPECT_EQ(GetContainerCSSClasses(item), (std::vector<std::string>{"col-6", "m-1", "p-2"}));
  ToggleContainerCSSClass(item, "p-2");
  EXPECT_FALSE(HasContainerCSSClass(item, "p-2"));
  ReplaceContainerCSSClass(item, "m-1", "m-2");
  EXPECT_TRUE(HasContainerCSSClass(item, "m-2"));
  // Replacing a class that is absent does not add the new one.
  ReplaceContainerCSSClass(item, "absent", "m-3");
  EXPECT_FALSE(HasContainerCSSClass(item, "m-3"));

  item->CorvaneCSS().ParseCSSString("m-1 col-6 M-1");
  RemoveContainerCSSClass(item, "m-1");
  EXPECT_EQ(item->CorvaneCSS().CSSClasses(), "col-6") << "every occurrence goes";
}

TEST_F(ClassHelpers, OutsideAContainerNothingHappens) {
  auto* loose = new TGridItem(Owner.get());
  loose->CorvaneCSS().SetCSSClasses("col-6");
  AddContainerCSSClass(loose, "m-1");
  // The helpers answer only for a child of a container: the result is false although col-6 is in
  // the control's own string.
  EXPECT_FALSE(HasContainerCSSClass(loose, "col-6"));
  EXPECT_TRUE(GetContainerCSSClasses(loose).empty());
  EXPECT_EQ(loose->CorvaneCSS().CSSClasses(), "col-6");
  // There is nothing to compare here; both calls just have to return when there is no container or
  // no control.
  SafeRedrawLayout(loose);
  SafeRedrawLayout(nullptr);
}

} // namespace
} // namespace corvane::testing
