#pragma once

#include <corvane/platform/ComponentLink.h>

// TCorvaneImageSettings: where a control draws an image of an image list and where its text
// goes beside it. The two rectangles are pure functions of the settings and a container
// rectangle (the control's content area), so they can be checked without drawing.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Object.h>
#include <corvane/platform/Properties.h>

#include <cstdint>
#include <string_view>

namespace corvane {

class TControl;
class TCustomImageList;

// Side of the content area the image sits on.
enum class TCorvaneImagePosition : std::uint8_t {
  ipLeft,   // left, centred vertically; text to its right
  ipRight,  // right, centred vertically; text to its left
  ipTop,    // top, centred horizontally; text below
  ipBottom, // bottom, centred horizontally; text above
  ipCenter, // centred; text over the whole area
};

// How the image is sized inside the padded content area.
enum class TCorvaneImageScale : std::uint8_t {
  isNormal,    // Size (or an automatic side), or Width and Height when set
  isFit,       // the whole area, or its largest square with MaintainAspectRatio
  isFitWidth,  // the area's width
  isFitHeight, // the area's height
  isStretch,   // the whole area
};

template <>
struct TEnumNames<TCorvaneImagePosition> {
  static constexpr std::string_view Values[] = {"ipLeft", "ipRight", "ipTop", "ipBottom", "ipCenter"};
};
template <>
struct TEnumNames<TCorvaneImageScale> {
  static constexpr std::string_view Values[] = {"isNormal", "isFit", "isFitWidth", "isFitHeight",
                                                "isStretch"};
};

class TCorvaneImageSettings : public TPersistent {
  CORVANE_CLASS(TCorvaneImageSettings)
public:
  // AOwner is kept for the owning control's convenience; the settings do not use it.
  explicit TCorvaneImageSettings(TControl* AOwner) : FOwner(AOwner) {}

  // From other image settings: every published value, then OnChange once.
  void Assign(const TPersistent& Source) override;

  // Not owned: held through a link that forgets the list when it is destroyed.
  [[nodiscard]] TCustomImageList* ImageList() const;
  void SetImageList(TCustomImageList* Value);
  [[nodiscard]] std::int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(std::int32_t Value) { Change(FImageIndex, Value); }
  [[nodiscard]] TCorvaneImagePosition Position() const { return FPosition; }
  void SetPosition(TCorvaneImagePosition Value) { Change(FPosition, Value); }
  [[nodiscard]] float PaddingLeft() const { return FPaddingLeft; }
  void SetPaddingLeft(float Value) { Change(FPaddingLeft, Value); }
  [[nodiscard]] float PaddingRight() const { return FPaddingRight; }
  void SetPaddingRight(float Value) { Change(FPaddingRight, Value); }
  [[nodiscard]] float PaddingTop() const { return FPaddingTop; }
  void SetPaddingTop(float Value) { Change(FPaddingTop, Value); }
  [[nodiscard]] float PaddingBottom() const { return FPaddingBottom; }
  void SetPaddingBottom(float Value) { Change(FPaddingBottom, Value); }
  // Gap between the image and the text.
  [[nodiscard]] float Spacing() const { return FSpacing; }
  void SetSpacing(float Value) { Change(FSpacing, Value); }
  [[nodiscard]] TAlphaColor TintColor() const { return FTintColor; }
  void SetTintColor(TAlphaColor Value) { Change(FTintColor, Value); }
  // Also decides whether the paddings apply to the text rectangle.
  [[nodiscard]] bool UseTint() const { return FUseTint; }
  void SetUseTint(bool Value) { Change(FUseTint, Value); }
  // Side of the image with isNormal; 0 picks one from the area.
  [[nodiscard]] float Size() const { return FSize; }
  void SetSize(float Value) { Change(FSize, Value); }
  // Explicit image width and height with isNormal; 0 means not set.
  [[nodiscard]] float Width() const { return FWidth; }
  void SetWidth(float Value) { Change(FWidth, Value); }
  [[nodiscard]] float Height() const { return FHeight; }
  void SetHeight(float Value) { Change(FHeight, Value); }
  [[nodiscard]] bool MaintainAspectRatio() const { return FMaintainAspectRatio; }
  void SetMaintainAspectRatio(bool Value) { Change(FMaintainAspectRatio, Value); }
  [[nodiscard]] TCorvaneImageScale ScaleMode() const { return FScaleMode; }
  void SetScaleMode(TCorvaneImageScale Value) { Change(FScaleMode, Value); }

  [[nodiscard]] TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
  [[nodiscard]] TControl* OwnerControl() const { return FOwner; }

  // The image rectangle inside ContainerRect. TextRect is not used.
  [[nodiscard]] TRectF CalculateImageRect(const TRectF& ContainerRect, const TRectF& TextRect) const;
  // The text rectangle beside ImageRect (a result of CalculateImageRect). It is not
  // normalised: a left side beyond the right side is returned as it is.
  [[nodiscard]] TRectF CalculateTextRect(const TRectF& ContainerRect, const TRectF& ImageRect) const;

private:
  struct TImageSize {
    double W;
    double H;
  };
  [[nodiscard]] TImageSize ImageSize(double A, double B) const;
  [[nodiscard]] TImageSize NormalImageSize(double A, double B) const;

  // Compare, store, notify; two floats differ when either is NaN.
  template <class T>
  void Change(T& Field, T Value) {
    if (Same(Field, Value)) return;
    Field = Value;
    FOnChange(this);
  }
  template <class T>
  static bool Same(const T& a, const T& b) { return a == b; }
  static bool Same(float a, float b) { return SameValue(a, b); }

  TControl* FOwner;
  TNotifyEvent FOnChange;
  TComponentLink FImageList;
  std::int32_t FImageIndex = -1;
  TCorvaneImagePosition FPosition = TCorvaneImagePosition::ipLeft;
  float FPaddingLeft = 4;
  float FPaddingRight = 4;
  float FPaddingTop = 4;
  float FPaddingBottom = 4;
  float FSpacing = 8;
  TAlphaColor FTintColor = 0;
  bool FUseTint = false;
  float FSize = 0;
  float FWidth = 0;
  float FHeight = 0;
  bool FMaintainAspectRatio = true;
  TCorvaneImageScale FScaleMode = TCorvaneImageScale::isNormal;
};

} // namespace corvane
