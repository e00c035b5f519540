// Margins and paddings in steps of SpacingUnit, automatic margins at apply time and after the
// pass, and width limits. Every test is made on the token lower-cased unless a comment says
// the token is taken as written.

#include <corvane/layout/BreakpointNames.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <optional>

namespace corvane {

TSizeF TCorvaneLayout::ReferenceSize(const TControl* Control) const {
  if (const TControl* parent = Control->ParentControl()) return {parent->Width(), parent->Height()};
  return {Width(), Height()};
}

namespace {

struct TSpacingContext {
  TControl& Control;
  TSizeF Reference;
  float Unit;
  bool HasColumnClass;
};

float Half(double Value) { return static_cast<float>(Value / 2); }

void CentreVertically(TSpacingContext& Context) {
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
bool ApplyAutoMargin(TSpacingContext& Context, std::string_view Token) {
  TControl& control = Context.Control;
  TBounds& margins = control.Margins();
  const double width = Context.Reference.Width;
  const double height = Context.Reference.Height;
  if (Token == "mt-auto") {
    if (const double v = height - control.Height() - margins.Bottom(); v > 0) margins.SetTop(static_cast<float>(v));
  } else if (Token == "mb-auto") {
    if (const double v = height - control.Height() - margins.Top(); v > 0) margins.SetBottom(static_cast<float>(v));
  } else if (Token == "ml-auto") {
    if (const double v = width - control.Width() - margins.Right(); v > 0) margins.SetLeft(static_cast<float>(v));
  } else if (Token == "mr-auto") {
    if (const double v = width - control.Width() - margins.Left(); v > 0) margins.SetRight(static_cast<float>(v));
  } else {
    return false;
  }
  return true;
}

// "mt-N" .. "mx-N" and "m-N": margins of N spacing steps.
void ApplyMarginStep(TSpacingContext& Context, std::string_view Token) {
  const auto step = SpacingStep(Token);
  if (!step) return;
  const float v = static_cast<float>(*step * static_cast<double>(Context.Unit));
  TBounds& margins = Context.Control.Margins();
  if (Token.size() == 3 && Token.starts_with("m-")) {
    margins.SetBounds(v, v, v, v);
    return;
  }
  const std::string_view prefix = Token.substr(0, 3);
  if (prefix == "mt-" || prefix == "my-") margins.SetTop(v);
  if (prefix == "mb-" || prefix == "my-") margins.SetBottom(v);
  if (prefix == "ml-" || prefix == "mx-") margins.SetLeft(v);
  if (prefix == "mr-" || prefix == "mx-") margins.SetRight(v);
}

void ApplyMarginClass(TSpacingContext& Context, std::string_view Token) {
  if (Token == "my-auto" || Token == "align-items-center") {
    CentreVertically(Context);
  } else if (Token == "mx-auto" || Token == "justify-content-center" || Token == "center-self") {
    CentreHorizontally(Context);
  } else if (ApplyAutoMargin(Context, Token)) {
    // done
  } else if (StartsWithAny(Token, {"mt-", "mb-", "ml-", "mr-", "my-", "mx-"}) ||
             (Token.starts_with("m-") && Token.size() == 3)) {
    ApplyMarginStep(Context, Token);
  }
}

void ApplyPaddingClass(TSpacingContext& Context, std::string_view Token) {
  const bool all = Token.starts_with("p-") && Token.size() == 3;
  if (!all && !StartsWithAny(Token, {"pt-", "pb-", "pl-", "pr-", "py-", "px-"})) return;
  const auto step = SpacingStep(Token);
  if (!step) return;
  const float v = static_cast<float>(*step * static_cast<double>(Context.Unit));
  TBounds& padding = Context.Control.Padding();
  if (all) {
    padding.SetBounds(v, v, v, v);
    return;
  }
  const std::string_view prefix = Token.substr(0, 3);
  if (prefix == "pt-" || prefix == "py-") padding.SetTop(v);
  if (prefix == "pb-" || prefix == "py-") padding.SetBottom(v);
  if (prefix == "pl-" || prefix == "px-") padding.SetLeft(v);
  if (prefix == "pr-" || prefix == "px-") padding.SetRight(v);
}

} // namespace

void TCorvaneLayout::ApplySpacingClasses(TControl* Control, const TClassTokens& Tokens, bool HasColumnClass) {
  TSpacingContext context{*Control, ReferenceSize(Control), FSpacingUnit, HasColumnClass};
  for (const std::string& lower : Tokens.Lower) {
    if (lower.starts_with("col-")) continue; // the commonest token, and never a spacing class
    ApplyMarginClass(context, lower);
    ApplyPaddingClass(context, lower);
  }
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
