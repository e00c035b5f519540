/*
 * Keeps the record's state, publishes it through the property table and copies it between records.
 * The class string leads until somebody asks for Values; SeldomUsed then builds them from it.
 * String writes pass through StoreCSSClasses, which gives each a fresh stamp, and the setters here
 * store a real change before they notify through DoChange.
 */
#include <corvane/types/CorvaneCSS.h>

#include <corvane/platform/ComponentLink.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>

#include <atomic>

namespace corvane {

const TClassInfo& TCorvaneCSS::StaticClassInfo() {
  using C = TCorvaneCSS;
  // A form file carries a record as BeginNewRow, CSSClasses, DesignModeBreakpoint and
  // VerticalAlign only; Values is rebuilt when CSSClasses is read.
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneCSS", &TPersistent::StaticClassInfo())
          .Property("BeginNewRow", &C::BeginNewRow, &C::SetBeginNewRow, TCorvaneBreakpoint::bpNever)
          .PropertyNoDefault("CSSClasses", &C::CSSClasses, &C::SetCSSClasses)
          .StoredWhen([](const C& record) { return !record.FCSSClasses.empty() || record.FClassesEmptied; })
          .ReadOnly("Designer", &C::Designer)
          .Property("DesignModeBreakpoint", &C::DesignModeBreakpoint, &C::SetDesignModeBreakpoint,
                    std::string{})
          .StoredWhen([](const C& record) { return record.OwnerIsDesigning(); })
          .SubObject("Values", static_cast<TCorvaneCSSValues& (C::*)()>(&C::Values))
          .NeverStored()
          .Property("VerticalAlign", &C::VerticalAlign, &C::SetVerticalAlign,
                    TCorvaneVerticalAlign::vaStretch)
          .Build();
  return info;
}

namespace {

// The counter is shared by all records and atomic, so records written on different threads still
// get different stamps. The first stamp is 1; 0 is never handed out.
std::uint64_t NextClassesStamp() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

} // namespace

TCorvaneCSS::TCorvaneCSS(TControl* AOwner) : FOwner(AOwner), FCSSClassesStamp(NextClassesStamp()) {}

void TCorvaneCSS::StoreCSSClasses(std::string Value) {
  // Must run before the move, since it reads the old string. Going from "btn" to "" sets the flag,
  // storing "" again keeps it, and storing any class clears it. A new record given "" stays
  // unflagged.
  FClassesEmptied = Value.empty() && (FClassesEmptied || !FCSSClasses.empty());
  FCSSClasses = std::move(Value);
  FCSSClassesStamp = NextClassesStamp();
}

// The badge belongs to the owner control; destroying the link only forgets it.
TCorvaneCSS::~TCorvaneCSS() = default;

TCorvaneCSS::TSeldomUsed::TSeldomUsed(TCorvaneCSS& Owner) : Values(Owner) {}
// Defined here, where TComponentLink is a complete type, as the unique_ptr member needs to delete
// it.
TCorvaneCSS::TSeldomUsed::~TSeldomUsed() = default;

TCorvaneCSS::TSeldomUsed& TCorvaneCSS::SeldomUsed() const {
  if (!FSeldom) {
    auto& self = const_cast<TCorvaneCSS&>(*this);
    // The part is stored before it is filled, so a call to Values() during the filling finds it
    // instead of building another.
    FSeldom = std::make_unique<TSeldomUsed>(self);
    self.UpdateValuesFromCSS();
  }
  return *FSeldom;
}

void TCorvaneCSS::DoChange() { FOnChange(this); }

const TCorvaneCSSValues& TCorvaneCSS::Values() const { return SeldomUsed().Values; }

TCorvaneCSSValues& TCorvaneCSS::Values() { return SeldomUsed().Values; }

// An equal value returns without notifying, unlike the class string setter. The class string is
// not touched.
void TCorvaneCSS::SetBeginNewRow(TCorvaneBreakpoint Value) {
  if (Value == FBeginNewRow) return;
  FBeginNewRow = Value;
  DoChange();
}

void TCorvaneCSS::SetVerticalAlign(TCorvaneVerticalAlign Value) {
  if (Value == FVerticalAlign) return;
  FVerticalAlign = Value;
  DoChange();
}

void TCorvaneCSS::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TCorvaneCSS*>(&Source);
  if (other == nullptr) return TPersistent::Assign(Source);
  // The values as they stood before, so that copying them over notifies as it always has.
  TCorvaneCSSValues& values = Values();
  FBeginNewRow = other->FBeginNewRow;
  // Stores directly instead of calling SetCSSClasses, which would validate the string again and
  // notify halfway through the copy.
  StoreCSSClasses(other->FCSSClasses);
  FVerticalAlign = other->FVerticalAlign;
  StoreDesignModeBreakpoint(other->DesignModeBreakpoint());
  // Has to follow the string copy, because the rewrite it causes replaces the layout classes
  // within the string just stored. Reading the source's Values may build them there first.
  values.Assign(other->Values());
  DoChange();
}

// The null test comes first because a free-standing record has no owner to ask.
bool TCorvaneCSS::OwnerIsDesigning() const { return FOwner != nullptr && FOwner->IsDesigning(); }

} // namespace corvane
