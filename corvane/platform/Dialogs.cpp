/*
 * Answers every request at once without waiting for a user; ShowMessage goes through the virtual
 * MessageDialog and drops its result, so overriding MessageDialog alone redirects both.
 */
#include <corvane/platform/Dialogs.h>

#include <corvane/platform/Form.h>

#include <cstdio>

namespace corvane {

TModalResult TDialogService::MessageDialog(const std::string& Text, TMsgDlgType) {
  std::fprintf(stderr, "%s\n", Text.c_str());
  return mrOk;
}

void TDialogService::ShowMessage(const std::string& Text) { MessageDialog(Text, TMsgDlgType::mtInformation); }

TModalResult TDialogService::ShowModal(TForm&) { return mrCancel; }

std::optional<std::string> TDialogService::OpenFile(const std::string&, const std::string&) {
  return std::nullopt;
}

} // namespace corvane
