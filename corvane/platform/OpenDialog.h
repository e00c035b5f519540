#pragma once

// TOpenDialog: the open-file dialog as a program uses it. Set Title, Filter and DefaultExt,
// call Execute, read FileName. The application's dialog service does the asking.

#include <string>

namespace corvane {

class TOpenDialog {
public:
  std::string Title;
  // "Name|*.png;*.jpg|Other name|*.bmp", pairs of a name and its patterns.
  std::string Filter;
  // Appended, after a dot, to a chosen file name that has no extension ("png" or ".png").
  std::string DefaultExt;
  // The chosen file after Execute answered True; left as it was otherwise.
  std::string FileName;

  // Asks for a file; False when the user cancelled.
  bool Execute();
};

// Path with DefaultExt appended when its file name has no extension and DefaultExt is not
// empty; Path unchanged otherwise.
std::string WithDefaultExtension(const std::string& Path, const std::string& DefaultExt);

} // namespace corvane
