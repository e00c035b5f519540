// The badge: its shape, sizing to its text (fixed text metrics: a character is half the
// font size wide), its place on the target's anchor points, letting go of a dying target,
// and what it paints.

#include <corvane/controls/Badge.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane::testing {
namespace {

TEST(Badge, StartsAsABlueRoundedRectangleWithoutStroke) {
  TCorvaneBadge badge(nullptr);
  EXPECT_EQ(badge.Width(), 50);
  EXPECT_EQ(badge.Height(), 24);
  EXPECT_EQ(badge.Fill().Color(), 0xFF0000FFu);
  EXPECT_EQ(badge.XRadius(), 4);
  EXPECT_EQ(badge.YRadius(), 4);
  EXPECT_EQ(badge.Stroke().Kind(), TBrushKind::None);
}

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
  TFixedTextMetrics metrics;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TCorvaneBadge badge(nullptr);
    badge.SetAutoRadius(c.AutoRadius);
    badge.SetText(c.Text);
    EXPECT_EQ(badge.Width(), c.Width);
    EXPECT_EQ(badge.XRadius(), c.Radius);
    EXPECT_EQ(badge.BorderRadius(), c.Radius);
  }
}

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
    target->SetBounds(10, 10, 100, 40);
    auto* badge = new TCorvaneBadge(&host);
    badge->SetParent(&host);
    badge->SetAutoSize(false);
    badge->SetBounds(0, 0, 30, 20);
    badge->SetBadgePosition(c.Position);
    badge->SetOffsetX(c.OffsetX);
    badge->SetOffsetY(c.OffsetY);
    badge->SetTargetControl(target);
    EXPECT_EQ(badge->Parent(), target);
    EXPECT_TRUE(badge->FloatingMode());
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
  auto target = std::make_unique<TControl>(nullptr);
  target->SetParent(&host);
  badge->SetTargetControl(target.get());
  ASSERT_EQ(badge->Parent(), target.get());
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
  EXPECT_EQ(texts[0].Rect, (TRectF{6, 0, badge.Width() - 6, 24}));
}

} // namespace
} // namespace corvane::testing
