#pragma once

// The kinds of children a layout container tells apart, and what it asks of each kind.
// A child's kind is decided once, when the container admits it, and kept in the child's
// layout data; every later question ("is this an edit that keeps its height?", "which span
// does it get by default?") reads the kept kind through the one table of policies below,
// instead of comparing class names wherever the question comes up.

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvane {

class TControl;

enum class TChildKind : std::uint8_t {
  // Controls outside the family, known by their class.
  OtherControl,
  FrameworkLabel, // a framework label or a class derived from it
  FrameworkEdit,  // the framework edit itself
  // Controls the layout knows only by the word in their class name.
  NamedLabel,
  NamedEdit, // "Edit" or "ComboBox"
  NamedButton,
  // The family controls (and classes derived from them).
  FamilyLabel,
  FamilyButton,
  FamilyEdit,
  FamilyMemo,
  FamilyRectangle,
  FamilyPanel,
  // The wider family.
  AdvancedButton,
  RichTextLabel,
  AdvancedPanel,
  AdvancedImage,
  ProgressCircle,
  ToggleControl, // a switch, check box or radio button
  ProgressBar,
  DataGrid,
  // The designer's grab handle, which the layout never manages.
  GrabHandle,
};

inline constexpr std::size_t CChildKindCount = static_cast<std::size_t>(TChildKind::GrabHandle) + 1;

// How the layout finds a child's natural height, the height it gets when no request, no
// imposed default height and no height class says otherwise.
enum class TNaturalHeight : std::uint8_t {
  HeightInClasses,  // a height written in its class string, else the container's default
  FamilyDefault,    // the control's own DefaultHeight
  ContainerDefault, // the container's default control height
  OwnHeight,        // the height the control already has: it sizes itself
  MeasuredContent,  // its content measured at its width, else the container's default
  ProgressRing,     // 120, or its own height when an alignment class places it
};

// The span a child gets at the large breakpoint when it is given the default classes.
enum class TDefaultLargeSpan : std::uint8_t {
  Full,          // 12 columns
  LabelColumns,  // the container's DefaultColumnsLG
  EditColumns,   // the container's DefaultColumnsMD
  ButtonColumns, // 3 columns
};

struct TChildKindPolicy {
  TChildKind Kind;
  TNaturalHeight NaturalHeight = TNaturalHeight::HeightInClasses;
  TDefaultLargeSpan LargeSpan = TDefaultLargeSpan::Full;
  // Keeps its natural height whatever its classes say, and is set back to it when its
  // height drifts (the family edit).
  bool KeepsNaturalHeight = false;
  // Sizes itself: height classes pass it by (the advanced panel).
  bool SizesItself = false;
  // Height classes never write its height (the framework edit).
  bool RefusesHeightClassWrites = false;
  // Fits its height to its text once placed, and is left out of row equalising.
  bool FitsHeightToText = false;
  // Evened up within its row as a label: it keeps its own height when it is the tallest.
  bool EqualisedAsLabel = false;
  // Takes the clicks a layout that behaves as a whole passes to the child under the point.
  bool TakesForwardedClicks = true;
  // Its height is the container's while the container imposes a default height (the
  // advanced button, whose own height rule is switched off meanwhile).
  bool HeightImposedByContainer = false;
  // Never managed: no record, no classes applied.
  bool NeverManaged = false;
};

// One entry per kind, in the order of TChildKind.
inline constexpr std::array<TChildKindPolicy, CChildKindCount> CChildKindPolicies{{
    {.Kind = TChildKind::OtherControl},
    {.Kind = TChildKind::FrameworkLabel, .LargeSpan = TDefaultLargeSpan::LabelColumns, .TakesForwardedClicks = false},
    {.Kind = TChildKind::FrameworkEdit, .LargeSpan = TDefaultLargeSpan::EditColumns, .RefusesHeightClassWrites = true},
    {.Kind = TChildKind::NamedLabel, .LargeSpan = TDefaultLargeSpan::LabelColumns},
    {.Kind = TChildKind::NamedEdit, .LargeSpan = TDefaultLargeSpan::EditColumns},
    {.Kind = TChildKind::NamedButton, .LargeSpan = TDefaultLargeSpan::ButtonColumns},
    {.Kind = TChildKind::FamilyLabel,
     .NaturalHeight = TNaturalHeight::FamilyDefault,
     .LargeSpan = TDefaultLargeSpan::LabelColumns,
     .EqualisedAsLabel = true,
     .TakesForwardedClicks = false},
    {.Kind = TChildKind::FamilyButton,
     .NaturalHeight = TNaturalHeight::FamilyDefault,
     .LargeSpan = TDefaultLargeSpan::ButtonColumns},
    {.Kind = TChildKind::FamilyEdit,
     .NaturalHeight = TNaturalHeight::FamilyDefault,
     .LargeSpan = TDefaultLargeSpan::EditColumns,
     .KeepsNaturalHeight = true},
    {.Kind = TChildKind::FamilyMemo, .NaturalHeight = TNaturalHeight::FamilyDefault},
    {.Kind = TChildKind::FamilyRectangle, .NaturalHeight = TNaturalHeight::FamilyDefault},
    {.Kind = TChildKind::FamilyPanel, .NaturalHeight = TNaturalHeight::FamilyDefault},
    {.Kind = TChildKind::AdvancedButton,
     .NaturalHeight = TNaturalHeight::ContainerDefault,
     .LargeSpan = TDefaultLargeSpan::ButtonColumns,
     .HeightImposedByContainer = true},
    {.Kind = TChildKind::RichTextLabel,
     .NaturalHeight = TNaturalHeight::MeasuredContent,
     .LargeSpan = TDefaultLargeSpan::LabelColumns,
     .FitsHeightToText = true,
     .TakesForwardedClicks = false},
    {.Kind = TChildKind::AdvancedPanel, .NaturalHeight = TNaturalHeight::OwnHeight, .SizesItself = true},
    {.Kind = TChildKind::AdvancedImage, .NaturalHeight = TNaturalHeight::OwnHeight},
    {.Kind = TChildKind::ProgressCircle, .NaturalHeight = TNaturalHeight::ProgressRing},
    {.Kind = TChildKind::ToggleControl, .NaturalHeight = TNaturalHeight::OwnHeight},
    {.Kind = TChildKind::ProgressBar, .NaturalHeight = TNaturalHeight::OwnHeight},
    {.Kind = TChildKind::DataGrid, .NaturalHeight = TNaturalHeight::OwnHeight},
    {.Kind = TChildKind::GrabHandle, .NeverManaged = true},
}};

consteval bool PoliciesFollowKindOrder() {
  for (std::size_t index = 0; index < CChildKindPolicies.size(); ++index)
    if (static_cast<std::size_t>(CChildKindPolicies[index].Kind) != index) return false;
  return true;
}
static_assert(PoliciesFollowKindOrder(), "one policy per kind, in the order of TChildKind");

[[nodiscard]] constexpr const TChildKindPolicy& PolicyOf(TChildKind Kind) {
  return CChildKindPolicies[static_cast<std::size_t>(Kind)];
}

// The kind of Control from its class alone: the family by class record, the wider family
// (which the layout does not include) by the registered names of their classes, anything
// else by its framework class or the word in its class name. The only place that decides.
[[nodiscard]] TChildKind DecideChildKind(const TControl& Control);

// Decides Control's kind unless it already has one, and keeps it in the control's layout
// data, where it stays when the control moves to another container.
TChildKind AdmitChildKind(TControl& Control);

// The kind kept for Control, or, for a control no container has admitted, its kind decided
// now (and not kept).
[[nodiscard]] TChildKind KindOf(const TControl& Control);

[[nodiscard]] inline const TChildKindPolicy& PolicyOf(const TControl& Control) { return PolicyOf(KindOf(Control)); }

} // namespace corvane
