/*
 * Builds the guide's Markdown tables from the library's own data. VocabularyRows puts rows
 * generated from the breakpoint table before the handwritten family rows, and VocabularyTable
 * turns each of them into a table line. EventsTable walks the class registry and has EventList
 * collect the event properties of each class, whose handler types HandlerArguments translates
 * through a fixed map. The events table shows only classes registered by the time it is built, so
 * registration has to come first.
 */
#include "GuideTables.h"

#include <corvane/types/BreakpointBounds.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Input.h>
#include <corvane/layout/Layout.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/types/CSSVocabulary.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <typeindex>

namespace corvane::guide {

namespace {

// True when Name begins with at least one prefix; an empty list gives false. A bare prefix such as
// "m-" matches too, so callers use this to sort known class names, not to validate them.
bool StartsWithAny(std::string_view Name, std::initializer_list<std::string_view> Prefixes) {
  return std::any_of(Prefixes.begin(), Prefixes.end(), [&](std::string_view p) { return Name.starts_with(p); });
}
bool IsOneOf(std::string_view Name, std::initializer_list<std::string_view> Names) {
  return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// The rows besides the column classes of each breakpoint, which come from the breakpoint
// table. Each row says which known classes it covers, so that a class added to the
// vocabulary without a row here fails the guide's test.
std::vector<TVocabularyRow> FamilyRows() {
  // The text of a row and its predicate are independent, so a change to one usually needs a change
  // to the other. Predicates are kept from claiming each other's classes: the `btn-N` style row
  // excludes outlines and sizes, so "btn-sm" falls to the size row alone. The automatic margin row
  // tests for a length of 7, which fits "mx-auto" but neither "col-auto" with 8 characters nor
  // "h-auto" with 6.
  return {
      {"`col`, `col-auto`", "an automatic span: the columns the row has left, shared", "all", "col",
       [](std::string_view n) { return n == "col" || n == "col-auto"; }},
      {"`col-N` (any N)", "spans N of the container's columns (12 unless GridColumns says otherwise)", "all", "col-6",
       [](std::string_view n) { return n.starts_with("col-") && TryParseCSSInteger(n.substr(4)).has_value(); }},
      {"`m-N`, `mt-N`, `mb-N`, `ml-N`, `mr-N`, `mx-N`, `my-N` (N 0 to 5)",
       "margin of N spacing units (SpacingUnit, 4 by default) on all sides, the top, bottom, left, right, both "
       "sides, top and bottom; later classes win side by side",
       "all", "m-1 mt-0",
       [](std::string_view n) {
         // "mt-auto" also begins with "mt-", but belongs to the row for automatic margins, so
         // names ending in "auto" are turned away here; "mt-3" stays.
         return StartsWithAny(n, {"m-", "mt-", "mb-", "ml-", "mr-", "mx-", "my-"}) && !n.ends_with("auto");
       }},
      {"`p-N`, `pt-N`, `pb-N`, `pl-N`, `pr-N`, `px-N`, `py-N` (N 0 to 5)",
       "padding of N spacing units; a grid child keeps only its top and bottom padding", "all", "p-2",
       [](std::string_view n) { return StartsWithAny(n, {"p-", "pt-", "pb-", "pl-", "pr-", "px-", "py-"}); }},
      {"`mx-auto`, `ml-auto`, `mr-auto`, `mt-auto`, `mb-auto`, `my-auto`",
       "automatic margins: centres (mx, my) or pushes the control to a side of its cell; `mx-auto` without a "
       "column class centres it in the container",
       "all", "col-4 mx-auto", [](std::string_view n) { return n.ends_with("-auto") && n.size() == 7; }},
      {"`pull-left`, `pull-right`", "places the control at the left of its row or the right of the container (one of the two)",
       "all", "col-3 pull-right", [](std::string_view n) { return n == "pull-left" || n == "pull-right"; }},
      {"`justify-content-center`, `justify-content-start`, `-end`, `-between`, `-around`, `-evenly`",
       "`justify-content-center` centres like `mx-auto`; the others are carried but do nothing", "all",
       "justify-content-center", [](std::string_view n) { return n.starts_with("justify-content-"); }},
      {"`align-items-center`, `align-items-start`, `-end`, `-stretch`",
       "`align-items-center` centres vertically like `my-auto`; the others are carried but do nothing", "all",
       "align-items-center", [](std::string_view n) { return n.starts_with("align-items-"); }},
      {"`align-top`, `align-middle`, `align-bottom`, `align-baseline`",
       "the control's vertical place in a taller row (baseline is carried but does nothing)", "all", "align-middle",
       [](std::string_view n) { return IsOneOf(n, {"align-top", "align-middle", "align-bottom", "align-baseline"}); }},
      {"`h-N`, `h-Npx`, `h-auto`, `vh-N`",
       "height: N percent of the container's, N pixels, the control's own, N percent of the form's", "all", "h-50px",
       [](std::string_view n) { return n == "h-auto" || n.starts_with("h-") || n.starts_with("vh-"); }},
      {"`min-w-N`, `min-w-Npx`, `max-w-N`, `max-w-Npx`, `mw-100`",
       "width limits: N percent of the container or N pixels; `mw-100` at most the container's width", "all",
       "col-6 min-w-200px", [](std::string_view n) { return StartsWithAny(n, {"min-w-", "max-w-", "mw-"}); }},
      {"`w-100`, `w-N`, `w-Npx`, `w-`", "`w-100` starts a new row; the others are carried but do nothing", "all",
       "col-6 w-100", [](std::string_view n) { return n.starts_with("w-"); }},
      {"`d-block`, `d-flex`, `d-none`, `d-inline`, `d-inline-block`, `d-inline-flex`",
       "`d-block` starts a new row; the others are carried but do nothing (`d-none` does not hide)", "all",
       "d-block", [](std::string_view n) { return n.starts_with("d-"); }},
      {"`text-left`, `text-center`, `text-right`, `text-wrap`, `text-nowrap`",
       "`text-wrap` and `text-nowrap` make a label wrap or keep to one line; the alignments are carried", "all",
       "text-wrap", [](std::string_view n) { return n.starts_with("text-"); }},
      {"`btn`, `btn-primary`, `-secondary`, `-success`, `-danger`, `-warning`, `-info`, `-light`, `-dark`, `-link`",
       "an advanced button's style and colours", "all", "btn btn-primary",
       [](std::string_view n) { return n == "btn" || (n.starts_with("btn-") && !n.starts_with("btn-outline-") &&
                                                     !IsOneOf(n, {"btn-lg", "btn-sm", "btn-block"})); }},
      {"`btn-outline-primary` ... `btn-outline-dark`", "the same colours as an outline", "all", "btn btn-outline-danger",
       [](std::string_view n) { return n.starts_with("btn-outline-"); }},
      {"`btn-lg`, `btn-sm`, `btn-block`", "a larger or smaller button; `btn-block` is carried but does nothing",
       "all", "btn btn-sm", [](std::string_view n) { return IsOneOf(n, {"btn-lg", "btn-sm", "btn-block"}); }},
  };
}

// Rank is an index into CBreakpointBounds and must be below its size. The last entry has no wider
// breakpoint after it, so its text leaves out "and wider".
std::string BreakpointRange(std::size_t Rank) {
  const auto& bounds = CBreakpointBounds;
  if (Rank + 1 == bounds.size()) return fmt::format("{} (from {} px)", bounds[Rank].Name, bounds[Rank].LowerBound);
  return fmt::format("{} and wider (from {} px)", bounds[Rank].Name, bounds[Rank].LowerBound);
}

// The column classes of every breakpoint that has them.
std::vector<TVocabularyRow> BreakpointRows() {
  // Rows follow the order of the breakpoint table, so a breakpoint added there gets its row
  // without a change here.
  std::vector<TVocabularyRow> rows;
  for (std::size_t rank = 0; rank < CBreakpointBounds.size(); ++rank) {
    const std::string prefix = fmt::format("col-{}-", CBreakpointBounds[rank].Name);
    // One sample class is enough to ask the vocabulary whether this breakpoint has column classes
    // at all.
    if (!IsValidCSSClass(prefix + "1")) continue; // no column classes for this breakpoint
    // For a breakpoint named md the prefix is "col-md-", the first cell reads `col-md-N` (N 1 to
    // 12) and the example is "col-12 col-md-6". The predicate captures the prefix by value because
    // the row outlives this pass of the loop.
    rows.push_back({fmt::format("`{}N` (N 1 to 12)", prefix),
                    "spans N columns from this breakpoint up, until a wider breakpoint's class says otherwise",
                    BreakpointRange(rank), fmt::format("col-12 {}6", prefix),
                    [prefix](std::string_view n) { return n.starts_with(prefix); }});
  }
  return rows;
}

// A bare pipe would end the cell, even between backticks, so "a|b" becomes "a\|b".
std::string EscapeCell(std::string_view Text) {
  std::string out;
  for (char c : Text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

// Names of the handler types, with the arguments a handler takes.
const std::map<std::type_index, std::string_view>& HandlerTypeNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The keys are type_index because type_info itself can be neither copied nor ordered by a
  // map. A handler type missing here still appears in the events table, but without arguments.
  static const std::map<std::type_index, std::string_view> names = {
      {typeid(TNotifyEvent), "(Sender)"},
      {typeid(TMouseEvent), "(Sender, Button, Shift, X, Y)"},
      {typeid(TMouseMoveEvent), "(Sender, Shift, X, Y)"},
      {typeid(TMouseWheelEvent), "(Sender, Shift, WheelDelta, Handled&)"},
      {typeid(TTapEvent), "(Sender, Point)"},
      {typeid(TKeyEvent), "(Sender, Key&, KeyChar&, Shift)"},
      {typeid(TOnPaintEvent), "(Sender, Canvas, Rect)"},
      {typeid(TCloseQueryEvent), "(Sender, CanClose&)"},
      {typeid(TLinkClickEvent), "(Sender, Href)"},
      {typeid(TAutoHeightEvent), "(Sender, ContentHeight)"},
  };
  return names;
}

} // namespace

std::vector<TVocabularyRow> VocabularyRows() {
  std::vector<TVocabularyRow> rows = BreakpointRows();
  // The loop keeps the temporary vector alive until it ends, so its rows can be moved out instead
  // of copied.
  for (TVocabularyRow& row : FamilyRows()) rows.push_back(std::move(row));
  return rows;
}

std::string VocabularyTable() {
  std::string table = "| classes | what they do | breakpoints | example |\n|---|---|---|---|\n";
  // Only the first two cells are escaped. Breakpoints and Example go in as they are and must not
  // contain a pipe.
  for (const TVocabularyRow& row : VocabularyRows())
    table += fmt::format("| {} | {} | {} | `{}` |\n", EscapeCell(row.Classes), EscapeCell(row.WhatItDoes),
                         row.Breakpoints, row.Example);
  return table;
}

std::string HandlerArguments(const std::type_info& HandlerType) {
  const auto found = HandlerTypeNames().find(std::type_index(HandlerType));
  return found == HandlerTypeNames().end() ? std::string() : std::string(found->second);
}

namespace {
// Lists the event properties of Class, separated by commas. Those that Leaving also has are
// skipped by name, so an event published again under the same name is not repeated; with a null
// Leaving nothing is skipped.
std::string EventList(const TClassInfo& Class, const TClassInfo* Leaving) {
  std::string events;
  for (const TPropertyInfo* p : Class.Properties()) {
    if (p->Kind != TPropertyKind::Event) continue;
    if (Leaving != nullptr && Leaving->FindProperty(p->Name) != nullptr) continue;
    if (!events.empty()) events += ", ";
    // HandlerType is dereferenced without a test, so it must be set for every property of kind
    // Event. The check of Kind above keeps other properties away from this line.
    events += fmt::format("`{}` {}", p->Name, HandlerArguments(*p->HandlerType));
  }
  return events;
}
} // namespace

std::string EventsTable() {
  const TClassInfo& control = TControl::StaticClassInfo();
  std::string table = "| class | events a form file binds (handler arguments) |\n|---|---|\n";
  // The shared events get one row of their own, so the rows below can refer to it instead of
  // repeating them.
  table += fmt::format("| every control | {} |\n", EventList(control, nullptr));
  for (const TClassInfo* cls : ClassRegistry().Classes()) {
    const bool isControl = cls->InheritsFrom(control);
    std::string events = EventList(*cls, isControl ? &control : nullptr);
    // A control without further events still gets a row, which says it has the shared ones. For
    // other classes the text stays empty and the row is dropped below.
    if (isControl) events = events.empty() ? "those of every control" : "those of every control, and " + events;
    if (!events.empty()) table += fmt::format("| `{}` | {} |\n", cls->Name(), events);
  }
  return table;
}

} // namespace corvane::guide
