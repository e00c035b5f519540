/*
 * Works out where a control's image and text go inside a content area, and publishes the settings
 * behind that as named properties. A caller asks for the image rectangle first and passes it back
 * to get the text rectangle. The image rectangle takes the container less the paddings, gets a
 * width and height by scale mode, and places them by position. Both calculations leave the
 * settings unchanged and never look at the image list, so the real image's proportions play no
 * part. Changing a setting raises OnChange.
 */
#include <corvane/types/ImageSettings.h>

#include <corvane/platform/ImageList.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TCorvaneImageSettings::StaticClassInfo() {
  using C = TCorvaneImageSettings;
  // Stored defaults are 0 or the first enumerator except ImageIndex and MaintainAspectRatio,
  // so the paddings (4) and the spacing (8) are always written.
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneImageSettings", &TPersistent::StaticClassInfo())
          .Property("ImageList", &C::ImageList, &C::SetImageList, static_cast<TCustomImageList*>(nullptr))
          .Property("ImageIndex", &C::ImageIndex, &C::SetImageIndex, std::int32_t{-1})
          .Property("Position", &C::Position, &C::SetPosition, TCorvaneImagePosition::ipLeft)
          .Property("PaddingLeft", &C::PaddingLeft, &C::SetPaddingLeft, 0.0f)
          .Property("PaddingRight", &C::PaddingRight, &C::SetPaddingRight, 0.0f)
          .Property("PaddingTop", &C::PaddingTop, &C::SetPaddingTop, 0.0f)
          .Property("PaddingBottom", &C::PaddingBottom, &C::SetPaddingBottom, 0.0f)
          .Property("Spacing", &C::Spacing, &C::SetSpacing, 0.0f)
          .Color("TintColor", &C::TintColor, &C::SetTintColor, 0)
          .Property("UseTint", &C::UseTint, &C::SetUseTint, false)
          .Property("Size", &C::Size, &C::SetSize, 0.0f)
          .Property("Width", &C::Width, &C::SetWidth, 0.0f)
          .Property("Height", &C::Height, &C::SetHeight, 0.0f)
          .Property("MaintainAspectRatio", &C::MaintainAspectRatio, &C::SetMaintainAspectRatio, true)
          .Property("ScaleMode", &C::ScaleMode, &C::SetScaleMode, TCorvaneImageScale::isNormal)
          .Build();
  return info;
}

// The downcast holds because only SetImageList and Assign fill the link, both with an image list
// or null.
TCustomImageList* TCorvaneImageSettings::ImageList() const {
  return static_cast<TCustomImageList*>(FImageList.Get());
}

void TCorvaneImageSettings::SetImageList(TCustomImageList* Value) {
  if (Value == ImageList()) return;
  FImageList.Set(Value);
  FOnChange(this);
}

// Writes the fields directly instead of calling the setters, so a handler never sees a half-copied
// state. The owner and the OnChange handler stay the target's own. OnChange is raised even if no
// value differed.
void TCorvaneImageSettings::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TCorvaneImageSettings*>(&Source);
  if (other == nullptr) return TPersistent::Assign(Source);
  FImageList.Set(other->FImageList.Get());
  FImageIndex = other->FImageIndex;
  FPosition = other->FPosition;
  FPaddingLeft = other->FPaddingLeft;
  FPaddingRight = other->FPaddingRight;
  FPaddingTop = other->FPaddingTop;
  FPaddingBottom = other->FPaddingBottom;
  FSpacing = other->FSpacing;
  FTintColor = other->FTintColor;
  FUseTint = other->FUseTint;
  FSize = other->FSize;
  FWidth = other->FWidth;
  FHeight = other->FHeight;
  FMaintainAspectRatio = other->FMaintainAspectRatio;
  FScaleMode = other->FScaleMode;
  FOnChange(this);
}

// ---- Image size ----

TCorvaneImageSettings::TImageSize TCorvaneImageSettings::ImageSize(double A, double B) const {
  const bool keepRatio = FMaintainAspectRatio;
  // Keeping the ratio means a square here. An area of 100 by 40 gives 40 by 40 for isFit, 100 by
  // 100 for isFitWidth and 40 by 40 for isFitHeight.
  switch (FScaleMode) {
  case TCorvaneImageScale::isFit: {
    if (!keepRatio) return {A, B};
    const double side = B > A ? A : B;
    return {side, side};
  }
  case TCorvaneImageScale::isFitWidth: return {A, keepRatio ? A : B};
  case TCorvaneImageScale::isFitHeight: return {keepRatio ? B : A, B};
  case TCorvaneImageScale::isStretch: return {A, B};
  case TCorvaneImageScale::isNormal: break;
  }
  return NormalImageSize(A, B);
}

// With Size unset, an area of 100 by 40 gives min(50, 24), a square of 24. An area of 10 by 40
// gives 5, raised to 16, then cut back to 10 by 10.
TCorvaneImageSettings::TImageSize TCorvaneImageSettings::NormalImageSize(double A, double B) const {
  // The side: Size, or a share of the area.
  float side = FSize > 0 ? FSize : static_cast<float>(std::min(A * 0.5, B * 0.6));
  // Within the area, but never below 16.
  if (side > B) side = static_cast<float>(B);
  if (side > A) side = static_cast<float>(A);
  if (side < 16) side = 16;
  // Explicit width and height win as they are.
  if (FWidth > 0 || FHeight > 0) return {FWidth > 0 ? FWidth : side, FHeight > 0 ? FHeight : side};
  // A square cut back to the area, so the floor of 16 only survives where it fits.
  double w = side;
  double h = side;
  if (w > A) {
    w = A;
    if (FMaintainAspectRatio) h = w;
  }
  // Tests the height after the width cut may have lowered it. For an area of 10 by 8, a side of 16
  // becomes 10 by 10, then 8 by 8; without the ratio it ends as 10 by 8.
  if (h > B) {
    h = B;
    if (FMaintainAspectRatio) w = h;
  }
  return {w, h};
}

// ---- Rectangles ----

TRectF TCorvaneImageSettings::CalculateImageRect(const TRectF& ContainerRect, const TRectF&) const {
  // A container of 200 by 48 at the origin with paddings of 4 leaves 192 by 40. The automatic side
  // is 24, so ipLeft puts the image at 4, 12 to 28, 36.
  const float A = static_cast<float>(double(ContainerRect.Width()) - FPaddingLeft - FPaddingRight);
  const float B = static_cast<float>(double(ContainerRect.Height()) - FPaddingTop - FPaddingBottom);
  const TImageSize size = ImageSize(A, B);
  const double L = double(ContainerRect.Left) + FPaddingLeft;
  const double T = double(ContainerRect.Top) + FPaddingTop;
  const double R = double(ContainerRect.Right) - FPaddingRight;
  const double Bt = double(ContainerRect.Bottom) - FPaddingBottom;
  // An image larger than the area makes the difference negative and sticks out equally on both
  // sides.
  const double centredLeft = L + (A - size.W) / 2;
  const double centredTop = T + (B - size.H) / 2;
  double left = centredLeft;
  double top = centredTop;
  // A side position replaces one coordinate only; the other axis stays centred.
  switch (FPosition) {
  case TCorvaneImagePosition::ipLeft: left = L; break;
  case TCorvaneImagePosition::ipRight: left = R - size.W; break;
  case TCorvaneImagePosition::ipTop: top = T; break;
  case TCorvaneImagePosition::ipBottom: top = Bt - size.H; break;
  case TCorvaneImagePosition::ipCenter: break;
  }
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + size.W),
          static_cast<float>(top + size.H)};
}

TRectF TCorvaneImageSettings::CalculateTextRect(const TRectF& ContainerRect, const TRectF& ImageRect) const {
  TRectF text = ContainerRect;
  if (FUseTint) {
    text.Left = static_cast<float>(double(ContainerRect.Left) + FPaddingLeft);
    text.Top = static_cast<float>(double(ContainerRect.Top) + FPaddingTop);
    text.Right = static_cast<float>(double(ContainerRect.Right) - FPaddingRight);
    text.Bottom = static_cast<float>(double(ContainerRect.Bottom) - FPaddingBottom);
  }
  // Runs after the paddings, so the edge facing the image replaces any padding set there. With an
  // image ending at 28 and a spacing of 8, the text starts at 36.
  switch (FPosition) {
  case TCorvaneImagePosition::ipLeft: text.Left = static_cast<float>(double(ImageRect.Right) + FSpacing); break;
  case TCorvaneImagePosition::ipRight: text.Right = static_cast<float>(double(ImageRect.Left) - FSpacing); break;
  case TCorvaneImagePosition::ipTop: text.Top = static_cast<float>(double(ImageRect.Bottom) + FSpacing); break;
  case TCorvaneImagePosition::ipBottom: text.Bottom = static_cast<float>(double(ImageRect.Top) - FSpacing); break;
  case TCorvaneImagePosition::ipCenter: break;
  }
  return text;
}

} // namespace corvane
