/*
 * Takes a snapshot of a control before and after its classes change and turns the pair into one
 * line. Both snapshots hold copies of name, classes and rectangle, so the first still shows the
 * old state once the control has moved.
 */
#include "ClassEditOutcome.h"

#include <corvane/controls/ClassOperations.h>
#include <corvane/platform/Control.h>

#include <fmt/format.h>

namespace corvane::host {

namespace {

std::string DescribeBounds(const TRectF& Bounds) {
  // {:g} drops trailing zeros, so a width of 435.0 prints as 435.
  return fmt::format("{:g}x{:g} at ({:g},{:g})", Bounds.Width(), Bounds.Height(), Bounds.Left, Bounds.Top);
}

} // namespace

TClassEditSnapshot SnapshotForClassEdit(TControl& Control) {
  const std::string name = Control.Name().empty() ? std::string(Control.ClassName()) : Control.Name();
  return {name, GetComputedCSS(&Control), Control.AbsoluteRect()};
}

std::string DescribeClassEdit(const TClassEditSnapshot& Before, const TClassEditSnapshot& After) {
  // Equal values are printed once, so an arrow in the line means that something changed.
  const std::string classes = Before.Classes == After.Classes
                                  ? fmt::format("\"{}\" unchanged", After.Classes)
                                  : fmt::format("\"{}\" -> \"{}\"", Before.Classes, After.Classes);
  const std::string bounds = Before.Bounds == After.Bounds
                                 ? DescribeBounds(After.Bounds)
                                 : fmt::format("{} -> {}", DescribeBounds(Before.Bounds), DescribeBounds(After.Bounds));
  return fmt::format("{}: {}, {}", After.Name, classes, bounds);
}

} // namespace corvane::host
