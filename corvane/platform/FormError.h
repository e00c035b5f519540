#pragma once

#include <corvane/platform/Exception.h>

#include <string>
#include <string_view>

namespace corvane {

// A problem in a form file. what() reads "file:line:column: message"; the parts are kept
// for tools that show them separately. Lines and columns start at 1; columns count
// characters, not bytes.
class EFormError : public Exception {
public:
  EFormError(std::string_view FileName, int Line, int Column, std::string_view Message);

  [[nodiscard]] const std::string& FileName() const { return file_; }
  [[nodiscard]] int Line() const { return line_; }
  [[nodiscard]] int Column() const { return column_; }
  // The message without the position.
  [[nodiscard]] const std::string& Message() const { return message_; }

private:
  std::string file_;
  int line_;
  int column_;
  std::string message_;
};

// A place in a form file.
struct TFormPosition {
  int Line = 1;
  int Column = 1;
};

} // namespace corvane
