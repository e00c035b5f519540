#pragma once

// The pictures a form names but could not load. A form still loads without them (a missing
// picture must not stop a program), so the commands that load a form say so as warnings,
// one a picture, naming the control, the file and the reason.

#include <string>
#include <vector>

namespace corvane {
class TComponent;
}

namespace corvane::host {

struct TPictureProblem {
  std::string ControlName;
  std::string ClassName;
  std::string FileName; // as the form names it
  std::string Reason;   // what the loader said
};

// Every such picture among the components Root owns, at any depth, in their order.
std::vector<TPictureProblem> FindUnloadedPictures(const TComponent& Root);

// "Name: TClass: picture "file" not loaded: reason"
std::string DescribePictureProblem(const TPictureProblem& Problem);

// Prints "corvane: warning: <form>: <description>" to stderr for each; returns how many.
int WarnAboutUnloadedPictures(const TComponent& Root, const std::string& FormFile);

} // namespace corvane::host
