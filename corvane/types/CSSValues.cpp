/*
 * Keeps the parsed form of a style-class record's string in plain fields and ties edits of them
 * back to that string. A setter whose field stands alone hands it to the owning record's
 * EditValue; the setters that touch two fields, and the Assign methods, write the fields
 * themselves and then have the owner run UpdateCSSFromValues. In the other direction the record's
 * parser resets the fields and fills them in directly, and for that reason ResetFields does not
 * call the owner. The class descriptions list the fields as named properties, with defaults equal
 * to what ResetFields writes.
 */
#include <corvane/types/CSSValues.h>

#include <corvane/platform/Properties.h>
#include <corvane/types/CorvaneCSS.h>

namespace corvane {

// ---- Columns ----

const TClassInfo& TCorvaneCSSColumns::StaticClassInfo() {
  using C = TCorvaneCSSColumns;
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneCSSColumns", &TPersistent::StaticClassInfo())
          .Property("ColAuto", &C::ColAuto, &C::SetColAuto, false)
          .Property("ColAll", &C::ColAll, &C::SetColAll, std::int32_t{12})
          .Property("ColXS", &C::ColXS, &C::SetColXS, std::int32_t{0})
          .Property("ColSM", &C::ColSM, &C::SetColSM, std::int32_t{0})
          .Property("ColMD", &C::ColMD, &C::SetColMD, std::int32_t{0})
          .Property("ColLG", &C::ColLG, &C::SetColLG, std::int32_t{0})
          .Property("ColXL", &C::ColXL, &C::SetColXL, std::int32_t{0})
          .Build();
  return info;
}

// A span other than -1 ends auto: from auto on and -1, setting 6 gives auto off and 6. Setting -1
// itself leaves FColAuto as it is; AddValueClasses writes "col-auto" for -1 whether the flag is on
// or off.
void TCorvaneCSSColumns::SetColAll(std::int32_t Value) {
  if (Value == FColAll) return;
  FColAll = Value;
  if (Value != -1 && FColAuto) FColAuto = false;
  FOwner.UpdateCSSFromValues();
}

void TCorvaneCSSColumns::SetColAuto(bool Value) {
  if (Value == FColAuto) return;
  FColAuto = Value;
  // Switching auto on overwrites the span, so switching it off cannot bring the old one back: 6
  // becomes -1 and then 12.
  if (Value)
    FColAll = -1;
  else if (FColAll == -1)
    FColAll = 12;
  FOwner.UpdateCSSFromValues();
}

// Independent of the other fields; 0 means no class for that breakpoint.
void TCorvaneCSSColumns::SetColXS(std::int32_t Value) { FOwner.EditValue(FColXS, Value); }
void TCorvaneCSSColumns::SetColSM(std::int32_t Value) { FOwner.EditValue(FColSM, Value); }
void TCorvaneCSSColumns::SetColMD(std::int32_t Value) { FOwner.EditValue(FColMD, Value); }
void TCorvaneCSSColumns::SetColLG(std::int32_t Value) { FOwner.EditValue(FColLG, Value); }
void TCorvaneCSSColumns::SetColXL(std::int32_t Value) { FOwner.EditValue(FColXL, Value); }

void TCorvaneCSSColumns::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TCorvaneCSSColumns*>(&Source);
  if (other == nullptr) return TPersistent::Assign(Source);
  // Copied past the setters, so that the pair of FColAll and FColAuto arrives as it stood and the
  // string is rewritten once, after the last field.
  FColAll = other->FColAll;
  FColAuto = other->FColAuto;
  FColXS = other->FColXS;
  FColSM = other->FColSM;
  FColMD = other->FColMD;
  FColLG = other->FColLG;
  FColXL = other->FColXL;
  FOwner.UpdateCSSFromValues();
}

// Writes the fields only. The parser calls this before it reads the string, and a rewrite at this
// point would replace the classes still to be read.
void TCorvaneCSSColumns::ResetFields() {
  FColAll = 12;
  FColAuto = false;
  FColXS = FColSM = FColMD = FColLG = FColXL = 0;
}

// ---- Margins and padding ----

const TClassInfo& TCorvaneCSSSpacing::StaticClassInfo() {
  using C = TCorvaneCSSSpacing;
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneCSSSpacing", &TPersistent::StaticClassInfo())
          .Property("All", &C::All, &C::SetAll, std::int32_t{0})
          .Property("Left", &C::Left, &C::SetLeft, std::int32_t{0})
          .Property("Right", &C::Right, &C::SetRight, std::int32_t{0})
          .Property("Top", &C::Top, &C::SetTop, std::int32_t{0})
          .Property("Bottom", &C::Bottom, &C::SetBottom, std::int32_t{0})
          .Build();
  return info;
}

void TCorvaneCSSSpacing::SetAll(std::int32_t Value) { FOwner.EditValue(FAll, Value); }
void TCorvaneCSSSpacing::SetLeft(std::int32_t Value) { FOwner.EditValue(FLeft, Value); }
void TCorvaneCSSSpacing::SetRight(std::int32_t Value) { FOwner.EditValue(FRight, Value); }
void TCorvaneCSSSpacing::SetTop(std::int32_t Value) { FOwner.EditValue(FTop, Value); }
void TCorvaneCSSSpacing::SetBottom(std::int32_t Value) { FOwner.EditValue(FBottom, Value); }

// Shared by the Assign of margins and of padding. FOwner is not copied, so the rewrite goes to the
// record that holds the target.
void TCorvaneCSSSpacing::CopySteps(const TCorvaneCSSSpacing& Source) {
  FAll = Source.FAll;
  FLeft = Source.FLeft;
  FRight = Source.FRight;
  FTop = Source.FTop;
  FBottom = Source.FBottom;
  FOwner.UpdateCSSFromValues();
}

void TCorvaneCSSSpacing::ResetFields() { FAll = FLeft = FRight = FTop = FBottom = 0; }

const TClassInfo& TCorvaneCSSMargins::StaticClassInfo() {
  // Adds no properties of its own; the five steps come with the parent class description.
  static const TClassInfo info =
      TClassInfoBuilder<TCorvaneCSSMargins>("TCorvaneCSSMargins", &TCorvaneCSSSpacing::StaticClassInfo())
          .Build();
  return info;
}

void TCorvaneCSSMargins::Assign(const TPersistent& Source) {
  // The cast asks for margins, not for the common spacing class, so padding assigned to margins is
  // left to TPersistent::Assign.
  if (const auto* other = dynamic_cast<const TCorvaneCSSMargins*>(&Source)) return CopySteps(*other);
  TPersistent::Assign(Source);
}

const TClassInfo& TCorvaneCSSPadding::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCorvaneCSSPadding>("TCorvaneCSSPadding", &TCorvaneCSSSpacing::StaticClassInfo())
          .Build();
  return info;
}

void TCorvaneCSSPadding::Assign(const TPersistent& Source) {
  if (const auto* other = dynamic_cast<const TCorvaneCSSPadding*>(&Source)) return CopySteps(*other);
  TPersistent::Assign(Source);
}

// ---- Values ----

const TClassInfo& TCorvaneCSSValues::StaticClassInfo() {
  using C = TCorvaneCSSValues;
  // The sub-objects are edited in place but never streamed.
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneCSSValues", &TPersistent::StaticClassInfo())
          .SubObject("Columns", static_cast<TCorvaneCSSColumns& (C::*)()>(&C::Columns))
          .NeverStored()
          .SubObject("Margins", static_cast<TCorvaneCSSMargins& (C::*)()>(&C::Margins))
          .NeverStored()
          .SubObject("Padding", static_cast<TCorvaneCSSPadding& (C::*)()>(&C::Padding))
          .NeverStored()
          .Property("HAlign", &C::HAlign, &C::SetHAlign, TCorvaneCSSHAlign::haNone)
          .Property("VAlign", &C::VAlign, &C::SetVAlign, TCorvaneCSSVAlign::vaAlignNone)
          .Property("HeightMode", &C::HeightMode, &C::SetHeightMode, TCorvaneCSSHeightMode::hmDefault)
          .Property("HeightValue", &C::HeightValue, &C::SetHeightValue, std::int32_t{0})
          .Property("MinWidth", &C::MinWidth, &C::SetMinWidth, std::int32_t{0})
          .Property("MaxWidth", &C::MaxWidth, &C::SetMaxWidth, std::int32_t{0})
          .Build();
  return info;
}

void TCorvaneCSSValues::SetHAlign(TCorvaneCSSHAlign Value) { FOwner.EditValue(FHAlign, Value); }
void TCorvaneCSSValues::SetVAlign(TCorvaneCSSVAlign Value) { FOwner.EditValue(FVAlign, Value); }
// Mode and value are separate edits; the height class appears once the mode is not hmDefault and
// the value is above 0.
void TCorvaneCSSValues::SetHeightMode(TCorvaneCSSHeightMode Value) { FOwner.EditValue(FHeightMode, Value); }
void TCorvaneCSSValues::SetHeightValue(std::int32_t Value) { FOwner.EditValue(FHeightValue, Value); }
void TCorvaneCSSValues::SetMinWidth(std::int32_t Value) { FOwner.EditValue(FMinWidth, Value); }
void TCorvaneCSSValues::SetMaxWidth(std::int32_t Value) { FOwner.EditValue(FMaxWidth, Value); }

void TCorvaneCSSValues::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TCorvaneCSSValues*>(&Source);
  if (other == nullptr) return TPersistent::Assign(Source);
  // Each of these three has the string rewritten on its own, while the plain fields below still
  // hold their old values; the call at the end brings those in.
  FColumns.Assign(other->FColumns);
  FMargins.Assign(other->FMargins);
  FPadding.Assign(other->FPadding);
  FHAlign = other->FHAlign;
  FVAlign = other->FVAlign;
  FHeightMode = other->FHeightMode;
  FHeightValue = other->FHeightValue;
  FMinWidth = other->FMinWidth;
  FMaxWidth = other->FMaxWidth;
  FOwner.UpdateCSSFromValues();
}

void TCorvaneCSSValues::ResetFields() {
  FColumns.ResetFields();
  FMargins.ResetFields();
  FPadding.ResetFields();
  FHAlign = TCorvaneCSSHAlign::haNone;
  FVAlign = TCorvaneCSSVAlign::vaAlignNone;
  FHeightMode = TCorvaneCSSHeightMode::hmDefault;
  FHeightValue = FMinWidth = FMaxWidth = 0;
}

} // namespace corvane
