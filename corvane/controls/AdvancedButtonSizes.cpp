// The advanced button's sizes: the size table, the height rules while it keeps its
// intrinsic height, the manual height that follows the caption, the button's own classes in
// its class string, and the radii and opacity kept in step with size and enabled state.
//
//   1. The size table
//   2. Height rules
//   3. Manual height
//   4. Style classes
//   5. Appearance and setters

#include <corvane/controls/AdvancedButton.h>

#include <corvane/controls/CaptionWrap.h>
#include <corvane/controls/ClassOperations.h>
#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/ImageList.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CSSVocabulary.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/FlagGuard.h>
#include <corvane/types/ImageSettings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string_view>

namespace corvane {

// ---- 1. The size table ----

namespace {

struct TSizeMetrics {
  float Height;
  float FontSize;
  float PaddingX; // left and right
  float PaddingY; // top and bottom
  float Radius;   // used when every radius is 0
  std::string_view SizeClass;
};

// The manual size uses the default numbers where a fixed value is needed.
constexpr std::array<TSizeMetrics, 4> SizeTable{{
    {32, 12, 8, 4, 3, "btn-sm"},
    {40, 14, 12, 6, 6, ""},
    {48, 16, 16, 8, 8, "btn-lg"},
    {40, 14, 12, 6, 6, ""},
}};

const TSizeMetrics& MetricsOf(TCorvaneButtonSize Size) { return SizeTable[static_cast<std::size_t>(Size)]; }

// A height differs from a target by more than a tenth of a pixel; NaN always differs.
bool HeightDiffers(float Height, float Target) { return !(std::fabs(Height - Target) <= 0.1F); }

constexpr std::array<std::string_view, 4> HeightClassPrefixes{"h-", "vh-", "min-vh-", "mh-"};

} // namespace

bool TCorvaneAdvancedButton::HasExplicitHeightClass() const {
  bool found = false;
  ForEachCSSToken(FCorvaneCSS->CSSClasses(), [&found](std::string_view token) {
    const std::string word = LowerCaseAscii(token);
    for (std::string_view prefix : HeightClassPrefixes) found = found || word.starts_with(prefix);
  });
  return found;
}

float TCorvaneAdvancedButton::IntrinsicHeight() const {
  if (FButtonSize == TCorvaneButtonSize::bsManual) return CalculateManualHeight();
  return MetricsOf(FButtonSize).Height;
}

void TCorvaneAdvancedButton::ApplySizeMetrics() {
  const TSizeMetrics& row = MetricsOf(FButtonSize);
  if (!HasExplicitHeightClass()) ApplyHeight(row.Height);
  FFont.SetSize(row.FontSize);
  Padding().SetBounds(row.PaddingX, row.PaddingY, row.PaddingX, row.PaddingY);
  InvalidateRect(LocalRect());
  NotifyParentLayout();
}

// ---- 2. Height rules ----

// The button decides its own height: no height class hands it to the layout, the layout has
// not taken it over, and the button is neither loading nor dying.
bool TCorvaneAdvancedButton::OwnsItsHeight() const {
  return FMaintainIntrinsicHeight && !IsLoading() && !IsDestroying() && !HasExplicitHeightClass();
}

// Non-finite heights are refused: a control never takes NaN geometry.
void TCorvaneAdvancedButton::ApplyHeight(float Height) {
  if (!std::isfinite(Height)) return;
  SetHeight(Height);
  Size().SetHeight(Height);
  Size().SetPlatformDefault(false);
}

void TCorvaneAdvancedButton::SetHeight(float Value) {
  // Any other height is ignored without a message while the button keeps its own.
  if (!OwnsItsHeight() || FButtonSize == TCorvaneButtonSize::bsManual || Value == IntrinsicHeight())
    TControl::SetHeight(Value);
}

void TCorvaneAdvancedButton::SetBounds(float X, float Y, float AWidth, float AHeight) {
  // A manual size with a height of its own takes the request as it is.
  const bool ownsHeight = OwnsItsHeight();
  if (!ownsHeight || FButtonSize != TCorvaneButtonSize::bsManual) {
    if (ownsHeight) {
      if (const float intrinsic = IntrinsicHeight(); HeightDiffers(AHeight, intrinsic)) AHeight = intrinsic;
    }
    // The first and middle members of a joined group overlap their right neighbour's border.
    // A width already narrowed, passed again by a move or a height change, is left alone; any
    // other width is narrowed, also one equal to the current width when that was not (a width
    // given while loading), so that the width depends on the request alone.
    const bool keepsNarrowedWidth = FWidthNarrowedForGroup && SameValue(AWidth, Width());
    if (!keepsNarrowedWidth) {
      FWidthNarrowedForGroup = NarrowsForGroup(AWidth);
      if (FWidthNarrowedForGroup) AWidth -= 8;
    }
  }
  const TDestructionWatch alive(*this);
  TControl::SetBounds(X, Y, AWidth, AHeight);
  if (alive) FollowMoveInGroupIndex();
}

bool TCorvaneAdvancedButton::NarrowsForGroup(float Width) const {
  if (FGroupName.empty() || IsLoading() || !(Width > 8)) return false;
  const TGroupPosition position = GetGroupPosition();
  return position == TGroupPosition::gpFirst || position == TGroupPosition::gpMiddle;
}

void TCorvaneAdvancedButton::Resize() {
  // The OnResize handler may free the button.
  const TDestructionWatch alive(*this);
  TControl::Resize();
  if (!alive) return;
  if (OwnsItsHeight()) {
    if (FButtonSize == TCorvaneButtonSize::bsManual)
      AdjustManualHeight();
    else if (const float intrinsic = IntrinsicHeight(); HeightDiffers(Height(), intrinsic))
      ApplyHeight(intrinsic);
  }
  if (IsDestroying()) return;
  NotifyParentLayout();
  RefreshBadgePosition();
}

// The badge is anchored to the button's corner, and the realign moves anchored children by
// the size change since the last realign. A resize has already put the badge at the corner
// of the new size; when the realign was held up meanwhile (a container's pass batches them),
// it would move the badge again by the same change. Placing it after the realign keeps it
// on the corner either way.
void TCorvaneAdvancedButton::DoRealign() {
  TControl::DoRealign();
  if (!IsDestroying()) RefreshBadgePosition();
}

// Unlike the other rules this one does not look at height classes.
void TCorvaneAdvancedButton::ApplyFocusLossHeight() {
  if (!FMaintainIntrinsicHeight || IsLoading() || IsDestroying()) return;
  if (const float fixed = MetricsOf(FButtonSize).Height; HeightDiffers(Height(), fixed)) ApplyHeight(fixed);
}

void TCorvaneAdvancedButton::ForceIntrinsicHeight() {
  if (HasExplicitHeightClass() || !FMaintainIntrinsicHeight) return;
  ApplyHeight(MetricsOf(FButtonSize).Height);
  Repaint();
}

// ---- 3. Manual height ----

float TCorvaneAdvancedButton::CalculateManualHeight() const {
  const std::string& caption = FUseHTMLText ? FHTMLText : FText; // markup is measured as it stands
  if (caption.empty()) return FMinimumHeight;
  float textHeight = 0;
  try {
    TBitmap scratch(1, 1);
    TCanvas& canvas = scratch.Canvas();
    canvas.Font().Assign(FFont);
    const float lineHeight = canvas.TextHeight("Ag") * 1.2F;
    double available = double(Width()) - Padding().Left() - Padding().Right() - 10;
    const TCorvaneImageSettings& image = *FImageSettings;
    const bool imageBeside = image.Position() == TCorvaneImagePosition::ipLeft ||
                             image.Position() == TCorvaneImagePosition::ipRight;
    if (image.ImageList() != nullptr && image.ImageIndex() >= 0 && imageBeside)
      available -= double(image.Size() == 0 ? 24.0F : image.Size()) + image.Spacing() + 8;
    const auto wrapWidth = static_cast<float>(std::max(available, 50.0));
    const std::size_t lines = canvas.TextWidth(caption) <= wrapWidth ? 1 : WrapCaptionLines(canvas, caption, wrapWidth).size();
    textHeight = static_cast<float>(lines) * lineHeight;
  } catch (const std::exception&) {
    return FMinimumHeight; // nothing to measure with
  }
  const double height = double(textHeight) + Padding().Top() + Padding().Bottom() + 10;
  return std::max(static_cast<float>(height), FMinimumHeight);
}

void TCorvaneAdvancedButton::AdjustManualHeight() {
  if (FIsAdjustingHeight || FButtonSize != TCorvaneButtonSize::bsManual || IsLoading() || IsDestroying()) return;
  const TFlagGuard adjusting(FIsAdjustingHeight);
  if (const float height = CalculateManualHeight(); HeightDiffers(Height(), height)) ApplyHeight(height);
}

// ---- 4. Style classes ----

namespace {

constexpr std::array<std::string_view, 20> ButtonClasses{
    "btn",         "btn-primary",         "btn-secondary",         "btn-success",        "btn-danger",
    "btn-warning", "btn-info",            "btn-light",             "btn-dark",           "btn-link",
    "btn-outline-primary", "btn-outline-secondary", "btn-outline-success", "btn-outline-danger",
    "btn-outline-warning", "btn-outline-info",      "btn-outline-light",   "btn-outline-dark",
    "btn-sm",      "btn-lg"};

// The style class of each colour style, in ordinal order; empty for the scheme and custom
// styles.
constexpr std::array<std::string_view, 19> StyleClasses{
    "btn-primary",         "btn-secondary",         "btn-success",        "btn-danger",
    "btn-warning",         "btn-info",              "btn-light",          "btn-dark",
    "btn-link",            "btn-outline-primary",   "btn-outline-secondary", "btn-outline-success",
    "btn-outline-danger",  "btn-outline-warning",   "btn-outline-info",   "btn-outline-light",
    "btn-outline-dark",    "",                      ""};

constexpr std::array<std::string_view, 4> AlignClasses{"align-top", "align-middle", "align-bottom", "align-baseline"};

} // namespace

// The edits are made on the class list and written once: one change notification instead of
// one per class, which a layout would answer with a pass each. The result is the same as
// removing and adding the classes one by one.
void TCorvaneAdvancedButton::SyncStyleClasses() {
  TClassList classes = SplitClasses(FCorvaneCSS->CSSClasses());
  for (std::string_view c : ButtonClasses) RemoveClass(classes, std::string(c));
  AddClass(classes, "btn");
  if (const std::string_view style = StyleClasses[static_cast<std::size_t>(FButtonStyle)]; !style.empty())
    AddClass(classes, std::string(style));
  if (const std::string_view size = MetricsOf(FButtonSize).SizeClass; !size.empty())
    AddClass(classes, std::string(size));
  // Without an alignment class (written exactly so) the button's own height must not be
  // stretched; alignment classes in other letter case go too.
  const std::string joined = JoinClasses(classes);
  const bool aligned = std::any_of(AlignClasses.begin(), AlignClasses.end(), [&](std::string_view a) {
    return joined.find(a) != std::string::npos;
  });
  if (!aligned) {
    for (std::string_view a : AlignClasses) RemoveClass(classes, std::string(a));
    if (FMaintainIntrinsicHeight) {
      RemoveClass(classes, "flex-fill");
      RemoveClass(classes, "h-100");
    }
  }
  FCorvaneCSS->ParseCSSString(JoinClasses(classes));
  Repaint();
}

// ---- 5. Appearance and setters ----

void TCorvaneAdvancedButton::UpdateAppearance() {
  if (FCornerRadius == 0 && FRadiusX == 0 && FRadiusY == 0) {
    const float radius = MetricsOf(FButtonSize).Radius;
    FCornerRadius = radius;
    FRadiusX = radius;
    FRadiusY = radius;
  }
  SetOpacity(Enabled() ? 1.0F : FDisabledOpacity);
  Repaint();
}

void TCorvaneAdvancedButton::ApplyCorvaneStyle() {
  SyncStyleClasses();
  UpdateAppearance();
  ApplySizeMetrics();
}

void TCorvaneAdvancedButton::RefreshButtonSize() {
  ApplySizeMetrics();
  InvalidateRect(LocalRect());
  Repaint();
  NotifyParentLayout();
}

void TCorvaneAdvancedButton::SetButtonSize(TCorvaneButtonSize Value) {
  if (Value == FButtonSize) return;
  FButtonSize = Value;
  SyncStyleClasses();
  if (IsLoading() || IsDestroying()) {
    ApplySizeMetrics();
    return;
  }
  RefreshButtonSize();
  if (FButtonSize == TCorvaneButtonSize::bsManual) AdjustManualHeight();
}

void TCorvaneAdvancedButton::SetMaintainIntrinsicHeight(bool Value) {
  if (Value == FMaintainIntrinsicHeight) return;
  FMaintainIntrinsicHeight = Value;
  ApplySizeMetrics();
}

void TCorvaneAdvancedButton::SetMinimumHeight(float Value) {
  if (SameValue(Value, FMinimumHeight)) return;
  FMinimumHeight = Value;
  if (FButtonSize == TCorvaneButtonSize::bsManual && !IsLoading()) AdjustManualHeight();
}

void TCorvaneAdvancedButton::SetCornerRadius(float Value) {
  if (SameValue(Value, FCornerRadius)) return;
  FCornerRadius = Value;
  FRadiusX = Value;
  FRadiusY = Value;
  UpdateAppearance();
}

void TCorvaneAdvancedButton::SetRadiusX(float Value) {
  if (StoreIfDifferent(FRadiusX, Value)) UpdateAppearance();
}
void TCorvaneAdvancedButton::SetRadiusY(float Value) {
  if (StoreIfDifferent(FRadiusY, Value)) UpdateAppearance();
}
void TCorvaneAdvancedButton::SetDisabledOpacity(float Value) {
  if (StoreIfDifferent(FDisabledOpacity, Value)) UpdateAppearance();
}
void TCorvaneAdvancedButton::SetHoverEffect(bool Value) {
  if (StoreIfDifferent(FHoverEffect, Value)) UpdateAppearance();
}
void TCorvaneAdvancedButton::SetDropShadow(bool Value) {
  if (StoreIfDifferent(FDropShadow, Value)) UpdateAppearance();
}

} // namespace corvane
