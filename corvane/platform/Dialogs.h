#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

class TForm;
using TModalResult = int;

enum class TMsgDlgType : std::uint8_t {
  mtWarning,      // a warning sign
  mtError,        // an error sign
  mtInformation,  // an information sign
  mtConfirmation, // a question
  mtCustom,       // no sign
};

// The dialogs an application shows. The default service has no window system: message
// boxes go to standard error and answer OK, modal forms and open-file dialogs are
// cancelled. The viewer and tests install their own.
class TDialogService {
public:
  virtual ~TDialogService() = default;
  virtual TModalResult MessageDialog(const std::string& Text, TMsgDlgType Type);
  virtual void ShowMessage(const std::string& Text);
  virtual TModalResult ShowModal(TForm& Form);
  // The chosen file's path, or nothing when cancelled. Filter is "Name|*.png;*.jpg|...".
  virtual std::optional<std::string> OpenFile(const std::string& Title, const std::string& Filter);
};

} // namespace corvane
