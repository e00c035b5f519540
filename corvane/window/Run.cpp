/*
 * Shows a form, given as an object or read from a form file, and runs its loop to the end. A
 * corvane::Exception is printed to stderr and becomes exit status 1; other exceptions pass
 * through.
 */
#include <corvane/window/Run.h>

#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/render/RenderBackend.h>

#include <fmt/format.h>

#include <cstdio>
#include <memory>

namespace corvane {

namespace {

// Installing the backend again would only make every text be measured again.
void UseRenderBackendOnce() {
  static const bool installed = [] {
    UseRenderBackend();
    return true;
  }();
  (void)installed;
}

} // namespace

int Run(TForm& Form, const TWindowOptions& Options) {
  UseRenderBackendOnce();
  try {
    // The window is a temporary, destroyed before this returns, so it never outlives the caller's
    // form.
    return TFormWindow(Form, Options).Run();
  } catch (const Exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

int Run(const std::filesystem::path& FormFile, const TWindowOptions& Options) {
  UseRenderBackendOnce();
  std::unique_ptr<TComponent> root;
  try {
    root = ReadFormFile(FormFile);
  } catch (const Exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  auto* form = dynamic_cast<TForm*>(root.get());
  if (form == nullptr) {
    fmt::print(stderr, "{}: the root object is a {}, not a form\n", FormFile.string(), std::string(root->ClassName()));
    return 1;
  }
  // root still owns the form here and frees it only after the loop has ended.
  return Run(*form, Options);
}

} // namespace corvane
