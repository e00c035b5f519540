/*
 * Turns load errors that image components have recorded into warnings. Nothing is loaded here, so
 * the form must have been read before. FindUnloadedPictures gathers the problems as copied
 * strings, and the other two functions word and print them.
 */
#include "PictureWarnings.h"

#include <corvane/controls/AdvancedImage.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Component.h>

#include <fmt/format.h>

#include <cstdio>

namespace corvane::host {

namespace {

// Follows ownership, not visual parents, and lists a component before those it owns. Root itself
// is not tested, and the recursion goes as deep as the ownership does.
void Collect(const TComponent& Owner, std::vector<TPictureProblem>& Problems) {
  for (const TComponent* component : Owner.Components()) {
    if (const auto* image = ClassCast<TCorvaneAdvancedImage>(component); image != nullptr && !image->LoadError().empty())
      Problems.push_back({component->Name(), std::string(component->ClassName()), image->FileName(),
                          image->LoadError()});
    Collect(*component, Problems);
  }
}

} // namespace

std::vector<TPictureProblem> FindUnloadedPictures(const TComponent& Root) {
  std::vector<TPictureProblem> problems;
  Collect(Root, problems);
  return problems;
}

std::string DescribePictureProblem(const TPictureProblem& Problem) {
  return fmt::format("{}: {}: picture \"{}\" not loaded: {}", Problem.ControlName, Problem.ClassName,
                     Problem.FileName, Problem.Reason);
}

int WarnAboutUnloadedPictures(const TComponent& Root, const std::string& FormFile) {
  const std::vector<TPictureProblem> problems = FindUnloadedPictures(Root);
  for (const TPictureProblem& problem : problems)
    fmt::print(stderr, "corvane: warning: {}: {}\n", FormFile, DescribePictureProblem(problem));
  return static_cast<int>(problems.size());
}

} // namespace corvane::host
