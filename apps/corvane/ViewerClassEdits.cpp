/*
 * Wraps one run of the class editor between two snapshots of the same control. Edit takes the
 * first snapshot, shows the editor and, when it is accepted, keeps the control and that snapshot
 * in pending_. TakeSettledOutcome is meant to be polled afterwards: it takes the second snapshot
 * only when the layout has caught up, and turns the pair into one line of text.
 */
#include "ViewerClassEdits.h"

#include "LayoutFacts.h"

#include <corvane/controls/ClassOperations.h>
#include <corvane/controls/RuntimeCSSEditor.h>
#include <corvane/platform/Button.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Memo.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/window/WindowDialogs.h>

#include <fmt/format.h>

#include <utility>

namespace corvane::host {

namespace {

std::string DescribeBounds(const TRectF& Bounds) {
  // {:g} drops trailing zeros, so a width of 435 prints as 435 and 12.5 as 12.5.
  return fmt::format("{:g}x{:g} at ({:g},{:g})", Bounds.Width(), Bounds.Height(), Bounds.Left, Bounds.Top);
}

} // namespace

TClassEditSnapshot SnapshotForClassEdit(TControl& Control) {
  const std::string name = Control.Name().empty() ? std::string(Control.ClassName()) : Control.Name();
  return {name, GetComputedCSS(&Control), Control.AbsoluteRect()};
}

std::string DescribeClassEdit(const TClassEditSnapshot& Before, const TClassEditSnapshot& After) {
  const std::string classes = Before.Classes == After.Classes
                                  ? fmt::format("\"{}\" unchanged", After.Classes)
                                  : fmt::format("\"{}\" -> \"{}\"", Before.Classes, After.Classes);
  const std::string bounds = Before.Bounds == After.Bounds
                                 ? DescribeBounds(After.Bounds)
                                 : fmt::format("{} -> {}", DescribeBounds(Before.Bounds), DescribeBounds(After.Bounds));
  return fmt::format("{}: {}, {}", After.Name, classes, bounds);
}

TControl* TViewerClassEdits::TargetUnder(TControl* Hovered) {
  for (TControl* c = Hovered; c != nullptr; c = c->ParentControl())
    if (PublishedCSSOf(*c) != nullptr || ContainerOf(*c) != nullptr) return c;
  return Hovered;
}

void TViewerClassEdits::Edit(TControl& Target, const std::optional<std::string>& Classes, TWindowDialogs& Dialogs) {
  if (Classes) {
    // Queued before the editor opens, because ShowCSSEditor returns only after it has closed. The
    // lambda holds its own copy of the text. The cast to a reference throws std::bad_cast if the
    // next modal form is some other one.
    Dialogs.AnswerNextModal([text = *Classes](TForm& Form) {
      auto& editor = dynamic_cast<TCorvaneRuntimeCSSEditor&>(Form);
      editor.MemoCSS().SetText(text);
      editor.OKButton().Click();
    });
  }
  TClassEditSnapshot before = SnapshotForClassEdit(Target);
  // The form's own code may free the control while the editor is open.
  const TDestructionWatch target(Target);
  // The watch is tested after the editor returns, so a control freed meanwhile is never stored. A
  // cancelled edit leaves an earlier remembered one in place; an accepted one replaces it.
  if (TCorvaneRuntimeCSSEditor::ShowCSSEditor(&Target) && target) pending_ = TPending{&Target, std::move(before)};
}

std::optional<std::string> TViewerClassEdits::TakeSettledOutcome(const TForm& Form) {
  // While a pass is owed the edit stays remembered, so a later call can still report it.
  if (!pending_ || IsLayoutOwed(Form)) return std::nullopt;
  const TPending edit = *std::exchange(pending_, std::nullopt);
  return DescribeClassEdit(edit.Before, SnapshotForClassEdit(*edit.Target));
}

} // namespace corvane::host
