// The advanced image's properties, construction, loading, resizing and style-class record.
// Picture sources are in AdvancedImageSources.cpp, painting in AdvancedImagePaint.cpp.

#include <corvane/controls/AdvancedImage.h>

#include <corvane/layout/ControlData.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/ImageList.h>
#include <corvane/types/CorvaneCSS.h>

#include <algorithm>

namespace corvane {

// Keeps an image control's picture, outline and parent layout in step with its properties. Setters
// ignore an unchanged value, store a new one, then either fetch the picture again, rebuild the
// outline through UpdateShape or just ask for a repaint. While a form is being read, file loading
// and repaints are held back; Loaded then fixes the base folder, fetches the picture, rebuilds the
// outline and tells the layout once. Resize redoes the parts that depend on size. The image list
// is borrowed, so the pointer to it is kept valid by free notifications.
const TClassInfo& TCorvaneAdvancedImage::StaticClassInfo() {
  using C = TCorvaneAdvancedImage;
  // Built on the first call and shared by later ones. The defaults here repeat the members'
  // initial values, such as -1 for ImageIndex and idmProportional for DisplayMode, so change both
  // together; BorderThickness is the exception, 0 here against an initial 1.
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneAdvancedImage", &TRectangle::StaticClassInfo())
          .Creatable()
          .Property("ImageList", &C::ImageList, &C::SetImageList, static_cast<TCustomImageList*>(nullptr))
          .Property("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1)
          .Property("FileName", &C::FileName, &C::SetFileName, std::string{})
          .SubObject("Bitmap", static_cast<TBitmap& (C::*)()>(&C::Bitmap))
          .Property("DisplayMode", &C::DisplayMode, &C::SetDisplayMode, TCorvaneImageDisplayMode::idmProportional)
          .Property("ImageShape", &C::ImageShape, &C::SetImageShape, TCorvaneImageShape::isRectangle)
          .Property("CircleAlignment", &C::CircleAlignment, &C::SetCircleAlignment, TCorvaneCircleAlignment::caCenter)
          .Property("BorderVisible", &C::BorderVisible, &C::SetBorderVisible, false)
          // A Single is not written when it is 0, so the thickness 1 is always written.
          .Property("BorderThickness", &C::BorderThickness, &C::SetBorderThickness, 0.0F)
          .Color("BorderColor", &C::BorderColor, &C::SetBorderColor, 0xFF808080)
          .Property("CornerRadius", &C::CornerRadius, &C::SetCornerRadius, 0.0F)
          .SubObject("CorvaneCSS", static_cast<TCorvaneCSS& (C::*)()>(&C::CorvaneCSS))
          .Property("LayoutIndex", static_cast<int (C::*)() const>(&C::LayoutIndex), &C::SetLayoutIndex, -1)
          .Build();
  return info;
}

TCorvaneAdvancedImage::TCorvaneAdvancedImage(TComponent* AOwner)
    : TRectangle(AOwner), FCorvaneCSS(std::make_unique<TCorvaneCSS>(this)), FBitmap(std::make_unique<TBitmap>()) {
  FCorvaneCSS->SetOnChange(TNotifyEvent(this, &TCorvaneAdvancedImage::CSSChanged));
  SetBounds(0, 0, 200, 150);
  Fill().SetKind(TBrushKind::Solid);
  // Alpha is the top byte of the colour, so 0 is fully transparent and the body paints nothing
  // behind the picture.
  Fill().SetColor(0);
  Stroke().SetKind(TBrushKind::None);
  UpdateShape();
}

TCorvaneAdvancedImage::~TCorvaneAdvancedImage() {
  BeforeDestruction();
  // The record outlives this body, as members are destroyed after it; without its handler it can
  // no longer call back into a half-destroyed image.
  FCorvaneCSS->SetOnChange({});
}

// ---- Style-class record and layout index ----

TCorvaneCSS& TCorvaneAdvancedImage::CorvaneCSS() {
  if (!FCorvaneCSS) {
    FCorvaneCSS = std::make_unique<TCorvaneCSS>(this);
    if (!IsLoading()) FCorvaneCSS->SetOnChange(TNotifyEvent(this, &TCorvaneAdvancedImage::CSSChanged));
  }
  return *FCorvaneCSS;
}

// Copies into the existing record instead of replacing it, so references handed out by
// CorvaneCSS() stay valid.
void TCorvaneAdvancedImage::SetCorvaneCSS(const TCorvaneCSS& Value) { CorvaneCSS().Assign(Value); }

void TCorvaneAdvancedImage::CSSChanged(TObject* /*Sender*/) { RepaintUnlessLoading(); }

int TCorvaneAdvancedImage::LayoutIndex() const { return GetControlLayoutIndex(this); }
void TCorvaneAdvancedImage::SetLayoutIndex(int Value) { SetControlLayoutIndex(this, Value); }

// ---- Properties ----

void TCorvaneAdvancedImage::RepaintUnlessLoading() {
  if (!IsLoading() && !IsDestroying()) Repaint();
}

void TCorvaneAdvancedImage::SetImageList(TCustomImageList* Value) {
  if (Value == FImageList) return;
  // The old list is released before the pointer changes, so that its later destruction is no
  // longer reported here. A null Value just detaches.
  if (FImageList != nullptr) FImageList->RemoveFreeNotification(this);
  FImageList = Value;
  if (FImageList != nullptr) FImageList->FreeNotification(this);
  RenderFromImageList();
}

void TCorvaneAdvancedImage::SetImageIndex(int Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  RenderFromImageList();
}

void TCorvaneAdvancedImage::SetFileName(const std::string& Value) {
  if (Value == FFileName) return;
  FFileName = Value;
  // During form reading only the name is stored, because the folder a relative name needs is not
  // set until Loaded. Giving the same name again returns above and does not read the file anew.
  if (!IsLoading()) LoadFromFileName();
}

void TCorvaneAdvancedImage::SetBitmap(const TBitmap* Value) {
  // Null is ignored rather than taken as a request to empty the picture; ClearImage does that.
  if (Value == nullptr) return;
  FBitmap->Assign(*Value);
  FFileName.clear();
  RepaintUnlessLoading();
}

void TCorvaneAdvancedImage::SetDisplayMode(TCorvaneImageDisplayMode Value) {
  if (Value == FDisplayMode) return;
  FDisplayMode = Value;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedImage::SetImageShape(TCorvaneImageShape Value) {
  if (Value == FImageShape) return;
  FImageShape = Value;
  UpdateShape();
}

void TCorvaneAdvancedImage::SetCircleAlignment(TCorvaneCircleAlignment Value) {
  if (Value == FCircleAlignment) return;
  FCircleAlignment = Value;
  // The alignment is stored for any shape but affects only a circle, so other shapes need no
  // repaint.
  if (FImageShape == TCorvaneImageShape::isCircle) RepaintUnlessLoading();
}

void TCorvaneAdvancedImage::SetBorderVisible(bool Value) {
  if (Value == FBorderVisible) return;
  FBorderVisible = Value;
  UpdateShape();
}

void TCorvaneAdvancedImage::SetBorderThickness(float Value) {
  if (SameValue(Value, FBorderThickness)) return;
  FBorderThickness = Value;
  UpdateShape();
}

void TCorvaneAdvancedImage::SetBorderColor(TAlphaColor Value) {
  if (Value == FBorderColor) return;
  FBorderColor = Value;
  UpdateShape();
}

void TCorvaneAdvancedImage::SetCornerRadius(float Value) {
  if (SameValue(Value, FCornerRadius)) return;
  FCornerRadius = Value;
  UpdateShape();
}

// A circle draws its own border round the circle (in Paint); the other shapes use the
// rectangle's stroke.
void TCorvaneAdvancedImage::UpdateShape() {
  if (FImageShape != TCorvaneImageShape::isCircle && FBorderVisible) {
    Stroke().SetKind(TBrushKind::Solid);
    Stroke().SetColor(FBorderColor);
    Stroke().SetThickness(FBorderThickness);
  } else {
    Stroke().SetKind(TBrushKind::None);
  }
  float radius = 0;
  // Half the shorter side: at 200 by 150 the radius is 75. It depends on the size, which is why
  // Resize calls this method again for circles.
  if (FImageShape == TCorvaneImageShape::isCircle) radius = std::min(Width(), Height()) / 2;
  if (FImageShape == TCorvaneImageShape::isRoundedRect) radius = FCornerRadius;
  SetXRadius(radius);
  SetYRadius(radius);
  RepaintUnlessLoading();
}

// ---- Framework events ----

void TCorvaneAdvancedImage::Loaded() {
  TRectangle::Loaded();
  FCorvaneCSS->SetOnChange(TNotifyEvent(this, &TCorvaneAdvancedImage::CSSChanged));
  // Must come before the load below, which resolves a relative FileName against this folder.
  FBaseFolder = FolderOfFormBeingRead();
  if (!FFileName.empty()) LoadFromFileName();
  if (ShowsImageListEntry()) RenderFromImageList();
  UpdateShape();
  auto* layout = dynamic_cast<TCorvaneLayout*>(Parent());
  if (layout != nullptr && !IsDesigning()) layout->UpdateLayout();
}

// The circle's radius follows the size; an image-list entry is rendered again at the new size.
void TCorvaneAdvancedImage::Resize() {
  // The OnResize handler may free the image.
  const TDestructionWatch alive(*this);
  TRectangle::Resize();
  // The order of the tests matters: once the handler has freed the image, even IsDestroying()
  // would read freed memory.
  if (!alive || IsDestroying()) return;
  if (FImageShape == TCorvaneImageShape::isCircle) UpdateShape();
  if (ShowsImageListEntry())
    RenderFromImageList();
  else
    RepaintUnlessLoading();
  auto* layout = dynamic_cast<TCorvaneLayout*>(Parent());
  // Skipped while loading, since Loaded updates the layout once at the end.
  if (layout != nullptr && !IsDesigning() && !IsLoading()) layout->RefreshLayout();
}

void TCorvaneAdvancedImage::Notification(TComponent* AComponent, TOperation Operation) {
  TRectangle::Notification(AComponent, Operation);
  // Only the pointer is dropped. The bitmap keeps its pixels and ImageIndex its value, so a list
  // assigned later is shown at the same index.
  if (Operation == TOperation::opRemove && AComponent == FImageList) FImageList = nullptr;
}

} // namespace corvane
