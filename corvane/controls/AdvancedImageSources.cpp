// Where the advanced image's picture comes from and goes to: files, streams, the open
// dialog and image lists. Whichever source was used last wins.

#include <corvane/controls/AdvancedImage.h>

#include <corvane/controls/ImagePixels.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Dialogs.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/ImageList.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// An image-list entry is rendered at the image's size, but at least this many pixels a side...
constexpr int MinRenderedSide = 32;
// ...and at most this many pixels in all, keeping the proportions: the picture is scaled
// to the display rectangle anyway.
constexpr double MaxRenderedPixels = 1024.0 * 1024.0;


} // namespace

std::filesystem::path TCorvaneAdvancedImage::ResolvedFileName() const {
  const std::filesystem::path name(FFileName);
  if (name.is_absolute() || FBaseFolder.empty()) return name;
  return FBaseFolder / name;
}

bool TCorvaneAdvancedImage::LoadFromFileName() {
  FLoadError.clear();
  if (FFileName.empty()) return true;
  // Read into a bitmap of its own, so that a failure leaves the shown picture untouched.
  TBitmap picture;
  try {
    picture.LoadFromFile(ResolvedFileName().string());
  } catch (const Exception& error) {
    FLoadError = error.what();
    return false;
  }
  FBitmap->Assign(picture);
  RepaintUnlessLoading();
  return true;
}

void TCorvaneAdvancedImage::LoadFromFile(const std::string& AFileName) {
  FFileName = AFileName;
  if (!LoadFromFileName()) throw Exception(FLoadError);
}

// A name typed without an extension gets the default one, as a system open dialog does.
void TCorvaneAdvancedImage::LoadFromDialog() {
  std::optional<std::string> chosen = Application().Dialogs().OpenFile(DialogTitle, DialogFilter);
  if (!chosen || chosen->empty()) return;
  if (!std::filesystem::path(*chosen).has_extension()) *chosen += std::string(".") + DialogDefaultExt;
  LoadFromFile(*chosen);
}

void TCorvaneAdvancedImage::SaveToFile(const std::string& AFileName) const {
  if (!FBitmap->IsEmpty()) FBitmap->SaveToFile(AFileName);
}

void TCorvaneAdvancedImage::LoadFromStream(std::istream& AStream) {
  TBitmap picture;
  picture.LoadFromStream(AStream);
  FBitmap->Assign(picture);
  FFileName.clear();
  RepaintUnlessLoading();
}

void TCorvaneAdvancedImage::SaveToStream(std::ostream& AStream) const {
  if (!FBitmap->IsEmpty()) FBitmap->SaveToStream(AStream);
}

void TCorvaneAdvancedImage::ClearImage() {
  FBitmap->SetSize(0, 0);
  FFileName.clear();
  FImageIndex = -1;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedImage::RenderFromImageList() {
  if (!ShowsImageListEntry()) return;
  const TBitmap* entry = FImageList->Bitmap(FImageIndex);
  if (entry == nullptr || entry->IsEmpty()) return;
  double width = std::max<double>(std::round(Width()), MinRenderedSide);
  double height = std::max<double>(std::round(Height()), MinRenderedSide);
  const double shrink = std::min(1.0, std::sqrt(MaxRenderedPixels / (width * height)));
  width = std::max(1.0, std::floor(width * shrink));
  height = std::max(1.0, std::floor(height * shrink));
  FBitmap->Assign(*ScaledBitmap(*entry, static_cast<int>(width), static_cast<int>(height)));
  RepaintUnlessLoading();
}

} // namespace corvane
