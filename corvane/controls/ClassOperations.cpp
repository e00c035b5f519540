/*
 * Reads and edits the CSS classes attached to a control. The operations on a control start at
 * FindControlCSS, which settles on one record, and do nothing or return an empty result when it
 * gives null. Class text is split into a list for testing and removing, then joined again. Adding,
 * removing and clearing hand a complete new text to ParseCSSString, while the column helpers and
 * OptimizeForRowSharing store theirs through SetCSSClasses.
 */
#include <corvane/controls/ClassOperations.h>

#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CSSVocabulary.h>
#include <corvane/types/CorvaneCSS.h>

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <memory>

namespace corvane {

// Prefers the published record, then one kept in the control's data, and otherwise creates one.
// Even a mere query such as HasCSSClass can therefore attach a new record. Null comes back only
// for a null control or one being destroyed.
TCorvaneCSS* FindControlCSS(TControl* Control) {
  if (Control == nullptr || Control->IsDestroying()) return nullptr;
  TCorvaneCSS* published = nullptr;
  try {
    published = PublishedCSSOf(*Control);
  } catch (const std::exception&) {
    // A failing lookup counts as "not found".
  }
  if (published != nullptr) return published;
  if (TCorvaneCSS* kept = Control->FindData<TCorvaneCSS>()) return kept;
  auto created = std::make_unique<TCorvaneCSS>(Control);
  // Taken before the move, which leaves created empty.
  TCorvaneCSS* result = created.get();
  Control->SetData(std::move(created));
  return result;
}

TClassList SplitClasses(std::string_view Classes) {
  TClassList classes;
  // Each token is copied into a string, so the list does not depend on the text it came from.
  ForEachCSSToken(Classes, [&classes](std::string_view token) { classes.emplace_back(token); });
  return classes;
}

std::string JoinClasses(const TClassList& Classes) {
  std::string joined;
  for (const std::string& c : Classes) {
    if (!joined.empty()) joined += ' ';
    joined += c;
  }
  return joined;
}

bool ContainsClass(const TClassList& Classes, const std::string& ClassName) {
  return std::any_of(Classes.begin(), Classes.end(), [&](const std::string& c) { return SameTextAscii(c, ClassName); });
}

// Removes every match, so a class listed twice is gone after one call.
void RemoveClass(TClassList& Classes, const std::string& ClassName) {
  std::erase_if(Classes, [&](const std::string& c) { return SameTextAscii(c, ClassName); });
}

// When a match exists, its spelling and place in the list are kept.
void AddClass(TClassList& Classes, const std::string& ClassName) {
  if (!ContainsClass(Classes, ClassName)) Classes.push_back(ClassName);
}

namespace {

TClassList Classes(const TCorvaneCSS& Record) { return SplitClasses(Record.CSSClasses()); }

// Pairs each size with the prefix at the same position: {12, 6} gives "col-12 col-sm-6". The
// result replaces the whole class text, not just earlier column classes. At most five sizes may be
// passed, as the index into Prefixes is not checked.
void SetColumns(TControl* Control, std::initializer_list<int> Sizes) {
  TCorvaneCSS* record = FindControlCSS(Control);
  if (record == nullptr) return;
  static constexpr const char* Prefixes[] = {"col-", "col-sm-", "col-md-", "col-lg-", "col-xl-"};
  std::string classes;
  int index = 0;
  for (int size : Sizes) {
    if (!classes.empty()) classes += ' ';
    classes += fmt::format("{}{}", Prefixes[index++], size);
  }
  record->SetCSSClasses(classes);
}

// The search resumes behind the inserted text, so a To that contains From cannot loop. From must
// not be empty.
void ReplaceAll(std::string& Text, std::string_view From, std::string_view To) {
  for (std::size_t at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
    Text.replace(at, From.size(), To);
}

} // namespace

std::string GetComputedCSS(TControl* Control) {
  const TCorvaneCSS* record = FindControlCSS(Control);
  return record == nullptr ? std::string() : record->GetEffectiveCSS();
}

bool HasCSSClass(TControl* Control, const std::string& ClassName) {
  const TCorvaneCSS* record = FindControlCSS(Control);
  return record != nullptr && ContainsClass(Classes(*record), ClassName);
}

void AddCSSClass(TControl* Control, const std::string& ClassName) {
  TCorvaneCSS* record = FindControlCSS(Control);
  // A class already present leaves the record untouched, without a new parse.
  if (record == nullptr || ContainsClass(Classes(*record), ClassName)) return;
  const std::string trimmed = record->GetEffectiveCSS();
  record->ParseCSSString(trimmed.empty() ? ClassName : trimmed + " " + ClassName);
}

void RemoveCSSClass(TControl* Control, const std::string& ClassName) {
  TCorvaneCSS* record = FindControlCSS(Control);
  if (record == nullptr) return;
  TClassList classes = Classes(*record);
  RemoveClass(classes, ClassName);
  // Parsed again even if the class was not in the list.
  record->ParseCSSString(JoinClasses(classes));
}

void ToggleCSSClass(TControl* Control, const std::string& ClassName) {
  // With no record the test is false and AddCSSClass then does nothing, so a null control is
  // accepted here.
  if (HasCSSClass(Control, ClassName))
    RemoveCSSClass(Control, ClassName);
  else
    AddCSSClass(Control, ClassName);
}

void ClearCSSClasses(TControl* Control) {
  if (TCorvaneCSS* record = FindControlCSS(Control)) record->ParseCSSString("");
}

// The overloads differ only in how many widths they name; a width left out gets no class at all.
void SetColumn(TControl* Control, int Size) { SetColumns(Control, {Size}); }
void SetColumn(TControl* Control, int Size, int SmallSize) { SetColumns(Control, {Size, SmallSize}); }
void SetColumn(TControl* Control, int Size, int SmallSize, int MediumSize) {
  SetColumns(Control, {Size, SmallSize, MediumSize});
}
void SetColumn(TControl* Control, int Size, int SmallSize, int MediumSize, int LargeSize) {
  SetColumns(Control, {Size, SmallSize, MediumSize, LargeSize});
}
void SetColumn(TControl* Control, int Size, int SmallSize, int MediumSize, int LargeSize, int XLargeSize) {
  SetColumns(Control, {Size, SmallSize, MediumSize, LargeSize, XLargeSize});
}

void StartNewRow(TControl* Control, bool Value) {
  StartNewRow(Control, Value ? TCorvaneBreakpoint::bpAlways : TCorvaneBreakpoint::bpNever);
}

void StartNewRow(TControl* Control, TCorvaneBreakpoint Breakpoint) {
  if (TCorvaneCSS* record = FindControlCSS(Control)) record->SetBeginNewRow(Breakpoint);
}

void OptimizeForRowSharing(TControl* Control) {
  TCorvaneCSS* record = FindControlCSS(Control);
  if (record == nullptr) return;
  // Works on a copy and stores it once, so the record never holds a half-replaced text. "col-sm-12
  // col-md-4" becomes "col-sm-6 col-md-4".
  std::string classes = record->CSSClasses();
  ReplaceAll(classes, "col-xs-12", "col-xs-6");
  ReplaceAll(classes, "col-sm-12", "col-sm-6");
  record->SetCSSClasses(classes);
}

} // namespace corvane
