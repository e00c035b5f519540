// Painting the advanced image: where the picture goes in each display mode, cutting it to
// a circle and tiling it. The control's opacity is not applied here: the scene paints a
// translucent control into a layer and applies its opacity once, to the whole layer.

#include <corvane/controls/AdvancedImage.h>

#include <corvane/controls/ImagePixels.h>
#include <corvane/platform/Canvas.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// The circle is cut at most this many pixels a side and scaled up beyond that.
constexpr double MaxCircleSide = 2048;
// Tiles drawn one by one at most; smaller tiles are first joined into larger blocks.
constexpr int MaxTilesPerSide = 64;
// Beyond this many tiles a side (an image wider than MaxTilesPerSide blocks of the largest
// bitmap) the rest is left empty.
constexpr int MaxTilesDrawn = 4096;
constexpr double StretchMarginFraction = 0.05;

// A rectangle of Width x Height fitted into Room x RoomHeight with its proportions.
TSizeF FitProportionally(double Width, double Height, double RoomWidth, double RoomHeight) {
  const double aspect = Width / Height;
  if (aspect > RoomWidth / RoomHeight) return {static_cast<float>(RoomWidth), static_cast<float>(RoomWidth / aspect)};
  return {static_cast<float>(RoomHeight * aspect), static_cast<float>(RoomHeight)};
}

TRectF CentredIn(double RoomWidth, double RoomHeight, TSizeF Size) {
  const double left = (RoomWidth - Size.Width) / 2;
  const double top = (RoomHeight - Size.Height) / 2;
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + Size.Width),
          static_cast<float>(top + Size.Height)};
}

// The picture repeated Across x Down times.
std::unique_ptr<TBitmap> RepeatedBlock(const TBitmap& Tile, int Across, int Down) {
  auto block = std::make_unique<TBitmap>(Tile.Width() * Across, Tile.Height() * Down);
  for (int y = 0; y < block->Height(); ++y) {
    const std::uint32_t* row = Tile.Bits() + static_cast<std::size_t>(y % Tile.Height()) * Tile.Width();
    std::uint32_t* to = block->Bits() + static_cast<std::size_t>(y) * block->Width();
    for (int i = 0; i < Across; ++i) std::copy(row, row + Tile.Width(), to + static_cast<std::size_t>(i) * Tile.Width());
  }
  return block;
}

// How many copies of a Side-pixel tile to join so that Room needs at most MaxTilesPerSide.
int CopiesPerBlock(double Room, int Side) {
  const double tiles = std::ceil(Room / Side);
  const double copies = std::ceil(tiles / MaxTilesPerSide);
  return static_cast<int>(std::clamp(copies, 1.0, std::max(1.0, std::floor(double(TBitmap::MaxSide) / Side))));
}

} // namespace

TRectF TCorvaneAdvancedImage::CalculateDisplayRect() const {
  const double w = Width();
  const double h = Height();
  const TRectF whole{0, 0, Width(), Height()};
  if (FBitmap->IsEmpty()) return whole;
  const double bw = FBitmap->Width();
  const double bh = FBitmap->Height();
  switch (FDisplayMode) {
  case TCorvaneImageDisplayMode::idmActualSize:
  case TCorvaneImageDisplayMode::idmCenter:
    return CentredIn(w, h, {static_cast<float>(bw), static_cast<float>(bh)});
  case TCorvaneImageDisplayMode::idmProportional:
    return CentredIn(w, h, FitProportionally(bw, bh, w, h));
  case TCorvaneImageDisplayMode::idmStretchToFit: {
    const double margin = std::min(w, h) * StretchMarginFraction;
    if (FImageShape != TCorvaneImageShape::isCircle)
      return CentredIn(w, h, FitProportionally(bw, bh, w - 2 * margin, h - 2 * margin));
    const double side = std::min(w, h) - 2 * margin;
    double left = (w - side) / 2;
    if (FCircleAlignment == TCorvaneCircleAlignment::caLeft) left = margin;
    if (FCircleAlignment == TCorvaneCircleAlignment::caRight) left = w - side - margin;
    const double top = (h - side) / 2;
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + side),
            static_cast<float>(top + side)};
  }
  case TCorvaneImageDisplayMode::idmTile: return whole;
  }
  return whole;
}

void TCorvaneAdvancedImage::DrawWhole(TCanvas& Canvas, const TBitmap& Picture, const TRectF& Destination) const {
  const TRectF source{0, 0, static_cast<float>(Picture.Width()), static_cast<float>(Picture.Height())};
  Canvas.DrawBitmap(Picture, source, Destination, 1, false);
}

void TCorvaneAdvancedImage::Paint(TCanvas& Canvas) {
  TRectangle::Paint(Canvas);
  if (FBitmap->IsEmpty()) return;
  const TCanvasStateSaver saved(Canvas);
  const TRectF display = CalculateDisplayRect();
  if (FImageShape == TCorvaneImageShape::isCircle)
    PaintCircle(Canvas, display);
  else if (FImageShape == TCorvaneImageShape::isRectangle && FDisplayMode == TCorvaneImageDisplayMode::idmTile)
    PaintTiles(Canvas);
  else
    DrawWhole(Canvas, *FBitmap, display);
}

void TCorvaneAdvancedImage::PaintCircle(TCanvas& Canvas, const TRectF& Display) {
  const double radius = std::min(Display.Width(), Display.Height()) / 2.0;
  double centreX = Display.Left + Display.Width() / 2.0;
  if (FCircleAlignment == TCorvaneCircleAlignment::caLeft) centreX = Display.Left + radius;
  if (FCircleAlignment == TCorvaneCircleAlignment::caRight) centreX = Display.Right - radius;
  const double centreY = Display.Top + Display.Height() / 2.0;
  const TRectF circle{static_cast<float>(centreX - radius), static_cast<float>(centreY - radius),
                      static_cast<float>(centreX + radius), static_cast<float>(centreY + radius)};
  const auto side = static_cast<int>(std::min(std::round(2 * radius), MaxCircleSide));
  if (side > 0) {
    const std::unique_ptr<TBitmap> cut = ScaledBitmap(*FBitmap, side, side);
    CutToCircle(*cut);
    DrawWhole(Canvas, *cut, circle);
  }
  if (!FBorderVisible) return;
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetColor(FBorderColor);
  Canvas.Stroke().SetThickness(FBorderThickness);
  Canvas.DrawEllipse(circle, 1);
}

// Tiles from the top left; the last column and row are squeezed into what is left, not cut.
void TCorvaneAdvancedImage::PaintTiles(TCanvas& Canvas) {
  const int across = CopiesPerBlock(Width(), FBitmap->Width());
  const int down = CopiesPerBlock(Height(), FBitmap->Height());
  const std::unique_ptr<TBitmap> block = (across > 1 || down > 1) ? RepeatedBlock(*FBitmap, across, down) : nullptr;
  const TBitmap& tile = block ? *block : *FBitmap;
  const double tw = tile.Width();
  const double th = tile.Height();
  // Counted in whole tiles: a float position would stop moving on an absurdly large image.
  const int columns = static_cast<int>(std::min(std::ceil(Width() / tw), double(MaxTilesDrawn)));
  const int rows = static_cast<int>(std::min(std::ceil(Height() / th), double(MaxTilesDrawn)));
  for (int row = 0; row < rows; ++row) {
    const double y = row * th;
    for (int column = 0; column < columns; ++column) {
      const double x = column * tw;
      DrawWhole(Canvas, tile,
                {static_cast<float>(x), static_cast<float>(y), static_cast<float>(std::min(x + tw, double(Width()))),
                 static_cast<float>(std::min(y + th, double(Height())))});
    }
  }
}

} // namespace corvane
