// The badge-* classes of a badge's class string: the colours of the fill and the text, and
// the corner shape. Words are taken in order, so a later word overrides an earlier one.

#include <corvane/controls/Badge.h>

#include <corvane/platform/Text.h>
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
    const std::string classes = FCorvaneCSS->GetEffectiveCSS();
    std::size_t start = 0;
    while (start <= classes.size()) {
      std::size_t end = classes.find(' ', start);
      if (end == std::string::npos) end = classes.size();
      const std::string word = LowerCaseAscii(std::string_view(classes).substr(start, end - start));
      start = end + 1;
      for (const TBadgeColourClass& colour : BadgeColourClasses)
        if (word == colour.Name) {
          FBadgeColor = colour.Badge;
          FTextColor = colour.Text;
        }
      const TBadgeShape shape = ShapeClass(word);
      if (shape == TBadgeShape::None) continue;
      FAutoRadius = false;
      FBorderRadius = shape == TBadgeShape::Pill ? Height() / 2 : shape == TBadgeShape::Rounded ? 8.0F : 0.0F;
      SetCornerRadii(FBorderRadius);
    }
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
