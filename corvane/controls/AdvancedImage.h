#pragma once

// TCorvaneAdvancedImage: one bitmap shown in a family control — from a file (PNG, JPEG,
// BMP, GIF, TIFF), a stream, another bitmap or an image-list entry — placed by one of five
// display modes, cut to a rectangle, a circle or a rounded rectangle, with an optional
// border. It carries a style-class record and a layout index, so a TCorvaneLayout places it
// by its class string, and it tells that layout when it has loaded or been resized.
//
//   AdvancedImage.cpp         properties, construction, loading, resizing, the record
//   AdvancedImageSources.cpp  files, streams, the open dialog, image lists, clearing
//   AdvancedImagePaint.cpp    the display rectangle, the shapes and painting
//
// A relative FileName read from a form file is taken relative to that form file's folder.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Shapes.h>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace corvane {

class TCorvaneCSS;
class TCustomImageList;

enum class TCorvaneImageDisplayMode : std::uint8_t {
  idmActualSize,   // pixel size, centred
  idmStretchToFit, // fitted with its proportions inside a 5% margin
  idmProportional, // fitted with its proportions, centred
  idmCenter,       // pixel size, centred
  idmTile,         // repeated from the top left
};

enum class TCorvaneImageShape : std::uint8_t {
  isRectangle,   // the whole display rectangle
  isCircle,      // the largest circle in the display rectangle
  isRoundedRect, // the body's corners rounded by CornerRadius
};

// Where a circle sits in its display rectangle.
enum class TCorvaneCircleAlignment : std::uint8_t { caCenter, caLeft, caRight };

template <>
struct TEnumNames<TCorvaneImageDisplayMode> {
  static constexpr std::string_view Values[] = {"idmActualSize", "idmStretchToFit", "idmProportional", "idmCenter",
                                                "idmTile"};
};
template <>
struct TEnumNames<TCorvaneImageShape> {
  static constexpr std::string_view Values[] = {"isRectangle", "isCircle", "isRoundedRect"};
};
template <>
struct TEnumNames<TCorvaneCircleAlignment> {
  static constexpr std::string_view Values[] = {"caCenter", "caLeft", "caRight"};
};

class TCorvaneAdvancedImage : public TRectangle {
  CORVANE_CLASS(TCorvaneAdvancedImage)
public:
  // The open dialog's title, filter and the extension added to a name typed without one.
  static constexpr const char* DialogTitle = "Select Image File";
  static constexpr const char* DialogFilter =
      "Image Files (*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tiff|"
      "Bitmap Files (*.bmp)|*.bmp|JPEG Files (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Files (*.png)|*.png|"
      "GIF Files (*.gif)|*.gif|TIFF Files (*.tiff)|*.tiff|All Files (*.*)|*.*";
  static constexpr const char* DialogDefaultExt = "png";

  explicit TCorvaneAdvancedImage(TComponent* AOwner);
  ~TCorvaneAdvancedImage() override;

  // Not owned; forgotten when the list is freed.
  [[nodiscard]] TCustomImageList* ImageList() const { return FImageList; }
  void SetImageList(TCustomImageList* Value);
  // The entry shown from ImageList; -1 for none.
  [[nodiscard]] int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int Value);
  // The file the picture came from. Setting it loads the file (after loading, for a form
  // file); a file that cannot be read keeps the previous picture and sets LoadError.
  [[nodiscard]] const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& Value);
  // The picture shown; assigning copies the given bitmap and clears FileName.
  [[nodiscard]] TBitmap& Bitmap() { return *FBitmap; }
  [[nodiscard]] const TBitmap& Bitmap() const { return *FBitmap; }
  void SetBitmap(const TBitmap* Value);
  [[nodiscard]] TCorvaneImageDisplayMode DisplayMode() const { return FDisplayMode; }
  void SetDisplayMode(TCorvaneImageDisplayMode Value);
  [[nodiscard]] TCorvaneImageShape ImageShape() const { return FImageShape; }
  void SetImageShape(TCorvaneImageShape Value);
  [[nodiscard]] TCorvaneCircleAlignment CircleAlignment() const { return FCircleAlignment; }
  void SetCircleAlignment(TCorvaneCircleAlignment Value);
  [[nodiscard]] bool BorderVisible() const { return FBorderVisible; }
  void SetBorderVisible(bool Value);
  [[nodiscard]] float BorderThickness() const { return FBorderThickness; }
  void SetBorderThickness(float Value);
  [[nodiscard]] TAlphaColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TAlphaColor Value);
  [[nodiscard]] float CornerRadius() const { return FCornerRadius; }
  void SetCornerRadius(float Value);
  // The style-class record, made on first use.
  TCorvaneCSS& CorvaneCSS();
  void SetCorvaneCSS(const TCorvaneCSS& Value);
  [[nodiscard]] int LayoutIndex() const;
  void SetLayoutIndex(int Value);

  // Why the last file load failed; empty after a load that worked.
  [[nodiscard]] const std::string& LoadError() const { return FLoadError; }
  // The file FileName names: relative to the folder of the form file it was read from.
  [[nodiscard]] std::filesystem::path ResolvedFileName() const;

  // Sets FileName and loads it; a file that cannot be read keeps the previous picture and
  // throws corvane::Exception naming the file and the reason.
  void LoadFromFile(const std::string& AFileName);
  // Asks the application's open dialog for a picture; a cancelled dialog changes nothing.
  void LoadFromDialog();
  // Writes the picture in the format of the extension; an empty picture writes nothing.
  void SaveToFile(const std::string& AFileName) const;
  // Reads a picture from the stream and clears FileName; an unreadable stream throws and
  // changes nothing.
  void LoadFromStream(std::istream& AStream);
  // Writes the picture as PNG; an empty picture writes nothing.
  void SaveToStream(std::ostream& AStream) const;
  // Empties the picture, clears FileName and forgets the image-list entry (ImageIndex -1).
  void ClearImage();

  // Where the picture goes, in the image's coordinates, for the current size and settings.
  [[nodiscard]] TRectF CalculateDisplayRect() const;

  void Loaded() override;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Resize() override;
  void Paint(TCanvas& Canvas) override;

private:
  // AdvancedImage.cpp
  void UpdateShape();
  void CSSChanged(TObject* Sender);
  void RepaintUnlessLoading();

  // AdvancedImageSources.cpp
  // Loads FileName; false (with LoadError set) when it cannot.
  bool LoadFromFileName();
  void RenderFromImageList();
  [[nodiscard]] bool ShowsImageListEntry() const { return FImageList != nullptr && FImageIndex >= 0; }

  // AdvancedImagePaint.cpp
  void PaintCircle(TCanvas& Canvas, const TRectF& Display);
  void PaintTiles(TCanvas& Canvas);
  void DrawWhole(TCanvas& Canvas, const TBitmap& Picture, const TRectF& Destination) const;

  std::unique_ptr<TCorvaneCSS> FCorvaneCSS;
  std::unique_ptr<TBitmap> FBitmap;
  TCustomImageList* FImageList = nullptr;
  int FImageIndex = -1;
  TCorvaneImageDisplayMode FDisplayMode = TCorvaneImageDisplayMode::idmProportional;
  TCorvaneImageShape FImageShape = TCorvaneImageShape::isRectangle;
  TCorvaneCircleAlignment FCircleAlignment = TCorvaneCircleAlignment::caCenter;
  bool FBorderVisible = false;
  float FBorderThickness = 1;
  TAlphaColor FBorderColor = 0xFF808080;
  float FCornerRadius = 0;
  std::string FFileName;
  // The folder a relative FileName is taken from: the form file's, when read from one.
  std::filesystem::path FBaseFolder;
  std::string FLoadError;
};

} // namespace corvane
