#pragma once

// Brushes: how the canvas fills (TBrush) and strokes (TStrokeBrush) shapes. A shape owns
// one of each as sub-objects (Fill.Color, Stroke.Kind, Stroke.Thickness, Stroke.Dash) and
// the canvas holds the current pair. Each brush remembers the defaults it was made with, so
// that a form file stores only what differs from them.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Object.h>
#include <corvane/platform/Properties.h>

#include <cstdint>

namespace corvane {

enum class TBrushKind : std::uint8_t {
  None,  // paints nothing
  Solid, // paints in Color
};

enum class TStrokeDash : std::uint8_t {
  Solid,      // a continuous line
  Dash,       // dashes three thicknesses long with one-thickness gaps
  Dot,        // dots one thickness long with one-thickness gaps
  DashDot,    // a dash, then a dot
  DashDotDot, // a dash, then two dots
};

template <>
struct TEnumNames<TBrushKind> {
  static constexpr std::string_view Values[] = {"None", "Solid"};
};
template <>
struct TEnumNames<TStrokeDash> {
  static constexpr std::string_view Values[] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot"};
};

class TBrush : public TPersistent {
  CORVANE_CLASS(TBrush)
public:
  TBrush(TBrushKind DefaultKind, TAlphaColor DefaultColor);

  [[nodiscard]] TBrushKind Kind() const { return kind_; }
  void SetKind(TBrushKind Value);
  [[nodiscard]] TAlphaColor Color() const { return color_; }
  void SetColor(TAlphaColor Value);
  [[nodiscard]] TBrushKind DefaultKind() const { return default_kind_; }
  [[nodiscard]] TAlphaColor DefaultColor() const { return default_color_; }
  // Whether painting with this brush leaves a mark.
  [[nodiscard]] bool IsVisible() const { return kind_ != TBrushKind::None && (color_ >> 24) != 0; }

  [[nodiscard]] TNotifyEvent OnChanged() const { return on_changed_; }
  void SetOnChanged(TNotifyEvent Value) { on_changed_ = std::move(Value); }

  void Assign(const TPersistent& Source) override;

  // The owning shape's change hook, run before OnChanged: a plain function pointer, so that
  // every shape's two brushes do not each carry an allocated event.
  using TChangeHook = void (*)(void* Context);
  void SetChangeHook(void* Context, TChangeHook Hook) {
    hook_context_ = Context;
    hook_ = Hook;
  }

protected:
  void Changed() {
    if (hook_ != nullptr) hook_(hook_context_);
    on_changed_(this);
  }

private:
  TNotifyEvent on_changed_;
  void* hook_context_ = nullptr;
  TChangeHook hook_ = nullptr;
  TAlphaColor color_;
  TAlphaColor default_color_;
  TBrushKind kind_;
  TBrushKind default_kind_;
};

class TStrokeBrush : public TBrush {
  CORVANE_CLASS(TStrokeBrush)
public:
  TStrokeBrush(TBrushKind DefaultKind, TAlphaColor DefaultColor);

  [[nodiscard]] float Thickness() const { return thickness_; }
  // Negative thicknesses become 0.
  void SetThickness(float Value);
  [[nodiscard]] TStrokeDash Dash() const { return dash_; }
  void SetDash(TStrokeDash Value);

  void Assign(const TPersistent& Source) override;

private:
  // The dash first: it fits beside the base's last bytes.
  TStrokeDash dash_ = TStrokeDash::Solid;
  float thickness_ = 1;
};

} // namespace corvane
