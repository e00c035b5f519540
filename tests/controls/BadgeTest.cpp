// The badge: its shape, sizing to its text (fixed text metrics: a character is half the
// font size wide), its place on the target's anchor points, letting go of a dying target,
// what it paints, its badge classes, its pulse and what a form file keeps of it.

#include <corvane/controls/Badge.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Animation.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/testing.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane::testing {
namespace {

// Tests the badge alone, as a child of a plain control, floating on a target, inside a layout and
// through form text, and reads the results from its getters, a recording canvas or the written
// form. Floating changes the parent: setting a target makes the target the badge's parent, and
// letting go returns it to the parent it had before. Controls made with new are owned by the host
// or root passed to their constructor. Tests that run a pulse through time create the virtual
// clock first and advance it by hand instead of waiting.
TEST(Badge, StartsAsABlueRoundedRectangleWithoutStroke) {
  TCorvaneBadge badge(nullptr);
  EXPECT_EQ(badge.Width(), 50);
  EXPECT_EQ(badge.Height(), 24);
  EXPECT_EQ(badge.Fill().Color(), 0xFF0000FFu);
  EXPECT_EQ(badge.XRadius(), 4);
  EXPECT_EQ(badge.YRadius(), 4);
  EXPECT_EQ(badge.Stroke().Kind(), TBrushKind::None);
}

// The width is the text plus both paddings, but never less than the height: "7" needs 6 + 12 = 18
// and gets 24. With the automatic radius on, the corners take half the height, 24 / 2 = 12; with
// it off they keep the initial 4.
TEST(Badge, SizesToItsTextAsACircleOrAPill) {
  struct TCase {
    std::string Text;
    bool AutoRadius;
    float Width;
    float Radius;
  };
  // Font size 12: 6 px a character; padding 6 on each side; height 24.
  const TCase cases[] = {
      {"7", true, 24, 12},         // 6 + 12 fits in the height: a circle
      {"1234", true, 36, 12},      // 24 + 12: a pill
      {"1234567", true, 54, 12},   // 42 + 12
      {"1234", false, 36, 4},      // the radius stays
  };
  // Not used by name again: it has to be alive while the texts are set, because the expected
  // widths hold only for its fixed character width.
  TFixedTextMetrics metrics;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TCorvaneBadge badge(nullptr);
    // Set before the text, since setting the text is what sizes the badge and rounds its corners
    // here.
    badge.SetAutoRadius(c.AutoRadius);
    badge.SetText(c.Text);
    EXPECT_EQ(badge.Width(), c.Width);
    EXPECT_EQ(badge.XRadius(), c.Radius);
    EXPECT_EQ(badge.BorderRadius(), c.Radius);
  }
}

// The badge's place is the free space on the anchored side plus the offset. For the top right that
// is 100 - 30 + 4 = 74 across and 0 - 4 = -4 down; a centred axis takes half the free space, (100
// - 30) / 2 = 35. A centred axis also adds no anchor, so bpCenter expects an empty set.
TEST(Badge, FloatsOnTheAnchorPointOfItsTarget) {
  struct TCase {
    TBadgePosition Position;
    float OffsetX;
    float OffsetY;
    TPointF Expected;
    TAnchors Anchors;
  };
  using enum TAnchorKind;
  // A 30 x 20 badge on a 100 x 40 target.
  const TCase cases[] = {
      {TBadgePosition::bpTopLeft, 0, 0, {0, 0}, TAnchors{akLeft, akTop}},
      {TBadgePosition::bpTopRight, 4, -4, {74, -4}, TAnchors{akTop, akRight}},
      {TBadgePosition::bpBottomLeft, 0, 0, {0, 20}, TAnchors{akLeft, akBottom}},
      {TBadgePosition::bpBottomRight, 0, 0, {70, 20}, TAnchors{akRight, akBottom}},
      {TBadgePosition::bpTopCenter, 0, 0, {35, 0}, TAnchors{akTop}},
      {TBadgePosition::bpBottomCenter, 0, 0, {35, 20}, TAnchors{akBottom}},
      {TBadgePosition::bpLeftCenter, 0, 0, {0, 10}, TAnchors{akLeft}},
      {TBadgePosition::bpRightCenter, 0, 0, {70, 10}, TAnchors{akRight}},
      {TBadgePosition::bpCenter, 0, 0, {35, 10}, TAnchors{}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Position));
    TControl host(nullptr);
    auto* target = new TControl(&host);
    target->SetParent(&host);
    // The target's own place at (10, 10) must not show in the expected positions: once the badge
    // is a child of the target, its position counts from the target's corner.
    target->SetBounds(10, 10, 100, 40);
    auto* badge = new TCorvaneBadge(&host);
    badge->SetParent(&host);
    // Without this the badge would size itself to its text and the 30 x 20 that the table reckons
    // with would be lost.
    badge->SetAutoSize(false);
    badge->SetBounds(0, 0, 30, 20);
    badge->SetBadgePosition(c.Position);
    badge->SetOffsetX(c.OffsetX);
    badge->SetOffsetY(c.OffsetY);
    // The target comes last, so the placement has to pick up the position and offsets that were
    // stored before there was anything to float on.
    badge->SetTargetControl(target);
    EXPECT_EQ(badge->Parent(), target);
    EXPECT_TRUE(badge->FloatingMode());
    // A floating badge gives up hit testing; the tests below that release it expect the setting to
    // come back.
    EXPECT_FALSE(badge->HitTest());
    EXPECT_EQ(badge->Position().X(), c.Expected.X);
    EXPECT_EQ(badge->Position().Y(), c.Expected.Y);
    EXPECT_EQ(badge->Anchors(), c.Anchors);
  }
}

TEST(Badge, GoesBackToItsParentWhenTheTargetDies) {
  TControl host(nullptr);
  auto* badge = new TCorvaneBadge(&host);
  badge->SetParent(&host);
  // The target has no owner and is held by the pointer, so it can be destroyed while the host and
  // the badge live on.
  auto target = std::make_unique<TControl>(nullptr);
  target->SetParent(&host);
  badge->SetTargetControl(target.get());
  ASSERT_EQ(badge->Parent(), target.get());
  // The badge is a child of the target at this moment. It has to leave during the destruction, or
  // it would go down with its parent or keep a dangling target.
  target.reset();
  EXPECT_EQ(badge->Parent(), &host);
  EXPECT_EQ(badge->TargetControl(), nullptr);
  EXPECT_FALSE(badge->FloatingMode());
  EXPECT_TRUE(badge->HitTest());
  EXPECT_EQ(badge->Anchors(), (TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop}));
}

TEST(Badge, PaintsItsShapeThenItsTextCentredBetweenThePaddings) {
  TFixedTextMetrics metrics;
  TCorvaneBadge badge(nullptr);
  badge.SetTextColor(0xFF112233);
  badge.SetText("42");
  TRecordingCanvas canvas;
  badge.PaintTo(canvas);
  const auto fills = canvas.OfKind(TCanvasOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].FillColor, 0xFF0000FFu);
  const auto texts = canvas.OfKind(TCanvasOp::FillText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "42");
  EXPECT_EQ(texts[0].FillColor, 0xFF112233u);
  EXPECT_EQ(texts[0].FontSize, 12);
  // "42" is 12 wide and the paddings add 12, so the badge is 24 wide and the text box runs from 6
  // to 18. The box spans the full height, which leaves the vertical centring to the text drawing.
  EXPECT_EQ(texts[0].Rect, (TRectF{6, 0, badge.Width() - 6, 24}));
}

TEST(Badge, StartsWithTheInitialValuesOfEveryProperty) {
  TCorvaneBadge badge(nullptr);
  EXPECT_EQ(badge.Text(), "");
  EXPECT_EQ(badge.TextColor(), 0xFFFFFFFFu);
  EXPECT_EQ(badge.DefaultHeight(), 24);
  EXPECT_EQ(badge.GetDefaultHeight(), 24);
  EXPECT_TRUE(badge.AutoSize());
  EXPECT_TRUE(badge.AutoRadius());
  EXPECT_EQ(badge.Padding(), 6);
  // The radius is still 4 although the automatic radius is on: it is not derived from the height
  // until a text is set.
  EXPECT_EQ(badge.BorderRadius(), 4);
  EXPECT_EQ(badge.FontSize(), 12);
  EXPECT_FALSE(badge.FloatingMode());
  EXPECT_EQ(badge.TargetControl(), nullptr);
  EXPECT_EQ(badge.BadgePosition(), TBadgePosition::bpTopRight);
  EXPECT_EQ(badge.OffsetX(), 0);
  EXPECT_EQ(badge.OffsetY(), 0);
  EXPECT_FALSE(badge.PulsateEnabled());
  EXPECT_EQ(badge.PulsateCount(), 0);
  EXPECT_EQ(badge.LayoutIndex(), -1);
  EXPECT_FALSE(badge.IsLayoutIndicator());
  EXPECT_EQ(badge.CorvaneCSS().CSSClasses(), "");
  EXPECT_EQ(badge.Opacity(), 1);
}

// Classes are matched in any letter case, the later of two rival classes wins, and an unknown one
// changes nothing when parsed this way. A class that names a corner shape also switches the
// automatic radius off, so that a later text does not round the corners again.
TEST(Badge, ClassesSetColoursAndCornerShape) {
  struct TCase {
    const char* Classes;
    TAlphaColor Badge;
    TAlphaColor Text;
    float Radius;
    bool AutoRadius;
  };
  // A 30 x 20 badge without text keeps its size, so the pill's radius is 10.
  const TCase cases[] = {
      {"badge-primary", 0xFF0000FF, 0xFFFFFFFF, 4, true},
      {"badge-secondary", 0xFF808080, 0xFFFFFFFF, 4, true},
      {"badge-success", 0xFF008000, 0xFFFFFFFF, 4, true},
      {"badge-danger", 0xFFFF0000, 0xFFFFFFFF, 4, true},
      {"badge-warning badge-pill", 0xFFFFA500, 0xFF000000, 10, false},
      {"badge-info", 0xFF00FFFF, 0xFFFFFFFF, 4, true},
      {"BADGE-LIGHT", 0xFFD3D3D3, 0xFF000000, 4, true},
      {"badge-dark badge-light", 0xFFD3D3D3, 0xFF000000, 4, true},
      {"badge-rounded", 0xFF0000FF, 0xFFFFFFFF, 8, false},
      {"badge-pill badge-square", 0xFF0000FF, 0xFFFFFFFF, 0, false},
      {"badge-unknown col-6", 0xFF0000FF, 0xFFFFFFFF, 4, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Classes);
    TCorvaneBadge badge(nullptr);
    // Must come before the classes: the pill takes half the height, which is 10 here but would be
    // 12 at the initial height of 24.
    badge.SetBounds(0, 0, 30, 20);
    badge.CorvaneCSS().ParseCSSString(c.Classes);
    EXPECT_EQ(badge.BadgeColor(), c.Badge);
    EXPECT_EQ(badge.Fill().Color(), c.Badge);
    EXPECT_EQ(badge.TextColor(), c.Text);
    EXPECT_EQ(badge.BorderRadius(), c.Radius);
    EXPECT_EQ(badge.XRadius(), c.Radius);
    EXPECT_EQ(badge.AutoRadius(), c.AutoRadius);
  }
}

// Unlike ParseCSSString in the table above, SetCSSClasses throws on an unknown badge class, and
// the colour is still the initial one afterwards.
TEST(Badge, AnUnknownBadgeClassIsRefusedByTheValidatingSetter) {
  TCorvaneBadge badge(nullptr);
  EXPECT_THROW(badge.CorvaneCSS().SetCSSClasses("badge-nonsense"), Exception);
  EXPECT_EQ(badge.BadgeColor(), 0xFF0000FFu);
}

TEST(Badge, AnUnknownBadgeClassInAFormFileIsAnErrorWithItsPosition) {
  const char* form = "object Root: TForm\n  object Count: TCorvaneBadge\n    CorvaneCSS.CSSClasses = 'badge-nonsense'\n  end\nend\n";
  try {
    (void)ReadForm(form, "badge.fmx");
    FAIL() << "the form was read";
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_NE(e.Message().find("Invalid CSS class detected: badge-nonsense"), std::string::npos) << e.what();
  }
}

// Of the three calls the first goes from empty to "3" and the last from "3" to "4"; the middle one
// sets an equal text and must not fire.
TEST(Badge, SameTextAtRunTimeFiresNoTextChange) {
  TCorvaneBadge badge(nullptr);
  int changes = 0;
  badge.SetOnTextChange([&](TObject*) { ++changes; });
  badge.SetText("3");
  badge.SetText("3");
  badge.SetText("4");
  EXPECT_EQ(changes, 2);
}

// One pulse: 1 -> 0.3 in half a second, back to 1 in the next half. Frames come every
// sixtieth of a second, so a sample shows the last frame before it.
TEST(Badge, PulsesOnTheApplicationClock) {
  TScopedVirtualClock clock;
  TControl host(nullptr);
  auto* badge = new TCorvaneBadge(&host);
  badge->SetParent(&host);
  // The count is in place before the pulse is switched on, because zero, the initial value, means
  // no limit.
  badge->SetPulsateCount(3);
  badge->SetPulsateEnabled(true);
  struct TSample {
    double AtMs;
    float Opacity;
  };
  const TSample samples[] = {{250, 0.65F}, {500, 0.3F}, {750, 0.65F}};
  double now = 0;
  for (const TSample& s : samples) {
    // Advance takes a step, while the samples hold times since the start, so the time already
    // passed is subtracted. The tolerance of 0.05 covers a frame of delay: in a sixtieth of a
    // second the opacity moves by about 0.7 / 30 = 0.023.
    clock->Advance(s.AtMs - now);
    now = s.AtMs;
    EXPECT_NEAR(badge->Opacity(), s.Opacity, 0.05) << "at " << s.AtMs << " ms";
  }
  // 50 ms past the end of the first pulse, so that its last frame has surely come.
  clock->Advance(1050 - now);
  EXPECT_EQ(badge->CurrentPulseCount(), 1);
  EXPECT_TRUE(badge->PulsateEnabled());
  // This reaches 3150 ms, just past the end of the third pulse at 3000 ms.
  clock->Advance(2100);
  EXPECT_FALSE(badge->PulsateEnabled()) << "three pulses, then it stops";
  EXPECT_EQ(badge->Opacity(), 1);
  EXPECT_EQ(Application().RunningAnimationCount(), 0);
}

TEST(Badge, ACountOfZeroPulsesUntilStopped) {
  TScopedVirtualClock clock;
  TControl host(nullptr);
  auto* badge = new TCorvaneBadge(&host);
  badge->SetParent(&host);
  badge->SetPulsateEnabled(true);
  // Ten and a half pulses. Stopping halfway through one, where the opacity is near its lowest,
  // shows that StopPulsate restores it to 1; the later 600 ms show that no left-over frame changes
  // it again.
  clock->Advance(10'500);
  EXPECT_TRUE(badge->PulsateEnabled());
  EXPECT_GE(badge->CurrentPulseCount(), 9);
  badge->StopPulsate();
  EXPECT_FALSE(badge->PulsateEnabled());
  EXPECT_EQ(badge->Opacity(), 1);
  clock->Advance(600);
  EXPECT_EQ(badge->Opacity(), 1);
}

TEST(Badge, NeverPulsesOnADesignSurface) {
  TScopedVirtualClock clock;
  TCorvaneBadge badge(nullptr);
  badge.SetDesigning(true);
  badge.SetPulsateEnabled(true);
  // A running pulse would be at about 0.65 here, so an opacity of exactly 1 means that none was
  // started.
  clock->Advance(250);
  EXPECT_EQ(badge.Opacity(), 1);
}

TEST(Badge, APulsingBadgeDiesCleanly) {
  TScopedVirtualClock clock;
  auto badge = std::make_unique<TCorvaneBadge>(nullptr);
  badge->SetPulsateEnabled(true);
  clock->Advance(100);
  badge.reset();
  // Frames go on after the badge is gone. An animation still registered would write the opacity of
  // a freed control.
  clock->Advance(1000);
  EXPECT_EQ(Application().RunningAnimationCount(), 0);
}

// Every way a target comes and goes: set before or after the badge has a parent, moved
// to another parent, hidden, freed.
TEST(Badge, FollowsEveryChangeOfItsTarget) {
  TControl host(nullptr);
  auto* target = new TControl(&host);
  target->SetParent(&host);
  target->SetBounds(0, 0, 100, 40);

  auto* early = new TCorvaneBadge(&host); // target first, parent never set
  early->SetAutoSize(false);
  early->SetBounds(0, 0, 20, 20);
  early->SetTargetControl(target);
  EXPECT_EQ(early->Parent(), target);
  // Top right is the initial position: 100 - 20 = 80.
  EXPECT_EQ(early->Position().X(), 80);

  auto* late = new TCorvaneBadge(&host); // parent first
  late->SetParent(&host);
  late->SetAutoSize(false);
  late->SetBounds(0, 0, 20, 20);
  late->SetBadgePosition(TBadgePosition::bpBottomLeft);
  late->SetTargetControl(target);
  EXPECT_EQ(late->Parent(), target);
  EXPECT_EQ(late->Position().Y(), 20);

  auto* other = new TControl(&host);
  other->SetParent(&host);
  // Only the target is moved; the badges come along as its children, and resizing the target
  // afterwards must still place them: 200 - 20 = 180 across and 60 - 20 = 40 down.
  target->SetParent(other);
  EXPECT_EQ(early->Parent(), target) << "the badge travels with its target";
  target->SetBounds(0, 0, 200, 60);
  EXPECT_EQ(early->Position().X(), 180) << "anchored top right";
  EXPECT_EQ(late->Position().Y(), 40) << "anchored bottom left";

  target->SetVisible(false);
  EXPECT_FALSE(early->IsVisibleInTree());
  target->SetVisible(true);

  late->SetTargetControl(nullptr);
  EXPECT_EQ(late->Parent(), &host) << "back to where it was before floating";
  EXPECT_TRUE(late->HitTest());

  // Only the early badge is still on the target. It had no parent before floating, so it ends with
  // none, but the host still owns it.
  delete target;
  EXPECT_EQ(early->Parent(), nullptr) << "no original parent: it leaves the dying target";
  EXPECT_FALSE(early->FloatingMode());
}

TEST(Badge, InlineItIsAGridItemOfItsLayout) {
  TScopedVirtualClock clock;
  TFixedTextMetrics metrics;
  TControl owner(nullptr);
  auto* layout = new TCorvaneLayout(&owner);
  layout->BeginLoading();
  layout->SetBounds(0, 0, 400, 300);
  layout->Loaded();
  auto* badge = new TCorvaneBadge(&owner);
  // Automatic sizing is off so that the column class decides the width: col-6 is 6 of 12 columns,
  // half the layout.
  badge->SetAutoSize(false);
  badge->CorvaneCSS().ParseCSSString("col-6");
  badge->SetParent(layout);
  layout->ForceRefresh();
  EXPECT_TRUE(TCorvaneLayout::IsLayoutChild(badge));
  EXPECT_NEAR(badge->Width(), layout->Width() / 2, 1);
}

TEST(Badge, AFormFileKeepsNeitherThePulseNorIndicatorBadges) {
  TControl root(nullptr);
  root.SetName("Root");
  auto* badge = new TCorvaneBadge(&root);
  badge->SetName("Count");
  badge->SetParent(&root);
  badge->SetText("5");
  badge->SetPulsateEnabled(true);
  auto* indicator = new TCorvaneBadge(&root);
  indicator->SetIsLayoutIndicator(true);
  indicator->SetStored(false);
  // The indicator is a child of the badge that is written, so the writer meets it on its way
  // through the tree and has to leave it out.
  indicator->SetParent(badge);
  const std::string text = WriteForm(root);
  EXPECT_EQ(text.find("TFloatAnimation"), std::string::npos) << text;
  EXPECT_NE(text.find("PulsateEnabled = True"), std::string::npos) << text;
  EXPECT_EQ(text.find("IsLayoutIndicator"), std::string::npos) << text;
  // The pulse was started without a virtual clock in this test, so it is ended before the controls
  // go.
  badge->StopPulsate();
}

TEST(Badge, ReadFromAFormFileWithClassesAndAPulse) {
  TScopedVirtualClock clock;
  const char* form = R"(object Root: TForm
  object Target: TLayout
    Size.Width = 100
    Size.Height = 40
  end
  object Count: TCorvaneBadge
    Text = 'new'
    BadgeColor = xFF008000
    TargetControl = Target
    BadgePosition = bpTopLeft
    OffsetX = 2
    PulsateEnabled = True
    PulsateCount = 1
  end
end
)";
  auto root = ReadForm(form, "badge.fmx");
  auto* badge = dynamic_cast<TCorvaneBadge*>(root->FindComponent("Count"));
  // The cast gives null both for a missing component and for one of another class, and the test
  // has to end before the pointer is used.
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->BadgeColor(), 0xFF008000u);
  EXPECT_EQ(badge->Parent(), root->FindComponent("Target"));
  EXPECT_EQ(badge->Position().X(), 2);
  EXPECT_TRUE(badge->PulsateEnabled());
  // The form gives PulsateCount after PulsateEnabled, so a count that arrives when the pulse is
  // already switched on must still apply: one pulse ends at 1000 ms.
  clock->Advance(1100);
  EXPECT_FALSE(badge->PulsateEnabled());
}

} // namespace
} // namespace corvane::testing
