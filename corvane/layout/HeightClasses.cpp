// Height classes: percentages of the parent's inner height that fill it exactly in equal
// rows, pixel heights, viewport shares of the space below a child, "h-auto", "min-vh-100"
// and "mh-100".

#include <corvane/layout/ChildKinds.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/GridEngine.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvane {

void TCorvaneLayout::SetControlHeightSafe(TControl* Control, float Height) {
  if (Control == nullptr || !(Height >= 0) || PolicyOf(*Control).RefusesHeightClassWrites) return;
  Control->SetHeight(Height < 1 ? 1.0F : Height);
}

namespace {

// Height classes measure against the child's parent, or the container when it has none.
const TControl& HeightReference(const TControl& Control, const TControl& Container) {
  const TControl* parent = Control.ParentControl();
  return parent != nullptr ? *parent : Container;
}

bool PercentagesResolveIn(const TControl& Reference) {
  const auto* container = ClassCast<TCorvaneLayout>(&Reference);
  return container == nullptr || container->ResolvesPercentageHeights();
}

} // namespace

float TCorvaneLayout::ParentInnerHeight(const TControl* Control) const {
  const TControl& reference = HeightReference(*Control, *this);
  return reference.Height() - reference.Padding().Top() - reference.Padding().Bottom();
}

namespace {

bool IsInSet(std::string_view Lower, TCorvaneLayout::THeightTokenSet Set) {
  using enum TCorvaneLayout::THeightTokenSet;
  return Set == All || IsViewportHeightToken(Lower) == (Set == ViewportOnly);
}

} // namespace

TCorvaneLayout::TVerticalMarginSteps TCorvaneLayout::GetVerticalMarginSteps(const TClassTokens& Tokens,
                                                                            THeightTokenSet Set) const {
  TVerticalMarginSteps steps;
  for (const std::string& lower : Tokens.Lower) {
    if (!IsInSet(lower, Set)) continue;
    const auto step = SpacingStep(lower);
    if (!step) continue;
    const float v = static_cast<float>(*step * static_cast<double>(FSpacingUnit));
    if ((lower.size() == 3 && lower.starts_with("m-")) || lower.starts_with("my-")) {
      steps.Top = v;
      steps.Bottom = v;
    } else if (lower.starts_with("mt-")) {
      steps.Top = v;
    } else if (lower.starts_with("mb-")) {
      steps.Bottom = v;
    }
  }
  return steps;
}

// "h-N" in a container: N percent means Round(100 / N) equal rows, and the rows with their
// spacing and vertical margins fill the inner height exactly.
void TCorvaneLayout::ApplyPercentHeight(TControl* Control, int Percent, const TClassTokens& Tokens,
                                        THeightTokenSet Set, float Inner) {
  if (Percent == 0) {
    SetControlHeightSafe(Control, 0);
    return;
  }
  auto* container = ClassCast<TCorvaneLayout>(Control->Parent());
  if (container == nullptr) {
    SetControlHeightSafe(Control, static_cast<float>(static_cast<double>(Inner) * Percent / 100));
    return;
  }
  const double rows = std::max(1.0, std::nearbyint(100.0 / Percent));
  const TVerticalMarginSteps margins = GetVerticalMarginSteps(Tokens, Set);
  const double outer = static_cast<double>(margins.Top) + margins.Bottom;
  const double gap = outer >= 20 ? 0.0 : (rows - 1) * container->RowSpacing();
  const double height = std::max(10.0, (Inner - gap - rows * outer) / rows);
  SetControlHeightSafe(Control, static_cast<float>(height));
}

namespace {

// The second piece of a token that splits at "-" into exactly two pieces after Prefix.
std::optional<std::string_view> SinglePieceAfter(std::string_view Token, std::string_view Prefix) {
  if (!Token.starts_with(Prefix) || CountPieces(Token, '-') != 2) return std::nullopt;
  return Token.substr(Prefix.size());
}

std::optional<double> NonNegativePixels(std::string_view Piece) {
  if (!Piece.ends_with("px")) return std::nullopt;
  const auto pixels = ReadClassDecimal(Piece.substr(0, Piece.size() - 2));
  if (!pixels || *pixels < 0) return std::nullopt;
  return pixels;
}

std::optional<int> Percentage(std::string_view Piece) {
  const auto value = ReadClassInteger(Piece);
  if (!value || *value < 0 || *value > 100) return std::nullopt;
  return value;
}

} // namespace

void TCorvaneLayout::ApplyHeightClassTokens(TControl* Control, const std::vector<std::string>& Tokens) {
  ApplyHeightClasses(Control, LowerCasedTokens(Tokens), THeightTokenSet::All);
}

void TCorvaneLayout::ApplyHeightClasses(TControl* Control, const TClassTokens& Tokens, THeightTokenSet Set) {
  if (Control == nullptr) return;
  const TChildKindPolicy& policy = PolicyOf(*Control);
  if (policy.KeepsNaturalHeight) {
    Control->SetHeight(ResolveChildHeight(Control));
    return;
  }
  if (policy.SizesItself) return;
  const float inner = ParentInnerHeight(Control);
  if (inner <= 1 && !IsDesigning()) return;
  const bool percentages = PercentagesResolveIn(HeightReference(*Control, *this));
  for (const std::string& lower : Tokens.Lower) {
    // Every height class starts with "h", "v" or "m"; most tokens are passed over here.
    if (lower.empty() || (lower.front() != 'h' && lower.front() != 'v' && lower.front() != 'm')) continue;
    if (!IsInSet(lower, Set)) continue;
    if (const auto piece = SinglePieceAfter(lower, "h-")) {
      if (piece->ends_with("px")) {
        if (const auto pixels = NonNegativePixels(*piece)) {
          SetControlHeightSafe(Control, static_cast<float>(*pixels));
          continue;
        }
      } else if (const auto percent = Percentage(*piece)) {
        if (percentages) ApplyPercentHeight(Control, *percent, Tokens, Set, inner);
        continue;
      }
    }
    if (const auto piece = SinglePieceAfter(lower, "vh-")) {
      if (const auto pixels = NonNegativePixels(*piece)) {
        SetControlHeightSafe(Control, static_cast<float>(*pixels));
        continue;
      }
      if (!piece->ends_with("px")) {
        if (const auto percent = Percentage(*piece)) {
          ApplyViewportHeight(Control, *percent);
          continue;
        }
      }
    }
    if (lower == "h-auto") {
      Control->SetHeight(ResolveChildHeight(Control));
    } else if (lower == "min-vh-100") {
      if (const float space = GetViewportSpace(Control); space > Control->Height()) SetControlHeightSafe(Control, space);
    } else if (lower == "mh-100") {
      if (Control->Height() > inner) SetControlHeightSafe(Control, inner);
    }
  }
}

TGridBox TCorvaneLayout::GridBoxOf(const TControl& Control) {
  return {Control.Position().Y(), Control.Height(), Control.Margins().Top(), Control.Margins().Bottom()};
}

// Viewport heights look at every visible sibling where it stands now: those of rows already
// finished in this pass, the row's own members as placed so far, and the rest where the last
// pass left them.
std::vector<TGridBox> TCorvaneLayout::ViewportSiblingsOf(const TControl& Control) const {
  std::vector<TGridBox> boxes;
  for (TFmxObject* object : Children()) {
    const auto* other = corvane::AsControl(object);
    if (other != nullptr && other != &Control && other->Visible()) boxes.push_back(GridBoxOf(*other));
  }
  return boxes;
}

float TCorvaneLayout::GetViewportSpace(TControl* Control) const {
  const std::vector<TGridBox> siblings = ViewportSiblingsOf(*Control);
  return ViewportSpace(GridBoxOf(*Control), {siblings, Height(), FRowSpacing});
}

// "vh-N": the child moves up (or down) to sit just below what ends above it and takes N
// percent of the space below. Two pixels of tolerance keep repeated passes from moving it
// back and forth by fractions of a pixel.
void TCorvaneLayout::ApplyViewportHeight(TControl* Control, int Percent) {
  if (Control == nullptr || Percent < 0 || Percent > 100) return;
  TCorvaneControlData& data = Control->EnsureData<TCorvaneControlData>();
  const std::vector<TGridBox> siblings = ViewportSiblingsOf(*Control);
  const TGridViewport viewport{siblings, Height(), FRowSpacing};
  const float top = ViewportTop(GridBoxOf(*Control), viewport);
  if (std::abs(Control->Position().Y() - top) > 2) Control->Position().SetY(top);
  const double height = static_cast<double>(ViewportSpace(GridBoxOf(*Control), viewport)) * Percent / 100;
  if (std::abs(Control->Height() - height) > 2) SetControlHeightSafe(Control, static_cast<float>(height));
  data.LastVHPercentage = Percent;
  FChildViewportMemoryHeld = true;
  data.LastVHPosition = Control->Position().Y();
  data.LastVHHeight = Control->Height();
}

} // namespace corvane
