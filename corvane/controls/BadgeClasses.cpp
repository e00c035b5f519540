// The badge-* classes of a badge's class string: the colours of the fill and the text, and
// the corner shape. Words are taken in order, so a later word overrides an earlier one.

#include <corvane/controls/Badge.h>

#include <corvane/platform/Text.h>
#include <corvane/types/CSSVocabulary.h>
#include <corvane/types/CorvaneCSS.h>

#include <array>
#include <string_view>

namespace corvane {

namespace {

struct TBadgeColourClass {
  std::string_view Name;
  TAlphaColor Badge;
  TAlphaColor Text;
};

constexpr std::array<TBadgeColourClass, 8> BadgeColourClasses{{
    {"badge-primary", 0xFF0000FF, 0xFFFFFFFF},
    {"badge-secondary", 0xFF808080, 0xFFFFFFFF},
    {"badge-success", 0xFF008000, 0xFFFFFFFF},
    {"badge-danger", 0xFFFF0000, 0xFFFFFFFF},
    {"badge-warning", 0xFFFFA500, 0xFF000000},
    {"badge-info", 0xFF00FFFF, 0xFFFFFFFF},
    {"badge-light", 0xFFD3D3D3, 0xFF000000},
    {"badge-dark", 0xFF000000, 0xFFFFFFFF},
}};

// The fixed corner radius of a shape class; the pill's follows the height.
enum class TBadgeShape : std::uint8_t {
  None,    // the word is not a shape class
  Pill,    // radius half the height
  Rounded, // radius 8
  Square,  // radius 0
};

TBadgeShape ShapeClass(std::string_view Word) {
  if (Word == "badge-pill") return TBadgeShape::Pill;
  if (Word == "badge-rounded") return TBadgeShape::Rounded;
  if (Word == "badge-square") return TBadgeShape::Square;
  return TBadgeShape::None;
}

} // namespace

void TCorvaneBadge::ApplyBadgeClasses() {
  if (FCorvaneCSS) {
    ForEachCSSToken(FCorvaneCSS->GetEffectiveCSS(), [this](std::string_view token) {
      const std::string word = LowerCaseAscii(token);
      for (const TBadgeColourClass& colour : BadgeColourClasses)
        if (word == colour.Name) {
          FBadgeColor = colour.Badge;
          FTextColor = colour.Text;
        }
      const TBadgeShape shape = ShapeClass(word);
      if (shape == TBadgeShape::None) return;
      FAutoRadius = false;
      FBorderRadius = shape == TBadgeShape::Pill ? Height() / 2 : shape == TBadgeShape::Rounded ? 8.0F : 0.0F;
      SetCornerRadii(FBorderRadius);
    });
  }
  ApplyBadgeColours();
}

void TCorvaneBadge::CSSChanged(TObject* /*Sender*/) {
  if (IsLoading()) return;
  ApplyBadgeClasses();
  ApplyBadgeColours();
  if (FAutoSize) AutoSizeBadge();
}

} // namespace corvane
