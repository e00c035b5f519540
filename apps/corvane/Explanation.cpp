// Sections: breakpoint, column class, row, height, spacing.

#include "Explanation.h"

#include "DumpFormat.h"
#include "LayoutFacts.h"

#include <corvane/layout/ControlData.h>
#include <corvane/layout/GridPlacement.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/BreakpointBounds.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/CSSVocabulary.h>

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace corvane::host {

namespace {

std::string ClassesOf(const TControl& Control) {
  const TCorvaneCSS* record = FindExistingControlCSS(&Control);
  // A missing record gives an empty string, so the sections can search for classes without a check
  // of their own. ExplainControl tells the two cases apart when it prints the class line.
  return record == nullptr ? std::string() : record->GetEffectiveCSS();
}

std::vector<std::string> TokensOf(std::string_view Classes) {
  std::vector<std::string> tokens;
  // Copies each token, so the result does not depend on the lifetime of Classes.
  ForEachCSSToken(Classes, [&](std::string_view token) { tokens.emplace_back(token); });
  return tokens;
}

int LowerBoundOf(std::string_view Breakpoint) {
  const int rank = BreakpointRank(Breakpoint);
  // -1 marks an unknown name, and JudgeColumnClass relies on that to recognise a breakpoint that
  // is not in the table.
  return rank < 0 ? -1 : static_cast<int>(CBreakpointBounds[static_cast<std::size_t>(rank)].LowerBound);
}
std::string Px(float Value) { return fmt::format("{} px", RoundForDump(Value)); }

// ---- Breakpoint ----

void ExplainBreakpoint(std::vector<std::string>& Out, const TCorvaneLayout& Container) {
  const std::string name = Container.GetCurrentBreakpoint();
  std::string range = fmt::format("from {} px", LowerBoundOf(name));
  // The highest breakpoint has no successor and keeps the open range "from N px". For the others
  // the end is one below the next lower bound: if the next began at 600, the range would end at
  // 599.
  if (const int rank = BreakpointRank(name); rank >= 0 && rank + 1 < static_cast<int>(CBreakpointBounds.size()))
    range = fmt::format("from {} px up to {} px", LowerBoundOf(name),
                        CBreakpointBounds[static_cast<std::size_t>(rank) + 1].LowerBound - 1);
  Out.push_back(fmt::format("breakpoint: {}: {} is {} wide ({} is {})", name,
                            Container.Name().empty() ? "the container" : Container.Name(), Px(Container.Width()),
                            name, range));
}

// ---- Column class: the last column class that applies at the breakpoint wins ----

struct TColumnVerdict {
  // The token as spelled in the class string, so that the explanation quotes what the user wrote.
  std::string Token;
  int Span = 0;          // -1 for col-auto
  // Only verdicts with this set can win the column; for the rest Why is the reason printed.
  bool Applies = false;
  std::string Why;
};

// Judges one token on its own, without regard to later ones; ExplainColumn picks the winner. No
// result means that the token is not a column class this function can read, such as "m-2" or a
// bare "col".
std::optional<TColumnVerdict> JudgeColumnClass(const TCorvaneLayout& Container, const std::string& Token) {
  const std::string piece = LowerCaseAscii(Token);
  if (!piece.starts_with("col-")) return std::nullopt;
  const std::string_view rest = std::string_view(piece).substr(4);
  // The dash after the prefix tells the two forms apart: "col-6" leaves "6", while "col-md-6"
  // leaves "md-6", split into "md" and "6".
  const std::size_t dash = rest.find('-');
  TColumnVerdict verdict;
  verdict.Token = Token;
  if (dash == std::string_view::npos) {
    const auto n = TryParseCSSInteger(rest);
    if (rest != "auto" && !n) return std::nullopt;
    verdict.Span = rest == "auto" ? -1 : *n;
    // n is read only when rest is not "auto"; the return above guarantees that it then holds a
    // number.
    verdict.Applies = rest == "auto" || (*n >= 1 && *n <= Container.GridColumns());
    verdict.Why = verdict.Applies ? "applies at every breakpoint"
                                  : fmt::format("is outside 1 to {} and is ignored", Container.GridColumns());
    return verdict;
  }
  const std::string breakpoint(rest.substr(0, dash));
  const auto n = TryParseCSSInteger(rest.substr(dash + 1));
  if (!n) return std::nullopt;
  verdict.Span = *n;
  const int bound = LowerBoundOf(breakpoint);
  const int current = LowerBoundOf(Container.GetCurrentBreakpoint());
  // The range is tested before the breakpoint, so a class wrong in both ways is reported for its
  // number.
  if (*n < 1 || *n > Container.GridColumns()) {
    verdict.Why = fmt::format("is outside 1 to {} and is ignored", Container.GridColumns());
  } else if (bound < 0) {
    verdict.Why = "names no breakpoint the container knows";
  } else {
    // Column classes work upwards. With a container at a breakpoint starting at 992, a class whose
    // breakpoint starts at 768 applies and one starting at 1200 does not.
    verdict.Applies = bound <= current;
    verdict.Why = verdict.Applies ? fmt::format("applies from {} px ({}) up", bound, breakpoint)
                                  : fmt::format("does not apply: {} starts at {} px", breakpoint, bound);
  }
  return verdict;
}

void ExplainColumn(std::vector<std::string>& Out, const TCorvaneLayout& Container, const std::string& Classes) {
  // Filled completely before winner is set, because winner points into this vector and growth
  // would invalidate it.
  std::vector<TColumnVerdict> verdicts;
  for (const std::string& token : TokensOf(Classes))
    if (auto verdict = JudgeColumnClass(Container, token)) verdicts.push_back(std::move(*verdict));
  const TColumnVerdict* winner = nullptr;
  for (const TColumnVerdict& verdict : verdicts)
    if (verdict.Applies) winner = &verdict;
  // The span shown is the container's own answer. The verdicts only explain it, and the check at
  // the end compares the two.
  const int span = Container.GetColumnSpan(Classes);
  const std::string spanText = span < 0 ? "auto (from the control's width)" : fmt::format("{} of {}", span, Container.GridColumns());
  if (winner == nullptr)
    Out.push_back(fmt::format("column: span {}: no column class applies, so the control takes the whole row", spanText));
  else
    Out.push_back(fmt::format("column: span {} from \"{}\": the last column class that applies at {}", spanText,
                              winner->Token, Container.GetCurrentBreakpoint()));
  for (const TColumnVerdict& verdict : verdicts) {
    // Compares addresses and not tokens, so a second class with the same text is still listed.
    if (&verdict == winner) continue;
    const std::string why = verdict.Applies ? "applies, but a later column class overrides it" : verdict.Why;
    Out.push_back(fmt::format("  \"{}\" {}", verdict.Token, why));
  }
  const int expected = winner == nullptr ? 12 : winner->Span;
  // A disagreement between the container and this reconstruction is printed, so that the reader
  // does not take the reasons above as certain.
  if (expected != span)
    Out.push_back(fmt::format("  note: the container answers span {}, not {} as worked out here", span, expected));
}

// ---- Row: read from the placement the container's last pass made ----

std::string DisplayName(const TControl& Control) {
  return Control.Name().empty() ? std::string(Control.ClassName()) : Control.Name();
}

// Placement is that of Control, but the reason concerns whichever control opened the row, so the
// text names that one, or says "this control" when they are the same.
std::string RowBreakReason(const TCorvaneLayout& Container, const TControl& Control, const TGridPlacement& Placement) {
  const TControl* opener = Placement.OpenedBy;
  const std::string who = opener == &Control ? std::string("this control")
                          : opener != nullptr ? DisplayName(*opener)
                                              : std::string("the control that opens it");
  // Falls back to the explained control's own placement if the opener has none, and to 0 if no
  // opener is known.
  const int openerColumns = opener != nullptr ? Container.PlacementOf(*opener).value_or(Placement).Columns : 0;
  switch (Placement.Break) {
    case TRowBreak::FirstRow: return "it is the first row of the container";
    case TRowBreak::ColumnsUsedUp:
      // With 12 columns, 8 taken before and an opener that needs 6, this reads: the 12 columns
      // were used up, the row before had 8, and the opener needs 6.
      return fmt::format("the {} columns were used up: the row before had {}, and {} needs {}", Container.GridColumns(),
                         Placement.ColumnsTakenBefore, who, openerColumns);
    case TRowBreak::OwnRowClass:
      return fmt::format("{}: its classes contain \"w-100\" or \"d-block\", which start a row of their own", who);
    case TRowBreak::BeginNewRow: {
      const TCorvaneCSS* record = opener != nullptr ? FindExistingControlCSS(opener) : nullptr;
      const TCorvaneBreakpoint breakpoint = record != nullptr ? record->BeginNewRow() : TCorvaneBreakpoint::bpAlways;
      // Uses the enum value as an index, so the table of names must follow the order of the
      // enumerators.
      return fmt::format("{}: its BeginNewRow ({}) holds at {}", who,
                         TEnumNames<TCorvaneBreakpoint>::Values[static_cast<int>(breakpoint)],
                         Container.GetCurrentBreakpoint());
    }
  }
  // Reached only for a value that matches none of the cases.
  return {};
}

void ExplainRow(std::vector<std::string>& Out, TCorvaneLayout& Container, const TControl& Control) {
  // Nothing is laid out here: the placement comes from the container's last pass, so the form must
  // have settled at the wanted width first.
  const std::optional<TGridPlacement> placement = Container.PlacementOf(Control);
  if (!placement) {
    Out.push_back("row: the container does not place this control (hidden, or not admitted to its layout)");
    return;
  }
  std::string members;
  for (const TControl* child : Container.ValidControls()) {
    const std::optional<TGridPlacement> other = Container.PlacementOf(*child);
    // Rows are matched by number, so the list includes the explained control itself when it is
    // among the valid controls.
    if (other && other->Row == placement->Row) members += (members.empty() ? "" : ", ") + DisplayName(*child);
  }
  // The last column is included: first column 7 with 6 columns gives "7 to 12". The max keeps the
  // range from running backwards when the column count is below 1.
  Out.push_back(fmt::format("row: {}, columns {} to {} of {} (with {})", placement->Row, placement->FirstColumn,
                            placement->FirstColumn + std::max(placement->Columns, 1) - 1, Container.GridColumns(),
                            members));
  Out.push_back(fmt::format("  the row starts here because {}", RowBreakReason(Container, Control, *placement)));
}

// ---- Height ----

std::string HeightClassesOf(const std::string& Classes) {
  std::string found;
  for (const std::string& token : TokensOf(Classes)) {
    const std::string lower = LowerCaseAscii(token);
    // Each prefix is tested from the start of the token, so "mh-100" does not count as "h-". The
    // match ignores case, but the token is quoted as spelled.
    if (lower.starts_with("h-") || lower.starts_with("vh-") || lower.starts_with("min-vh-") || lower.starts_with("mh-"))
      found += (found.empty() ? "\"" : ", \"") + token + "\"";
  }
  return found;
}

// Names the first source that fits, from the most specific to the most general: a request for this
// child, a default imposed by the container, the control's own default, and last a general answer.
// The order decides the text when several hold.
std::string NaturalHeightSource(TCorvaneLayout& Container, TControl& Control) {
  if (const float request = Container.GetChildControlHeight(&Control); request > 0)
    return fmt::format("a height request of {} (SetChildControlHeight)", Px(request));
  // A DefaultControlHeight other than 32 counts as imposed even while ForceDefaultHeight is off.
  if (Container.ForceDefaultHeight() || Container.DefaultControlHeight() != 32.0F)
    return fmt::format("the container's DefaultControlHeight of {}, imposed on every child",
                       Px(Container.DefaultControlHeight()));
  if (HasPublishedProperty(Control, "DefaultHeight"))
    return fmt::format("the default height of a {}", std::string(Control.ClassName()));
  return "the kind of control and its classes (else the container's DefaultControlHeight)";
}

void ExplainHeight(std::vector<std::string>& Out, TCorvaneLayout& Container, TControl& Control,
                   const std::string& Classes) {
  // Resolved anew from the container, while Control.Height() is what the layout made of it; the
  // difference between the two is what the lines below explain.
  const float natural = Container.ResolveChildHeight(&Control);
  Out.push_back(fmt::format("height: {}", Px(Control.Height())));
  Out.push_back(fmt::format("  natural height {} from {}", Px(natural), NaturalHeightSource(Container, Control)));
  if (const std::string heightClasses = HeightClassesOf(Classes); !heightClasses.empty())
    Out.push_back(fmt::format("  height classes {} size it (they are applied before the row is finished)", heightClasses));
  const TCorvaneCSS* record = FindExistingControlCSS(&Control);
  // A control without a record is treated as stretching.
  const bool stretches = record == nullptr || record->VerticalAlign() == TCorvaneVerticalAlign::vaStretch;
  // Differences under half a pixel are ignored. With a natural height of 30, a height of 30.3 gets
  // no remark and one of 48 counts as stretched; a control lower than its natural height never
  // does.
  if (std::fabs(Control.Height() - natural) >= 0.5F && Container.EqualRowHeights() && stretches &&
      Control.Height() > natural)
    Out.push_back(fmt::format("  stretched to its row's height: EqualRowHeights is on and VerticalAlign is vaStretch"));
}

// ---- Margins and padding ----

std::string EdgesText(const TBounds& Edges) {
  return fmt::format("left {}, top {}, right {}, bottom {}", RoundForDump(Edges.Left()), RoundForDump(Edges.Top()),
                     RoundForDump(Edges.Right()), RoundForDump(Edges.Bottom()));
}

// Kind is 'm' for margins or 'p' for padding, in lower case, because it is compared with the
// lower-cased token.
std::string SpacingClassesOf(const std::string& Classes, char Kind) {
  std::string found;
  for (const std::string& token : TokensOf(Classes)) {
    const std::string lower = LowerCaseAscii(token);
    // The length test protects the reads of the second and third characters below.
    if (lower.size() < 3 || lower[0] != Kind) continue;
    const bool oneLetter = lower[1] == '-';
    // "mt-2" has its dash third and a side letter second. "mh-100" also has its dash third, but h
    // is no side, so it is left to the height section.
    const bool twoLetters = lower[2] == '-' && std::string_view("tblrxy").find(lower[1]) != std::string_view::npos;
    if (oneLetter || twoLetters) found += (found.empty() ? "\"" : ", \"") + token + "\"";
  }
  return found;
}

void ExplainSpacing(std::vector<std::string>& Out, const TCorvaneLayout& Container, const TControl& Control,
                    const std::string& Classes) {
  const std::string unit = fmt::format("steps of SpacingUnit {}", Px(Container.SpacingUnit()));
  const std::string margins = SpacingClassesOf(Classes, 'm');
  const std::string padding = SpacingClassesOf(Classes, 'p');
  // The figures are the control's actual margins. The classes are named beside them as their
  // source and are not converted into pixels here.
  Out.push_back(fmt::format("margins: {} ({})", EdgesText(Control.Margins()),
                            margins.empty() ? "no margin class" : "from " + margins + ", in " + unit));
  Out.push_back(fmt::format("padding: {} ({})", EdgesText(Control.Padding()),
                            padding.empty() ? "no padding class" : "from " + padding + ", in " + unit));
}

} // namespace

// Builds the report from the general to the particular: identity and classes, then the container,
// then the sections that need one. It reads the geometry as it stands, so the caller has to settle
// the form first, as RunExplain does.
std::vector<std::string> ExplainControl(TControl& Control) {
  std::vector<std::string> out;
  const std::string classes = ClassesOf(Control);
  const TRectF r = Control.BoundsRect();
  out.push_back(fmt::format("{} ({}) at x={} y={} w={} h={}", Control.Name(), std::string(Control.ClassName()),
                            RoundForDump(r.Left), RoundForDump(r.Top), RoundForDump(r.Width()), RoundForDump(r.Height())));
  // Keeps a control without a record distinct from one whose class string is empty, which prints
  // as "".
  out.push_back(FindExistingControlCSS(&Control) == nullptr ? "classes: (no style-class record)"
                                                    : fmt::format("classes: \"{}\"", classes));
  TCorvaneLayout* container = ContainerOf(Control);
  // Without a container there is no breakpoint, span or row to speak of, so the report ends here.
  if (container == nullptr) {
    out.push_back("not in a layout container: its place comes from Position, Size and Align");
    return out;
  }
  out.push_back(fmt::format("container: {} ({})", container->Name(), std::string(container->ClassName())));
  ExplainBreakpoint(out, *container);
  ExplainColumn(out, *container, classes);
  ExplainRow(out, *container, Control);
  ExplainHeight(out, *container, Control, classes);
  ExplainSpacing(out, *container, Control, classes);
  return out;
}

} // namespace corvane::host
