#include <corvane/platform/OpenDialog.h>

#include <corvane/platform/Application.h>

#include <filesystem>

namespace corvane {

std::string WithDefaultExtension(const std::string& Path, const std::string& DefaultExt) {
  const std::string_view extension = DefaultExt.starts_with('.') ? std::string_view(DefaultExt).substr(1) : DefaultExt;
  const std::string current = std::filesystem::path(Path).extension().string();
  // A name ending in a bare dot has no extension yet: the user typed the dot only.
  if (extension.empty() || (!current.empty() && current != ".")) return Path;
  return Path + (Path.ends_with('.') ? "" : ".") + std::string(extension);
}

bool TOpenDialog::Execute() {
  const std::optional<std::string> chosen = Application().Dialogs().OpenFile(Title, Filter);
  if (!chosen) return false;
  FileName = WithDefaultExtension(*chosen, DefaultExt);
  return true;
}

} // namespace corvane
