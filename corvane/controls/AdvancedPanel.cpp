// The advanced panel's properties, expanding and collapsing, its body and auto height.

#include <corvane/controls/AdvancedPanel.h>

#include <corvane/controls/InnerAnimation.h>
#include <corvane/platform/Align.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/ImageList.h>
#include <corvane/platform/Input.h>
#include <corvane/theme/StyleController.h>
#include <corvane/types/FlagGuard.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Keeps the card's height, expand state and body layout in step. FIsExpanded is the goal and
// FExpandFraction the current position: SetIsExpanded starts a slide between them, the slide
// drives the fraction, and ApplyFractionHeight turns it into a height. Layout runs the other way:
// DoRealign places the children, then FitToContent sizes an AutoHeight card around them. Both
// paths share FSizing, so a resize made by one cannot set off another. Neither does anything while
// the panel is loading, so Loaded calls both afterwards.
float NonNegative(float Value) { return std::isnan(Value) || Value < 0 ? 0.0F : Value; }

} // namespace

const TClassInfo& TCorvaneAdvancedPanel::StaticClassInfo() {
  using C = TCorvaneAdvancedPanel;
  static const TClassInfo info = [] {
    TClassInfoBuilder<C> builder("TCorvaneAdvancedPanel", &TControl::StaticClassInfo());
    // The defaults repeat the field initialisers in the header, so the two must be changed
    // together.
    builder.Creatable()
        .Property("Title", &C::Title, &C::SetTitle, std::string{})
        .Property("Images", &C::Images, &C::SetImages, static_cast<TCustomImageList*>(nullptr))
        .Property("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1)
        .Property("ShowChevron", &C::ShowChevron, &C::SetShowChevron, true)
        .Property("Collapsible", &C::Collapsible, &C::SetCollapsible, true)
        .Property("HeaderHeight", &C::HeaderHeight, &C::SetHeaderHeight, DefaultHeaderHeight)
        .Property("ShowFooter", &C::ShowFooter, &C::SetShowFooter, false)
        .Property("FooterText", &C::FooterText, &C::SetFooterText, std::string{})
        .Property("FooterHeight", &C::FooterHeight, &C::SetFooterHeight, DefaultFooterHeight)
        .Property("AutoHeight", &C::AutoHeight, &C::SetAutoHeight, false)
        .Property("IsExpanded", &C::IsExpanded, &C::SetIsExpanded, true)
        // A collapsed card keeps the height to open to; an open one has it as its height.
        .PropertyNoDefault("ExpandedHeight", &C::ExpandedHeight, &C::SetExpandedHeight)
        .StoredWhen([](const C& Panel) { return !Panel.IsExpanded() && !Panel.AutoHeight(); })
        .Property("ExpandFraction", &C::ExpandFraction, &C::SetExpandFraction, 1.0F)
        .NeverStored() // follows IsExpanded
        .Event("OnExpand", &C::OnExpand, &C::SetOnExpand)
        .Event("OnCollapse", &C::OnCollapse, &C::SetOnCollapse);
    return AddThemedProperties(builder).Build();
  }();
  return info;
}

TCorvaneAdvancedPanel::TCorvaneAdvancedPanel(TComponent* AOwner) : TCorvaneThemedControl(AOwner) {
  // BodyRect keeps its full height while a fixed-height card slides, so children reach past the
  // shrinking card and have to be clipped.
  SetClipChildren(true);
  auto* slide = AddInnerAnimation(*this, "ExpandFraction");
  slide->SetInterpolation(TInterpolationType::Quadratic);
  slide->SetAnimationType(TAnimationType::InOut);
  FSlide = slide;
  SetBounds(0, 0, 300, 200);
}

TCorvaneAdvancedPanel::~TCorvaneAdvancedPanel() { BeforeDestruction(); }

void TCorvaneAdvancedPanel::Loaded() {
  TCorvaneThemedControl::Loaded();
  // SetIsExpanded only records the state during loading; a card loaded collapsed gets its
  // header-only height here.
  if (!FIsExpanded) ApplyFractionHeight();
  FitToContent();
}

// ---- Header and footer ----

void TCorvaneAdvancedPanel::SetTitle(const std::string& Value) {
  if (Value == FTitle) return;
  FTitle = Value;
  RepaintUnlessLoading();
}

TCustomImageList* TCorvaneAdvancedPanel::Images() const { return dynamic_cast<TCustomImageList*>(FImages.Get()); }

void TCorvaneAdvancedPanel::SetImages(TCustomImageList* Value) {
  if (Value == Images()) return;
  FImages.Set(Value);
  RepaintUnlessLoading();
}

void TCorvaneAdvancedPanel::SetImageIndex(int Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedPanel::SetShowChevron(bool Value) {
  if (Value == FShowChevron) return;
  FShowChevron = Value;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedPanel::SetHeaderHeight(float Value) {
  // Cleaned before the comparison: NaN equals nothing, itself included, so a raw NaN would count
  // as a change each time.
  const float height = NonNegative(Value);
  if (height == FHeaderHeight) return;
  FHeaderHeight = height;
  HeightSettingChanged();
}

void TCorvaneAdvancedPanel::SetShowFooter(bool Value) {
  if (Value == FShowFooter) return;
  FShowFooter = Value;
  HeightSettingChanged();
}

void TCorvaneAdvancedPanel::SetFooterText(const std::string& Value) {
  if (Value == FFooterText) return;
  FFooterText = Value;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedPanel::SetFooterHeight(float Value) {
  const float height = NonNegative(Value);
  if (height == FFooterHeight) return;
  FFooterHeight = height;
  HeightSettingChanged();
}

void TCorvaneAdvancedPanel::HeightSettingChanged() {
  if (IsLoading()) return;
  // A collapsed card is as high as its header, so a header going from 40 to 60 must resize it at
  // once.
  if (!FIsExpanded) ApplyFractionHeight();
  Realign();
  Repaint();
}

// ---- Expanding and collapsing ----

void TCorvaneAdvancedPanel::SetIsExpanded(bool Value) {
  if (Value == FIsExpanded) return;
  // The height to open to again; a card closing halfway through opening keeps the one it had.
  if (!Value && !IsSliding() && !FAutoHeight) FExpandedHeight = Height();
  FIsExpanded = Value;
  const float target = Value ? 1.0F : 0.0F;
  // No slide and no event during loading; Loaded sets the matching height.
  if (IsLoading()) {
    FExpandFraction = target;
    return;
  }
  // Starts from the current fraction, so a card closed again at 0.4 runs from 0.4 back to 0. The
  // event comes last and nothing touches the panel after it, because a handler may destroy the
  // panel.
  SlideFraction(*FSlide, FExpandFraction, target, SlideSeconds);
  (Value ? FOnExpand : FOnCollapse)(this);
}

// The slide's own arrival as a child realigns the body before FSlide is set.
bool TCorvaneAdvancedPanel::IsSliding() const { return FSlide != nullptr && FSlide->Running(); }

void TCorvaneAdvancedPanel::SetExpandFraction(float Value) {
  // NaN is tested first because std::clamp would let it through into the height.
  const float fraction = std::isnan(Value) ? 0.0F : std::clamp(Value, 0.0F, 1.0F);
  if (fraction == FExpandFraction) return;
  FExpandFraction = fraction;
  ApplyFractionHeight();
}

float TCorvaneAdvancedPanel::ExpandedHeight() const {
  if (FAutoHeight) return ContentHeight();
  // At rest the real height is the answer, so outside resizes are picked up without tracking.
  // During a slide Height() is only an intermediate value, and the remembered one is used.
  if (FIsExpanded && !IsSliding()) return Height();
  return FExpandedHeight;
}

void TCorvaneAdvancedPanel::SetExpandedHeight(float Value) {
  FExpandedHeight = NonNegative(Value);
  // In any other state the value is only remembered, or overridden by the content height under
  // AutoHeight.
  if (FIsExpanded && !IsSliding() && !FAutoHeight) SetHeight(FExpandedHeight);
}

void TCorvaneAdvancedPanel::ApplyFractionHeight() {
  if (IsLoading() || FSizing) return;
  // Never less than the header, so the height cannot shrink as the fraction grows. With a header
  // of 40, an expanded height of 200 and a fraction of 0.25, the card becomes 40 + 160 * 0.25 = 80
  // high.
  const float expanded = std::max(ExpandedHeight(), FHeaderHeight);
  const TFlagGuard sizing(FSizing);
  SetHeight(FHeaderHeight + (expanded - FHeaderHeight) * FExpandFraction);
}

// ---- Sizing ----

void TCorvaneAdvancedPanel::SetAutoHeight(bool Value) {
  if (Value == FAutoHeight) return;
  FAutoHeight = Value;
  FitToContent();
}

// Child positions count from the card's top, so they already include the header. With a header of
// 40, a top padding of 10, a child at 50 that is 100 high with a bottom margin of 5, a bottom
// padding of 10 and a footer of 30, the result is 155 + 10 + 30 = 195. The children must be
// aligned before this is called.
float TCorvaneAdvancedPanel::ContentHeight() const {
  float bottom = FHeaderHeight + Padding().Top();
  for (const TFmxObject* child : Children()) {
    const TControl* control = child->AsControl();
    // A child filling the body takes the body's height; it cannot also decide it.
    if (control == nullptr || !control->Visible() || control->Align() == TAlignLayout::Client) continue;
    bottom = std::max(bottom, control->Position().Y() + control->Height() + control->Margins().Bottom());
  }
  return bottom + Padding().Bottom() + FooterSpace();
}

void TCorvaneAdvancedPanel::FitToContent() {
  if (!FAutoHeight || !FIsExpanded || IsSliding() || IsLoading() || IsDestroying() || FSizing) return;
  const float height = ContentHeight();
  // Differences under half a unit are ignored, so rounding in the layout does not keep resizing
  // the card.
  if (std::abs(height - Height()) < 0.5F) return;
  const TFlagGuard sizing(FSizing);
  SetHeight(height);
}

// ---- Geometry and the body ----

TRectF TCorvaneAdvancedPanel::HeaderRect() const { return {0, 0, Width(), std::min(FHeaderHeight, Height())}; }

// The top never rises above the header's bottom edge. With a header of 40 and a footer of 30, a
// card sliding through a height of 60 has a footer from 40 to 60, and a collapsed one has an empty
// footer.
TRectF TCorvaneAdvancedPanel::FooterRect() const {
  return {0, std::max(FHeaderHeight, Height() - FooterSpace()), Width(), Height()};
}

TRectF TCorvaneAdvancedPanel::BodyRect() const {
  // A fixed-height card lays out its body at full height even while sliding, so the children do
  // not reflow at each step. With AutoHeight the expanded height is itself measured from the
  // children this rectangle places, so the current height is used instead.
  const float bottom = FAutoHeight ? Height() : ExpandedHeight();
  return {0, FHeaderHeight, Width(), std::max(FHeaderHeight, bottom - FooterSpace())};
}

void TCorvaneAdvancedPanel::DoRealign() {
  const TRectF body = BodyRect();
  AlignChildren(Children(), Padding().PaddingRect(body), body);
  FitToContent();
}

void TCorvaneAdvancedPanel::DoAddObject(TFmxObject* AObject) {
  TCorvaneThemedControl::DoAddObject(AObject);
  if (!IsLoading()) Realign();
}

void TCorvaneAdvancedPanel::DoRemoveObject(TFmxObject* AObject) {
  TCorvaneThemedControl::DoRemoveObject(AObject);
  // Children leaving during destruction must not start a layout of a panel being torn down.
  if (!IsDestroying()) Realign();
}

// ---- Input ----

void TCorvaneAdvancedPanel::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // Click receives no coordinates, so the place of the press is remembered for it.
  FPressedInHeader = Button == TMouseButton::mbLeft && Y < FHeaderHeight;
  TCorvaneThemedControl::MouseDown(Button, Shift, X, Y);
}

void TCorvaneAdvancedPanel::Click() {
  const bool toggle = FPressedInHeader && FCollapsible;
  // Cleared before toggling, so a later click without a header press does not toggle, and because
  // the panel may be gone after Toggle.
  FPressedInHeader = false;
  const TDestructionWatch alive(*this);
  if (toggle) Toggle();
  if (alive) TCorvaneThemedControl::Click();
}

void TCorvaneAdvancedPanel::Tap(const TPointF& Point) {
  const TDestructionWatch alive(*this);
  if (FCollapsible && Enabled() && Point.Y < FHeaderHeight) Toggle();
  if (alive) TCorvaneThemedControl::Tap(Point);
}

void TCorvaneAdvancedPanel::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  const TDestructionWatch alive(*this);
  // The inherited handling goes first; a key it clears no longer matches below, and if it destroys
  // the panel no member may be touched.
  TCorvaneThemedControl::KeyDown(Key, KeyChar, Shift);
  if (!alive || !Enabled() || !FCollapsible) return;
  if (Key == vk::Space || Key == vk::Return || KeyChar == U' ') {
    Key = 0;
    KeyChar = 0;
    Toggle();
  }
}

} // namespace corvane
