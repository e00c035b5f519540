#pragma once

// Per-child bookkeeping of a layout container, kept in the child's typed data slot
// (EnsureData<TCorvaneControlData>()), beside any style-class record kept for the child.
// Also the layout-index helpers that every control's LayoutIndex property goes through, and
// the lookup of a control's record without side effects.

#include <corvane/layout/ChildKinds.h>
#include <corvane/layout/GridPlacement.h>
#include <corvane/platform/Object.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

class TControl;
class TCorvaneCSS;
class TParsedClasses;

class TCorvaneControlData : public TObject {
  CORVANE_CLASS(TCorvaneControlData)
public:
  TCorvaneControlData() = default;

  // Fields are ordered so that the small ones share their words: every laid-out child
  // carries one of these.

  // The child's vertical-alignment word ("align-top", "align-bottom", ...), written when its
  // classes are applied and read by the pass.
  std::string ExtraStr;
  // Negative means none.
  std::int32_t LayoutIndex = -1;
  // The last viewport-height class applied to the child, and the child's position and
  // height right after it; -1 when none since the container's last resize.
  std::int32_t LastVHPercentage = -1;
  float LastVHPosition = -1.0F;
  float LastVHHeight = -1.0F;
  // Decided when a container first admits the child; a control's class never changes.
  std::optional<TChildKind> Kind;
  // Whether Record (below) was found in the child's data slot rather than published by its
  // class.
  bool RecordKeptInSlot = false;

  // The child's class string as last read by its container; shared so that a reader keeps
  // it while applying classes rewrites the record.
  std::shared_ptr<const TParsedClasses> Classes;
  // The record's class-string stamp when Classes was read.
  std::uint64_t ClassesStamp = 0;
  // The child's record as the container RecordReader looked it up, kept while the child
  // stays in that container. A record its class publishes lives as long as the child; one
  // kept in the child's data slot is checked against the slot, which code may refill.
  TCorvaneCSS* Record = nullptr;
  const TObject* RecordReader = nullptr;

  // Where the container PlacedBy put the child in its pass number PlacedInPass.
  TGridPlacement Placement;
  const TObject* PlacedBy = nullptr;
  std::uint64_t PlacedInPass = 0;

  void ForgetRecord() {
    Record = nullptr;
    RecordReader = nullptr;
  }

  void ResetViewportMemory() {
    LastVHPercentage = -1;
    LastVHPosition = -1.0F;
    LastVHHeight = -1.0F;
  }
};

// The index stored for Control, -1 when it has none, is being destroyed, or sits in a
// container without taking part in its layout (hidden, designer object).
int GetControlLayoutIndex(const TControl* Control);
// Stores an index; inside a container the container's rules apply (negative values are
// refused; in design mode the siblings shift and the container lays out again).
void SetControlLayoutIndex(TControl* Control, int Value);
// The child's vertical-alignment word; empty when it has no data.
std::string GetControlExtraStr(const TControl* Control);
void SetControlExtraStr(TControl* Control, const std::string& Value);

// The record of Control without creating or hooking anything: the record it publishes as
// its CorvaneCSS property, else the record a container keeps for it in its TCorvaneCSS data
// slot, else nullptr. The class operations' FindControlCSS (controls/ClassOperations.h)
// creates one where this finds none.
TCorvaneCSS* FindExistingControlCSS(const TControl* Control);

} // namespace corvane
