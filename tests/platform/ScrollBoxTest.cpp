// Scroll boxes: reading and writing them in form files, the viewport's limits, the wheel,
// the keys, the scroll bars (geometry, track clicks, thumb drags) and bringing a focused
// control into view.

#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/ScrollBox.h>
#include <corvane/platform/Shapes.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane {
namespace {

// The tests build a form in memory, send it mouse, wheel and key input in form coordinates, and
// read back the viewport position, the bar's rectangles and the focus. That position is the state
// where the input paths meet: wheel, keys, thumb drags and focus changes move it, and it is held
// between zero and the content's size less the viewport's. Many tests share the VertBox fixture,
// whose box does not start at the form's origin, so a vertical point is written as the box's top
// plus a place inside it, such as 30 + 90. Tests that need another kind of box build their own
// form.
constexpr float Bar = TCustomScrollBox::ScrollBarThickness;

// A 200 x 100 vertical box at (20, 30) on a 400 x 300 form, over a 400 high column of ten
// 40 high rows docked to its top: the content scrolls 300.
class VertBox : public ::testing::Test {
protected:
  // The form owns the box and the rows and frees them, so the fixture has no cleanup of its own.
  // The rows' parent is the box, which makes them its scrolled content.
  VertBox() {
    form.SetSize(400, 300);
    box = new TVertScrollBox(&form);
    box->SetParent(&form);
    box->SetBounds(20, 30, 200, 100);
    for (int i = 0; i < 10; ++i) rows[i] = AddRow(*box, i);
  }

  // The owner is the form even when Parent is another box. Index only goes into the name, not the
  // place: rows dock below those already there, and callers pass 10 or 20 upwards to keep names
  // distinct within the form.
  TControl* AddRow(TFmxObject& Parent, int Index) {
    auto* row = new TControl(&form);
    row->SetName("Row" + std::to_string(Index));
    row->SetHeight(40);
    row->SetAlign(TAlignLayout::Top);
    row->SetCanFocus(true);
    row->SetParent(&Parent);
    return row;
  }

  // The point is (80, 30) inside the box, over row 0 while the box is unscrolled. The result tells
  // whether some control used the wheel.
  bool Wheel(int Delta, TShiftState Shift = {}) { return form.MouseWheel(Shift, Delta, 100, 60); }
  // Key is a by-value copy, as KeyDown may zero it. The key goes to the focused control first, so
  // tests set the focus before calling this.
  void Press(std::uint16_t Key) {
    char32_t typed = 0;
    form.KeyDown(Key, typed, {});
  }

  TForm form{nullptr};
  TVertScrollBox* box = nullptr;
  TControl* rows[10] = {};
};

// ---- Form files ----

TEST(ScrollBoxFile, EachKindIsReadAndWrittenWithItsProperties) {
  // Both viewport positions stand before the child that gives the box its content, so the reader
  // must not hold them to the limits of a still empty box. Strip's 5000 then ends at 500 - 200 =
  // 300, while Column's 40 lies within 300 - 100 = 200 and stays.
  const std::string text = "object Root: TForm\n"
                           "  ClientWidth = 400\n"
                           "  ClientHeight = 300\n"
                           "  object Column: TVertScrollBox\n"
                           "    Size.Width = 200\n"
                           "    Size.Height = 100\n"
                           "    ViewportPosition.Y = 40\n"
                           "    object Tall: TRectangle\n"
                           "      Size.Width = 190\n"
                           "      Size.Height = 300\n"
                           "    end\n"
                           "  end\n"
                           "  object Strip: THorzScrollBox\n"
                           "    Position.Y = 110\n"
                           "    Size.Width = 200\n"
                           "    Size.Height = 60\n"
                           "    ShowScrollBars = False\n"
                           "    ViewportPosition.X = 5000\n"
                           "    object Wide: TRectangle\n"
                           "      Size.Width = 500\n"
                           "      Size.Height = 60\n"
                           "    end\n"
                           "  end\n"
                           "  object Both: TScrollBox\n"
                           "    Position.Y = 180\n"
                           "    Size.Width = 100\n"
                           "    Size.Height = 100\n"
                           "  end\n"
                           "end\n";
  const std::unique_ptr<TComponent> root = ReadForm(text, "boxes.fmx");
  auto* column = dynamic_cast<TVertScrollBox*>(root->FindComponent("Column"));
  auto* strip = dynamic_cast<THorzScrollBox*>(root->FindComponent("Strip"));
  // Asserts rather than expects, because the pointers are dereferenced below.
  ASSERT_NE(column, nullptr);
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(dynamic_cast<TScrollBox*>(root->FindComponent("Both")), nullptr);
  EXPECT_EQ(column->ViewportPosition(), (TPointF{0, 40}));
  EXPECT_FALSE(strip->ShowScrollBars());
  EXPECT_EQ(strip->ViewportPosition(), (TPointF{300, 0})) << "a position past the content ends at its end";

  const std::string written = WriteForm(*root);
  // The line break in the searched text pins the whole number, so 400 would not pass for 40.
  EXPECT_NE(written.find("ViewportPosition.Y = 40\n"), std::string::npos) << written;
  EXPECT_NE(written.find("ViewportPosition.X = 300\n"), std::string::npos) << written;
  EXPECT_NE(written.find("ShowScrollBars = False\n"), std::string::npos) << written;
  // The second writing is compared with the first, not with the input, where Strip's position
  // still reads 5000.
  EXPECT_EQ(WriteForm(*ReadForm(written, "written.fmx")), written);
}

// ---- The viewport ----

TEST_F(VertBox, DockedRowsTakeTheViewportsWidthBesideTheBar) {
  EXPECT_TRUE(box->IsScrollBarVisible(TOrientation::Vertical));
  EXPECT_FALSE(box->IsScrollBarVisible(TOrientation::Horizontal));
  EXPECT_EQ(box->ViewportSize(), (TSizeF{200 - Bar, 100}));
  // Row 3 starts below three rows of 40, at 120, and gives up the bar's width.
  EXPECT_EQ(rows[3]->BoundsRect(), TRectF::FromSize(0, 120, 200 - Bar, 40));
  // Ten rows of 40 less the viewport's 100 leave 300. Sideways nothing scrolls, as docked rows are
  // as wide as the viewport.
  EXPECT_EQ(box->MaxViewportPosition(), (TPointF{0, 300}));
}

TEST_F(VertBox, ContentThatFitsNeedsNoBarAndTakesTheWholeWidth) {
  // Two rows of 40 remain, 80 in a viewport of 100.
  for (int i = 2; i < 10; ++i) rows[i]->SetVisible(false);
  box->Realign();
  EXPECT_FALSE(box->IsScrollBarVisible(TOrientation::Vertical));
  EXPECT_EQ(rows[0]->Width(), 200);
  EXPECT_EQ(box->ScrollBarThumb(TOrientation::Vertical), TRectF{});
  // Content shorter than the viewport has a range of zero, not 80 - 100 = -20, so 50 is held at 0.
  box->SetViewportPosition({0, 50});
  EXPECT_EQ(box->ViewportPosition(), (TPointF{0, 0}));
}

TEST_F(VertBox, PositionFollowsTheContentAndChangesAreReported) {
  int changes = 0;
  box->SetOnViewportPositionChange([&](TObject*) { ++changes; });
  // The 30 is dropped and 250 is within the limit of 300, which makes one change.
  box->SetViewportPosition({30, 250});
  EXPECT_EQ(box->ViewportPosition(), (TPointF{0, 250})) << "a vertical box does not scroll sideways";
  box->SetViewportPosition({0, 250});
  EXPECT_EQ(changes, 1) << "the same position again is no change";
  // Hiding row 9 leaves a limit of 360 - 100 = 260, which 250 still meets. Hiding row 8 lowers it
  // to 320 - 100 = 220, and the viewport moves back without being asked.
  rows[9]->SetVisible(false);
  rows[8]->SetVisible(false);
  EXPECT_EQ(box->ViewportPosition(), (TPointF{0, 220})) << "shorter content pulls the viewport back";
  EXPECT_EQ(rows[0]->LocalToAbsolute({0, 0}), (TPointF{20, 30 - 220}));
}

// ---- The wheel ----

TEST_F(VertBox, TheWheelScrollsByNotchesWithinTheContent) {
  struct TCase {
    const char* Name;
    float From;
    int Delta;
    float To;
    bool Handled;
  };
  // A delta of 120 is one notch and scrolls 48, with fractions in proportion: 60 gives 24. From
  // 280 a notch would reach 328 and is held at 300, which still counts as handled; only a wheel
  // that moves nothing is left to the parents.
  const TCase cases[] = {
      {"one notch down", 0, -120, 48, true},
      {"two notches down", 0, -240, 96, true},
      {"half a notch of a fine wheel", 0, -60, 24, true},
      {"one notch up", 100, 120, 52, true},
      {"down to the end", 280, -120, 300, true},
      {"up at the start goes to the parents", 0, 120, 0, false},
      {"down at the end goes to the parents", 300, -120, 300, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Starting each case from its own position keeps it independent of the one before.
    box->SetViewportPosition({0, c.From});
    EXPECT_EQ(Wheel(c.Delta), c.Handled);
    EXPECT_FLOAT_EQ(box->ViewportPosition().Y, c.To);
  }
}

TEST_F(VertBox, AnInnerBoxAtItsEndLeavesTheWheelToTheOuterBox) {
  auto* inner = new TVertScrollBox(&form);
  inner->SetHeight(60);
  inner->SetAlign(TAlignLayout::Top);
  inner->SetParent(rows[0]);
  rows[0]->SetHeight(60);
  // Content of 120 in a box of 60 gives the inner box 60 to scroll, a notch and a quarter.
  AddRow(*inner, 10)->SetHeight(120);
  EXPECT_TRUE(Wheel(-120));
  EXPECT_FLOAT_EQ(inner->ViewportPosition().Y, 48);
  EXPECT_TRUE(Wheel(-120));
  // Only 12 of this notch's 48 are left. The inner box takes them and the rest is dropped, not
  // passed on, so the outer box moves only with the next notch.
  EXPECT_FLOAT_EQ(inner->ViewportPosition().Y, 60);
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 0);
  EXPECT_TRUE(Wheel(-120));
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 48);
}

TEST(ScrollBoxWheel, SidewaysBoxesTakeTheWheelAndBothWaysBoxesTakeShiftWheel) {
  TForm form(nullptr);
  form.SetSize(400, 300);
  const auto addWide = [&](TCustomScrollBox& Box) {
    Box.SetParent(&form);
    Box.SetBounds(0, 0, 200, 100);
    auto* wide = new TControl(&form);
    wide->SetBounds(0, 0, 600, 300);
    wide->SetParent(&Box);
  };
  auto* strip = new THorzScrollBox(&form);
  addWide(*strip);
  EXPECT_TRUE(form.MouseWheel({}, -120, 50, 50));
  EXPECT_EQ(strip->ViewportPosition(), (TPointF{48, 0}));
  // The next box gets the same bounds, so the strip must be gone for the wheel to reach it.
  delete strip;

  auto* both = new TScrollBox(&form);
  addWide(*both);
  EXPECT_TRUE(form.MouseWheel({}, -120, 50, 50));
  // Shift turns the wheel sideways: two notches add 96 to X and leave the 48 in Y from the plain
  // wheel.
  EXPECT_TRUE(form.MouseWheel({TShiftStateFlag::ssShift}, -240, 50, 50));
  EXPECT_EQ(both->ViewportPosition(), (TPointF{96, 48}));
}

// ---- The keys ----

TEST_F(VertBox, PageKeysHomeAndEndScrollWhenTheFocusedRowHasNoUseForThem) {
  // The row keeps the focus while it scrolls out of view, and that must not pull the viewport
  // back.
  rows[0]->SetFocus();
  const float page = 100 - TCustomScrollBox::PageOverlap;
  struct TStep {
    std::uint16_t Key;
    float Y;
  };
  // The steps build on each other, so their order matters. With a page of 80 they go to 80, 160,
  // 80, 300, stay at 300, and return to 0.
  for (const TStep step : {TStep{vk::Next, page}, TStep{vk::Next, 2 * page}, TStep{vk::Prior, page},
                           TStep{vk::End, 300}, TStep{vk::Next, 300}, TStep{vk::Home, 0}}) {
    SCOPED_TRACE(step.Key);
    Press(step.Key);
    EXPECT_FLOAT_EQ(box->ViewportPosition().Y, step.Y);
  }
}

TEST(ScrollBoxKeys, TheArrowsScrollByANotchInTheDirectionsTheBoxScrolls) {
  struct TCase {
    const char* Box;
    std::uint16_t Key;
    TPointF Position; // from the middle of the content, at (100, 100)
  };
  // An arrow moves 48 from 100, to 148 or 52, and one across the box's direction does nothing. In
  // a horizontal box End and Prior work sideways: End reaches 600 - 200 = 400, and a page back
  // from 100 is held at 0.
  for (const TCase& c : {TCase{"vertical", vk::Down, {0, 148}}, TCase{"vertical", vk::Up, {0, 52}},
                         TCase{"vertical", vk::Right, {0, 100}}, TCase{"horizontal", vk::Right, {148, 0}},
                         TCase{"horizontal", vk::Left, {52, 0}}, TCase{"horizontal", vk::Down, {100, 0}},
                         TCase{"both", vk::Left, {52, 100}}, TCase{"both", vk::Down, {100, 148}},
                         TCase{"horizontal", vk::End, {400, 0}}, TCase{"horizontal", vk::Prior, {0, 0}}}) {
    SCOPED_TRACE(std::string(c.Box) + " key " + std::to_string(c.Key));
    TForm form(nullptr);
    form.SetSize(400, 300);
    const std::string kind = c.Box;
    const auto make = [&form](const std::string& Kind) -> TCustomScrollBox* {
      if (Kind == "vertical") return new TVertScrollBox(&form);
      if (Kind == "horizontal") return new THorzScrollBox(&form);
      return new TScrollBox(&form);
    };
    TCustomScrollBox* box = make(kind);
    box->SetParent(&form);
    // Without bars the viewport is the full 200 by 200, which keeps the expected numbers free of
    // the bar's thickness.
    box->SetShowScrollBars(false);
    box->SetBounds(0, 0, 200, 200);
    auto* content = new TControl(&form);
    content->SetBounds(0, 0, 600, 600);
    content->SetParent(box);
    box->SetViewportPosition({100, 100}); // each box keeps only the directions it scrolls
    box->SetFocus();
    std::uint16_t key = c.Key;
    char32_t typed = 0;
    form.KeyDown(key, typed, {});
    EXPECT_EQ(box->ViewportPosition(), c.Position);
  }
}

TEST_F(VertBox, AFocusedControlThatUsesAKeyKeepsItFromTheBox) {
  rows[0]->SetFocus();
  rows[0]->SetOnKeyDown([](TObject*, std::uint16_t& Key, char32_t&, TShiftState) {
    // A zeroed key counts as used, so the box finds no End left to scroll with. Other keys pass
    // through unchanged.
    if (Key == vk::End) Key = 0;
  });
  Press(vk::End);
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 0);
  Press(vk::Next);
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 80);
}

TEST_F(VertBox, AClickOnTheBackgroundFocusesTheBoxForTheKeys) {
  // Row 1 covers 40 to 80 of the box, and the click lands at 60. Without hit testing the row lets
  // the click through to the box behind it.
  rows[1]->SetHitTest(false);
  form.MouseDown(TMouseButton::mbLeft, {}, 60, 30 + 60);
  form.MouseUp(TMouseButton::mbLeft, {}, 60, 30 + 60);
  EXPECT_EQ(form.Focused(), box);
  Press(vk::End);
  EXPECT_GT(box->ViewportPosition().Y, 0);
}

// ---- The scroll bar ----

TEST_F(VertBox, TheThumbShowsTheViewportsShareAndPlace) {
  EXPECT_EQ(box->ScrollBarTrack(TOrientation::Vertical), (TRectF{200 - Bar, 0, 200, 100}));
  // The viewport shows 100 of 400, so the thumb takes a quarter of the track. The other 75 are its
  // travel: position 150 of 300 puts it at 37.5. These rectangles are in the box's own
  // coordinates.
  EXPECT_EQ(box->ScrollBarThumb(TOrientation::Vertical), (TRectF{200 - Bar, 0, 200, 25}));
  box->SetViewportPosition({0, 150});
  EXPECT_EQ(box->ScrollBarThumb(TOrientation::Vertical), (TRectF{200 - Bar, 37.5F, 200, 62.5F}));
  box->SetViewportPosition({0, 300});
  EXPECT_EQ(box->ScrollBarThumb(TOrientation::Vertical), (TRectF{200 - Bar, 75, 200, 100}));
}

TEST_F(VertBox, AVeryLongContentKeepsAThumbOneCanGrab) {
  // The content becomes 9 * 40 + 4000 = 4360, whose true share of the track would be little over 2
  // pixels.
  rows[9]->SetHeight(4000);
  EXPECT_FLOAT_EQ(box->ScrollBarThumb(TOrientation::Vertical).Height(), TCustomScrollBox::MinThumbLength);
}

TEST_F(VertBox, DraggingTheThumbMovesTheContentAndIsNoClick) {
  int clicks = 0;
  box->SetOnClick([&](TObject*) { ++clicks; });
  // The middle of the bar, in form coordinates.
  const float x = 20 + 200 - Bar / 2;
  // Takes the thumb 10 pixels below its top; it spans 0 to 25 here.
  form.MouseDown(TMouseButton::mbLeft, {}, x, 30 + 10);
  // The thumb travels 75 pixels for 300 of content, so 30 pixels scroll 30 / 75 * 300 = 120.
  form.MouseMove({TShiftStateFlag::ssLeft}, x, 30 + 10 + 30);
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 120) << "30 of the 75 free pixels of the track";
  form.MouseMove({TShiftStateFlag::ssLeft}, x, 30 + 500);
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 300) << "dragged past the end";
  // The pointer is now above the box, yet the drag still follows it.
  form.MouseMove({TShiftStateFlag::ssLeft}, x, 0);
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 0);
  form.MouseUp(TMouseButton::mbLeft, {}, x, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form.Focused(), nullptr) << "the bar takes no focus";
}

TEST_F(VertBox, AClickOnTheTrackPagesTowardsIt) {
  const float x = 20 + 200 - Bar / 2;
  // The thumb spans 0 to 25, so 90 is below it and scrolls one page, 80.
  form.MouseDown(TMouseButton::mbLeft, {}, x, 30 + 90);
  form.MouseUp(TMouseButton::mbLeft, {}, x, 30 + 90);
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 80);
  // At position 80 the thumb has moved to 20 of the track, so a click at 2 now lies above it and
  // pages back.
  form.MouseDown(TMouseButton::mbLeft, {}, x, 30 + 2);
  form.MouseUp(TMouseButton::mbLeft, {}, x, 30 + 2);
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 0);
}

TEST_F(VertBox, WithoutBarsTheRowsReachTheEdgeAndTakeTheClicks) {
  box->SetShowScrollBars(false);
  EXPECT_FALSE(box->IsScrollBarVisible(TOrientation::Vertical));
  EXPECT_EQ(rows[0]->Width(), 200);
  // This point lay on the bar while it was shown.
  EXPECT_EQ(form.ObjectAtPoint({20 + 200 - Bar / 2, 30 + 10}), rows[0]);
  EXPECT_TRUE(Wheel(-120)) << "still scrolls with the wheel";
}

// ---- Bringing the focus into view ----

TEST_F(VertBox, FocusingARowBelowTheFoldScrollsTheLeastDistance) {
  // Row 5 spans 200 to 240 of the content, so its bottom meets the viewport's bottom at 140.
  rows[5]->SetFocus();
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 240 - 100) << "its bottom at the viewport's bottom";
  // Row 1 spans 40 to 80, above the viewport's top at 140, so the box scrolls up just to 40. Row
  // 2, from 80 to 120, then already fits between 40 and 140.
  rows[1]->SetFocus();
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 40) << "its top at the viewport's top";
  rows[2]->SetFocus();
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 40) << "already in view";
}

TEST_F(VertBox, TabbingDownTheRowsKeepsEachInView) {
  rows[0]->SetFocus();
  for (int i = 1; i < 10; ++i) {
    // A fresh copy for each pass, since KeyDown zeroes a key it uses.
    std::uint16_t tab = vk::Tab;
    char32_t none = 0;
    form.KeyDown(tab, none, {});
    ASSERT_EQ(form.Focused(), rows[i]);
    const TRectF shown = rows[i]->AbsoluteRect();
    // 30 and 130 are the box's top and bottom on the form.
    EXPECT_GE(shown.Top, 30) << i;
    EXPECT_LE(shown.Bottom, 130) << i;
  }
}

TEST_F(VertBox, FocusingByAClickDoesNotScroll) {
  box->SetViewportPosition({0, 10});
  // Row 2 shows from 70 to 110 of the box's 100: partly hidden, under the pointer anyway.
  form.MouseDown(TMouseButton::mbLeft, {}, 60, 30 + 95);
  EXPECT_EQ(form.Focused(), rows[2]);
  // Focus set from code would scroll to 120 - 100 = 20 to show the whole row; a click must not
  // move the row under the pointer.
  EXPECT_FLOAT_EQ(box->ViewportPosition().Y, 10);
  form.MouseUp(TMouseButton::mbLeft, {}, 60, 30 + 95);
}

TEST_F(VertBox, EveryBoxAroundTheFocusedControlScrollsToIt) {
  auto* inner = new TVertScrollBox(&form);
  inner->SetBounds(0, 0, 150, 60);
  inner->SetAlign(TAlignLayout::Top);
  rows[8]->SetHeight(60);
  inner->SetParent(rows[8]);
  TControl* deep = nullptr;
  // The loop leaves deep at the last of five rows, 160 to 200 of the inner content.
  for (int i = 0; i < 5; ++i) deep = AddRow(*inner, 20 + i);
  deep->SetFocus();
  EXPECT_FLOAT_EQ(inner->ViewportPosition().Y, 200 - 60);
  const TRectF shown = deep->AbsoluteRect();
  // Scrolling the inner box alone is not enough: row 8 starts at 320 of the outer content, far
  // below its viewport, so the outer box must scroll too.
  EXPECT_GE(shown.Top, 30);
  EXPECT_LE(shown.Bottom, 130);
}

} // namespace
} // namespace corvane
