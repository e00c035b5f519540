/*
 * Sorts a control into one TChildKind by trying tests from the most specific to the loosest:
 * registered class names, then casts to the family classes, then framework classes and words in
 * the class name. AdmitChildKind stores the answer in the control's layout data, and KindOf reads
 * it back, working it out afresh when none is stored.
 */
#include <corvane/layout/ChildKinds.h>

#include <corvane/controls/AdvancedImage.h>
#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Label.h>

#include <optional>
#include <string_view>
#include <utility>

namespace corvane {

namespace {

// Classes of the wider family, which include the layout rather than the other way round:
// they are known by their registered names, a derived class counting as its base.
constexpr std::pair<std::string_view, TChildKind> CKindsByRegisteredName[] = {
    {"TGrabHandle", TChildKind::GrabHandle},
    {"TCorvaneAdvancedButton", TChildKind::AdvancedButton},
    {"TCorvaneAdvancedHTMLLabel", TChildKind::RichTextLabel},
    {"TCorvaneAdvancedPanel", TChildKind::AdvancedPanel},
    {"TCorvaneProgressCircle", TChildKind::ProgressCircle},
    {"TCorvaneSwitch", TChildKind::ToggleControl},
    {"TCorvaneCheckBox", TChildKind::ToggleControl},
    {"TCorvaneRadioButton", TChildKind::ToggleControl},
    {"TCorvaneProgressBar", TChildKind::ProgressBar},
    {"TCorvaneGrid", TChildKind::DataGrid},
};

// The word in a class name that gives an unknown control its kind, first match winning.
constexpr std::pair<std::string_view, TChildKind> CKindsByNameWord[] = {
    {"Label", TChildKind::NamedLabel},
    {"Edit", TChildKind::NamedEdit},
    {"ComboBox", TChildKind::NamedEdit},
    {"Button", TChildKind::NamedButton},
};

std::optional<TChildKind> FamilyKind(const TControl& Control) {
  if (ClassCast<TCorvaneLabel>(&Control) != nullptr) return TChildKind::FamilyLabel;
  if (ClassCast<TCorvaneButton>(&Control) != nullptr) return TChildKind::FamilyButton;
  if (ClassCast<TCorvaneEdit>(&Control) != nullptr) return TChildKind::FamilyEdit;
  if (ClassCast<TCorvaneMemo>(&Control) != nullptr) return TChildKind::FamilyMemo;
  if (ClassCast<TCorvaneRectangle>(&Control) != nullptr) return TChildKind::FamilyRectangle;
  if (ClassCast<TCorvanePanel>(&Control) != nullptr) return TChildKind::FamilyPanel;
  if (ClassCast<TCorvaneAdvancedImage>(&Control) != nullptr) return TChildKind::AdvancedImage;
  return std::nullopt;
}

std::optional<TChildKind> KindByRegisteredName(const TControl& Control) {
  // InheritsFrom also matches derived classes, so the first row that fits wins; a base class
  // placed above its own descendant would hide it.
  for (const auto& [name, kind] : CKindsByRegisteredName)
    if (Control.ClassInfo().InheritsFrom(name)) return kind;
  return std::nullopt;
}

TChildKind KindOfOtherControl(const TControl& Control) {
  // Compares class records for identity, so a class derived from TEdit fails here and goes on to
  // the name words, while the TLabel cast below accepts derived classes.
  if (&Control.ClassInfo() == &TEdit::StaticClassInfo()) return TChildKind::FrameworkEdit;
  if (ClassCast<TLabel>(&Control) != nullptr) return TChildKind::FrameworkLabel;
  // Row order settles names holding two words: one containing both "Label" and "Button" becomes
  // NamedLabel.
  for (const auto& [word, kind] : CKindsByNameWord)
    if (Contains(Control.ClassName(), word)) return kind;
  return TChildKind::OtherControl;
}

} // namespace

TChildKind DecideChildKind(const TControl& Control) {
  // Registered names go first, so a listed class that also derived from a family class would keep
  // its own kind.
  if (const auto kind = KindByRegisteredName(Control)) return *kind;
  if (const auto kind = FamilyKind(Control)) return *kind;
  return KindOfOtherControl(Control);
}

TChildKind AdmitChildKind(TControl& Control) {
  TCorvaneControlData& data = Control.EnsureData<TCorvaneControlData>();
  // A kind already stored is not decided again, so repeated admissions give the same answer.
  if (!data.Kind) data.Kind = DecideChildKind(Control);
  return *data.Kind;
}

TChildKind KindOf(const TControl& Control) {
  // Uses FindData, not EnsureData, so asking about a const control never creates layout data for
  // it.
  if (const auto* data = Control.FindData<TCorvaneControlData>(); data != nullptr && data->Kind) return *data->Kind;
  return DecideChildKind(Control);
}

} // namespace corvane
