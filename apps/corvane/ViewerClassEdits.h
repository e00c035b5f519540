#pragma once

// Class edits in the viewer: which control F3 means, running the class editor on it (for a
// script, typing the classes and pressing OK), and saying in one line what the edit changed
// once the layout has settled:
//   FirstName: "col-6 m-1" -> "col-12 m-1", 435x30 at (10,10) -> 880x30 at (10,50)

#include <corvane/platform/Geometry.h>

#include <optional>
#include <string>

namespace corvane {
class TControl;
class TForm;
class TWindowDialogs;
} // namespace corvane

namespace corvane::host {

struct TClassEditSnapshot {
  std::string Name;    // the control's name, or its class name when it has none
  std::string Classes; // the trimmed class string
  TRectF Bounds;       // in the form's coordinates
};

TClassEditSnapshot SnapshotForClassEdit(TControl& Control);
std::string DescribeClassEdit(const TClassEditSnapshot& Before, const TClassEditSnapshot& After);

class TViewerClassEdits {
public:
  // The control an edit under the pointer is about: going up from Hovered, the first that
  // publishes a style-class record or that a layout container places (a button's caption
  // or badge is not what the user means); Hovered itself when none does.
  static TControl* TargetUnder(TControl* Hovered);

  // Opens the class editor on Target; with Classes, Dialogs types them into it and presses
  // OK. An edit closed with OK is remembered until its outcome is taken.
  void Edit(TControl& Target, const std::optional<std::string>& Classes, TWindowDialogs& Dialogs);

  // What the remembered edit changed, once no layout container of Form owes a pass; then the
  // edit is forgotten.
  std::optional<std::string> TakeSettledOutcome(const TForm& Form);

  // The form was replaced: the remembered edit's control is gone.
  void Forget() { pending_.reset(); }

private:
  struct TPending {
    TControl* Target;
    TClassEditSnapshot Before;
  };
  std::optional<TPending> pending_;
};

} // namespace corvane::host
