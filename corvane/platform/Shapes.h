#pragma once

// Shapes: TShape (a control painted with a Fill brush and a Stroke brush) and TRectangle
// (a shape with rounded, bevelled or cut corners and a choice of sides).

#include <corvane/platform/Brush.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/Control.h>

#include <cstdint>
#include <memory>

namespace corvane {

enum class TSide : std::uint8_t {
  Top,    // the top edge
  Left,   // the left edge
  Bottom, // the bottom edge
  Right,  // the right edge
};
using TSides = TSet<TSide>;
inline constexpr TSides AllSides{TSide::Top, TSide::Left, TSide::Bottom, TSide::Right};

template <>
struct TEnumNames<TSide> {
  static constexpr std::string_view Values[] = {"Top", "Left", "Bottom", "Right"};
};

class TShape : public TControl {
  CORVANE_CLASS(TShape)
public:
  static constexpr TAlphaColor DefaultFillColor = 0xFFE0E0E0;
  static constexpr TAlphaColor DefaultStrokeColor = 0xFF000000;

  explicit TShape(TComponent* AOwner);

  // The shape's own brushes, made on first writable access; until then the shape reads and
  // paints with brushes at their defaults.
  TBrush& Fill() { return Brushes().fill; }
  [[nodiscard]] const TBrush& Fill() const { return BrushesToRead().fill; }
  // Copies Source into the shape's own brush.
  void SetFill(const TBrush& Source) { Fill().Assign(Source); }
  TStrokeBrush& Stroke() { return Brushes().stroke; }
  [[nodiscard]] const TStrokeBrush& Stroke() const { return BrushesToRead().stroke; }
  void SetStroke(const TStrokeBrush& Source) { Stroke().Assign(Source); }

  // The local rectangle inset by half the stroke thickness, so that the stroke stays inside.
  [[nodiscard]] TRectF ShapeRect() const;

protected:
  // Puts the shape's brushes on the canvas.
  void ApplyBrushes(TCanvas& Canvas) const;

private:
  struct TBrushPair {
    TBrush fill{TBrushKind::Solid, DefaultFillColor};
    TStrokeBrush stroke{TBrushKind::Solid, DefaultStrokeColor};
  };
  TBrushPair& Brushes();
  [[nodiscard]] const TBrushPair& BrushesToRead() const;
  void BrushChanged();

  // Most shapes of a large form keep the default brushes: two brushes each would weigh more
  // than the rest of the shape.
  std::unique_ptr<TBrushPair> brushes_;
};

class TRectangle : public TShape {
  CORVANE_CLASS(TRectangle)
public:
  explicit TRectangle(TComponent* AOwner);

  [[nodiscard]] float XRadius() const { return x_radius_; }
  void SetXRadius(float Value);
  [[nodiscard]] float YRadius() const { return y_radius_; }
  void SetYRadius(float Value);
  [[nodiscard]] TCorners Corners() const { return corners_; }
  void SetCorners(TCorners Value);
  [[nodiscard]] TCornerType CornerType() const { return corner_type_; }
  void SetCornerType(TCornerType Value);
  // The edges the stroke draws; all four draw the rounded outline, fewer draw straight edges.
  [[nodiscard]] TSides Sides() const { return sides_; }
  void SetSides(TSides Value);

protected:
  void Paint(TCanvas& Canvas) override;

private:
  void DrawSides(TCanvas& Canvas, const TRectF& Rect) const;

  float x_radius_ = 0;
  float y_radius_ = 0;
  TCorners corners_ = AllCorners;
  TCornerType corner_type_ = TCornerType::Round;
  TSides sides_ = AllSides;
};

} // namespace corvane
