#pragma once

// A child's class string read once and kept with the child until the string changes: its
// tokens and the answers the grid pass asks of them on every run. A pass over thousands of
// children then tests flags instead of searching and lower-casing strings each time.

#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/GridEngine.h>
#include <corvane/layout/SpacingOps.h>
#include <corvane/types/BreakpointBounds.h>

#include <memory>
#include <optional>
#include <unordered_map>

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One column class: "col-N" (from every breakpoint), "col-BP-N" (from BP up) or "col-auto".
struct TColumnRule {
  int FromBreakpoint = -1; // -1: every breakpoint
  int Span = 0;            // -1: automatic
};

// The column classes of a class string in reading order; out-of-range spans are kept and
// judged against the column count when the span is asked for.
std::vector<TColumnRule> ReadColumnRules(const TClassTokens& Tokens);
// The span the last applicable rule asks for at a breakpoint rank: 1 to Columns, -1 for
// automatic, 12 when no rule applies.
int ColumnSpanAt(const std::vector<TColumnRule>& Rules, int Breakpoint, int Columns);

class TParsedClasses {
public:
  explicit TParsedClasses(std::string_view Classes);

  // Blank once trimmed.
  bool Empty = true;
  TClassTokens Tokens;
  std::vector<TColumnRule> ColumnRules;

  // Substring tests on the class string as written, as the pass makes them.
  bool StartsNewRow = false;     // "w-100" or "d-block"
  bool KeepsMargins = false;     // a margin or centring class: the pass leaves the margins
  bool CentresInRow = false;     // "mx-auto", "justify-content-center" or "center-self"
  bool CentresVertically = false; // "my-auto"
  // Token tests, on the lower-cased tokens unless named "Written".
  bool SetsSpacing = false;          // a margin or padding step class
  bool HasViewportHeight = false;    // "vh-..." or "min-vh-..."
  bool HasHeightClass = false;       // "h-", "vh-", "min-vh-" or "mh-"
  bool HasWrittenHeightClass = false;
  bool HasWidthLimit = false;        // "mw-100", "min-w-..." or "max-w-..."
  bool HasAutoMargin = false;        // "mx-auto", "mt-auto", "mb-auto", "ml-auto", "mr-auto"
  // What class application has to look at: a vertical-alignment word ("align-..."), a pull
  // or float class, a margin, padding or centring class.
  bool HasAlignClass = false;
  bool HasPullClass = false;
  bool HasSpacingClass = false;
  bool HasWrittenColumnClass = false; // a token written "col-..."
  // The largest margin step setting the top ("m-N", "my-N", "mt-N") and the bottom
  // ("m-N", "my-N", "mb-N"); -1 when none.
  int LargestTopMarginStep = -1;
  int LargestBottomMarginStep = -1;
  // "min-w-N" / "max-w-N" (a final "px" allowed) as an automatic span reads them: the row
  // rule counts the first readable minimum, the cell takes the last of each (0: none).
  std::optional<int> FirstMinWidthPixels;
  int LastMinWidthPixels = 0;
  int LastMaxWidthPixels = 0;
  // "pull-left" / "float-left" pull left, else "pull-right" / "float-right" right.
  TGridPull Pull = TGridPull::None;
  // "mx-auto", "ml-auto" and "mr-auto" in the order written.
  std::vector<TAutoMarginX> AutoMarginsX;
  // What class application sets margins and paddings from.
  std::vector<TSpacingOp> SpacingOps;
};

// The width limits of the tokens in pixels: "min-w-Npx" / "max-w-Npx", "min-w-N" / "max-w-N"
// in percent of Reference, and "mw-100".
TGridWidthLimits ReadWidthLimits(const TClassTokens& Tokens, double Reference);

// Children with the same class string share one reading of it. A grid of thousands of
// children usually holds a handful of distinct strings: one shared reading stays in the
// processor's cache where thousands of copies would not, and costs its memory once.
class TSharedClassReadings {
public:
  std::shared_ptr<const TParsedClasses> Read(const std::string& Classes);

private:
  // Readings no child holds any more are dropped once the table has doubled.
  std::unordered_map<std::string, std::weak_ptr<const TParsedClasses>> readings_;
  std::size_t pruneAt_ = 64;
};

// "vh-..." and "min-vh-...": the height classes that wait for the row's position.
bool IsViewportHeightToken(std::string_view LowerToken);

} // namespace corvane
