#pragma once

// TCorvaneCSS: the style-class record that every control of the library owns. It holds the
// class string, its parsed Values, the row and vertical placement settings and the design
// mode breakpoint, and reports every change through its one OnChange.
//
// The members are implemented by concern:
//   CorvaneCSS.cpp            fields, setters, notification, copying, the property table
//   CSSClassString.cpp        the validating setter, parsing and rewriting from Values
//   DesignModeBreakpoint.cpp  the design-mode breakpoint, sibling synchronisation, preview
//   LayoutIndicatorBadge.cpp  the design-time layout indicator badge

#include <corvane/platform/Event.h>
#include <corvane/platform/Object.h>
#include <corvane/types/CSSEnums.h>
#include <corvane/types/CSSValues.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

class TComponent;
class TComponentLink;
class TControl;

class TCorvaneCSS : public TPersistent {
  CORVANE_CLASS(TCorvaneCSS)
public:
  // AOwner is the control that owns the record; it is not owned and may be nullptr for a
  // free-standing record (which then never is in design mode).
  explicit TCorvaneCSS(TControl* AOwner);
  ~TCorvaneCSS() override;

  // From another record: the placement settings, the class string and the design-mode
  // breakpoint as they are, then the values (which rewrites the class string), then OnChange.
  void Assign(const TPersistent& Source) override;

  [[nodiscard]] TCorvaneBreakpoint BeginNewRow() const { return FBeginNewRow; }
  void SetBeginNewRow(TCorvaneBreakpoint Value);
  [[nodiscard]] TCorvaneVerticalAlign VerticalAlign() const { return FVerticalAlign; }
  void SetVerticalAlign(TCorvaneVerticalAlign Value);

  // The class string. The setter validates it against the vocabulary (raising
  // corvane::Exception with the vocabulary's message), normalises blanks, parses it into
  // Values and calls OnChange, even when the string did not change.
  [[nodiscard]] const std::string& CSSClasses() const { return FCSSClasses; }
  void SetCSSClasses(const std::string& Value);
  // Changes with every write of the class string and is never shared by two writes of any
  // records, so a reader can tell in O(1) whether what it read from the string still holds.
  [[nodiscard]] std::uint64_t CSSClassesStamp() const { return FCSSClassesStamp; }
  // Stores a class string trimmed but otherwise unchecked, parses it, calls OnChange.
  void ParseCSSString(std::string_view CSSString);
  // The class string without leading and trailing white space.
  [[nodiscard]] std::string GetEffectiveCSS() const;

  // Made from the class string when first asked for: a record whose values nobody reads or
  // edits keeps only the string. Afterwards kept in step with the string.
  TCorvaneCSSValues& Values();
  [[nodiscard]] const TCorvaneCSSValues& Values() const;

  // A hook for a designer's class editor; always "(Designer)".
  [[nodiscard]] std::string Designer() const { return "(Designer)"; }

  // Empty or one of "xs", "sm", "md", "lg", "xl", "xxl"; always empty at run time. Setting it
  // in design mode passes it on to the sibling records and previews the width.
  [[nodiscard]] const std::string& DesignModeBreakpoint() const;
  void SetDesignModeBreakpoint(const std::string& Value);
  // Stores a design-mode breakpoint without validation and without any side effect.
  void SetDesignModeBreakpointInternal(const std::string& Value);

  // The owner's design-time layout indicator badge (a TCorvaneBadge). The record only
  // refers to it; the owner control owns it.
  [[nodiscard]] TComponent* GetLayoutIndicatorBadge() const;
  TComponent* EnsureLayoutIndicatorBadge();
  void FreeLayoutIndicatorBadge();

  [[nodiscard]] const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
  [[nodiscard]] TControl* OwnerControl() const { return FOwner; }

private:
  // Every write of the class string goes through here, to stamp it.
  void StoreCSSClasses(std::string Value);
  friend class TCorvaneCSSColumns;
  friend class TCorvaneCSSSpacing;
  friend class TCorvaneCSSValues;

  void DoChange();
  // Resets Values and fills them from the class string.
  void UpdateValuesFromCSS();
  // Rewrites the layout classes of the class string from Values; OnChange when it changed.
  void UpdateCSSFromValues();
  // The common setter step of every value: compare, store, rewrite the class string.
  template <class T>
  void EditValue(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    UpdateCSSFromValues();
  }

  [[nodiscard]] bool OwnerIsDesigning() const;
  void SynchronizeSiblingBreakpoints(const std::string& Value);
  void PreviewBreakpointWidth(std::string_view Value);
  [[nodiscard]] TComponent* StoredBadge() const;
  void StoreBadge(TComponent* Badge);
  TComponent* AdoptIndicatorChild();
  TComponent* CreateIndicatorBadge();
  void FreeIndicatorChildren();

  // What a record of a laid-out child is hardly ever asked for: its values (until they are
  // read or edited only the class string counts), a design-mode breakpoint and an indicator
  // badge. Made together on first use, the values from the class string; so thousands of
  // records of a large form do not each carry them.
  struct TSeldomUsed {
    explicit TSeldomUsed(TCorvaneCSS& Owner);
    ~TSeldomUsed();
    TCorvaneCSSValues Values;
    std::string DesignModeBreakpoint;
    // Created only when a badge is stored; forgets the badge when it is destroyed.
    std::unique_ptr<TComponentLink> LayoutIndicatorBadge;
  };
  // Const: making the part from the string changes nothing a reader can see.
  TSeldomUsed& SeldomUsed() const;
  void StoreDesignModeBreakpoint(const std::string& Value);

  TControl* FOwner;
  // Not seldom: a layout container follows every child's record through it.
  TNotifyEvent FOnChange;
  std::string FCSSClasses;
  std::uint64_t FCSSClassesStamp;
  TCorvaneBreakpoint FBeginNewRow = TCorvaneBreakpoint::bpNever;
  TCorvaneVerticalAlign FVerticalAlign = TCorvaneVerticalAlign::vaStretch;
  bool FUpdating = false;
  bool FSynchronizingBreakpoint = false;
  // The class string was emptied after it held classes (a container's defaults, say). Such
  // an empty string is written to form files: read without it, the record would be given
  // the container's defaults again.
  bool FClassesEmptied = false;
  mutable std::unique_ptr<TSeldomUsed> FSeldom;
};

// The record a control publishes as its CorvaneCSS property, found through its property
// table so that any control class taking part in the grid is reached, or nullptr.
TCorvaneCSS* PublishedCSSOf(const TControl& Control);

} // namespace corvane
