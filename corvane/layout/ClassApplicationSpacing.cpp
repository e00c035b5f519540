// Margins and paddings in steps of SpacingUnit, automatic margins at apply time and after the
// pass, and width limits. Every test is made on the token lower-cased unless a comment says
// the token is taken as written.

#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/layout/SpacingOps.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/BreakpointBounds.h>
#include <corvane/types/CorvaneCSS.h>

#include <optional>

namespace corvane {

TSizeF TCorvaneLayout::ReferenceSize(const TControl* Control) const {
  if (const TControl* parent = Control->ParentControl()) return {parent->Width(), parent->Height()};
  return {Width(), Height()};
}

// An AutoHeight container takes its height from its children's boxes, margins included: a
// vertical automatic margin taken from that height would feed on itself, and every pass (and
// every save and reload) would start from the last one's result. As in a web page whose
// parent is as tall as its content, there is no free height to share.
bool TCorvaneLayout::HasFreeHeightFor(const TControl* Control) const {
  const auto* container = ClassCast<TCorvaneLayout>(Control->ParentControl());
  return container == nullptr || !container->FAutoHeight;
}

namespace {

struct TSpacingContext {
  TControl& Control;
  TSizeF Reference;
  float Unit;
  bool HasColumnClass;
  // False inside an AutoHeight container: vertical automatic margins come to nothing.
  bool HasFreeHeight;
};

float Half(double Value) { return static_cast<float>(Value / 2); }

void CentreVertically(TSpacingContext& Context) {
  if (!Context.HasFreeHeight) {
    Context.Control.Margins().SetTop(0);
    Context.Control.Margins().SetBottom(0);
    return;
  }
  const double free = static_cast<double>(Context.Reference.Height) - Context.Control.Height();
  if (free > 0) {
    Context.Control.Margins().SetTop(Half(free));
    Context.Control.Margins().SetBottom(Half(free));
  }
}

void CentreHorizontally(TSpacingContext& Context) {
  if (Context.HasColumnClass) return;
  const double free = static_cast<double>(Context.Reference.Width) - Context.Control.Width();
  if (free > 0) {
    Context.Control.Margins().SetLeft(Half(free));
    Context.Control.Margins().SetRight(Half(free));
  }
}

// One automatic margin on one side: the free space left beside the opposite margin.
void ApplyAutoMargin(TSpacingContext& Context, TSpacingOpKind Side) {
  TControl& control = Context.Control;
  TBounds& margins = control.Margins();
  const double width = Context.Reference.Width;
  const double height = Context.Reference.Height;
  switch (Side) {
  case TSpacingOpKind::AutoTop:
    if (!Context.HasFreeHeight) margins.SetTop(0);
    else if (const double v = height - control.Height() - margins.Bottom(); v > 0) margins.SetTop(static_cast<float>(v));
    break;
  case TSpacingOpKind::AutoBottom:
    if (!Context.HasFreeHeight) margins.SetBottom(0);
    else if (const double v = height - control.Height() - margins.Top(); v > 0) margins.SetBottom(static_cast<float>(v));
    break;
  case TSpacingOpKind::AutoLeft:
    if (const double v = width - control.Width() - margins.Right(); v > 0) margins.SetLeft(static_cast<float>(v));
    break;
  case TSpacingOpKind::AutoRight:
    if (const double v = width - control.Width() - margins.Left(); v > 0) margins.SetRight(static_cast<float>(v));
    break;
  default: break;
  }
}

// A step on its sides: all four in one go, else top, bottom, left, right.
void ApplyStep(TBounds& Bounds, std::uint8_t Sides, float Value) {
  if (Sides == SideAll) {
    Bounds.SetBounds(Value, Value, Value, Value);
    return;
  }
  if ((Sides & SideTop) != 0) Bounds.SetTop(Value);
  if ((Sides & SideBottom) != 0) Bounds.SetBottom(Value);
  if ((Sides & SideLeft) != 0) Bounds.SetLeft(Value);
  if ((Sides & SideRight) != 0) Bounds.SetRight(Value);
}

void ApplySpacingOp(TSpacingContext& Context, const TSpacingOp& Op) {
  const auto value = [&] { return static_cast<float>(Op.Step * static_cast<double>(Context.Unit)); };
  switch (Op.Kind) {
  case TSpacingOpKind::CentreVertically: CentreVertically(Context); break;
  case TSpacingOpKind::CentreHorizontally: CentreHorizontally(Context); break;
  case TSpacingOpKind::MarginStep: ApplyStep(Context.Control.Margins(), Op.Sides, value()); break;
  case TSpacingOpKind::PaddingStep: ApplyStep(Context.Control.Padding(), Op.Sides, value()); break;
  default: ApplyAutoMargin(Context, Op.Kind); break;
  }
}

} // namespace

void TCorvaneLayout::ApplySpacingClasses(TControl* Control, const std::vector<TSpacingOp>& Ops, bool HasColumnClass) {
  TSpacingContext context{*Control, ReferenceSize(Control), FSpacingUnit, HasColumnClass, HasFreeHeightFor(Control)};
  for (const TSpacingOp& op : Ops) ApplySpacingOp(context, op);
}

namespace {

// "min-w-Npx" / "max-w-Npx" in pixels, "min-w-N" / "max-w-N" in percent of Reference.
void ReadWidthLimit(std::string_view Token, double Reference, TGridWidthLimits& Limits) {
  const bool isMin = Token.starts_with("min-w-");
  if (!isMin && !Token.starts_with("max-w-")) return;
  const std::string_view rest = Token.substr(6);
  std::optional<double> value;
  if (rest.ends_with("px")) {
    const auto pixels = ReadClassDecimal(rest.substr(0, rest.size() - 2));
    if (pixels && *pixels > 0) value = *pixels;
  } else {
    const auto percent = ReadClassDecimal(rest);
    if (percent && *percent > 0 && *percent <= 100) value = Reference * *percent / 100;
  }
  if (!value) return;
  (isMin ? Limits.Min : Limits.Max) = *value;
  (isMin ? Limits.HasMin : Limits.HasMax) = true;
}

} // namespace

TGridWidthLimits ReadWidthLimits(const TClassTokens& Tokens, double Reference) {
  TGridWidthLimits limits;
  for (const std::string& lower : Tokens.Lower) {
    if (lower == "mw-100") {
      limits.Max = Reference;
      limits.HasMax = true;
    } else {
      ReadWidthLimit(lower, Reference, limits);
    }
  }
  return limits;
}

// After the rows of the pass: children with a top or bottom automatic margin go to the
// container's bottom or top (the horizontal ones are the grid engine's).
void TCorvaneLayout::ApplyVerticalAutoMargins(const TGridPassState& State) {
  if (FAutoHeight) return; // the container is as tall as its content: no free height
  const double height = Height();
  for (std::size_t index = 0; index < State.Children.size(); ++index) {
    TControl* child = State.Children[index];
    const TParsedClasses* classes = State.Classes[index].get();
    if (child == nullptr || classes == nullptr || !classes->HasAutoMargin || !child->Visible()) continue;
    for (const std::string& lower : classes->Tokens.Lower) {
      if (lower == "mt-auto") {
        if (const double free = height - child->Height(); free > 0) child->Position().SetY(static_cast<float>(free));
      } else if (lower == "mb-auto") {
        child->Position().SetY(0);
      }
    }
  }
}

} // namespace corvane
