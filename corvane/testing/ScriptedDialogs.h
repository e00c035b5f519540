#pragma once

#include <corvane/platform/Application.h>
#include <corvane/platform/Dialogs.h>
#include <corvane/platform/Form.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane::testing {

// Dialogs that answer from a script and remember what they were asked. Unscripted
// questions get the default answers: OK for message boxes, Cancel for modal forms, no
// file for open dialogs.
class TScriptedDialogs final : public TDialogService {
public:
  struct TShownMessage {
    std::string Text;
    TMsgDlgType Type;
  };

  std::deque<TModalResult> MessageAnswers;
  // Each modal form is handed to the next function, which may fill in controls and
  // returns the result the form closes with.
  std::deque<std::function<TModalResult(TForm&)>> ModalAnswers;
  std::deque<std::optional<std::string>> OpenFileAnswers;

  std::vector<TShownMessage> Messages;
  std::vector<std::string> ModalForms; // class names of the forms shown modally
  int OpenFileCount = 0;

  TModalResult MessageDialog(const std::string& Text, TMsgDlgType Type) override {
    Messages.push_back({Text, Type});
    return Next(MessageAnswers, mrOk);
  }
  TModalResult ShowModal(TForm& Form) override {
    ModalForms.emplace_back(Form.ClassName());
    if (ModalAnswers.empty()) return mrCancel;
    auto answer = std::move(ModalAnswers.front());
    ModalAnswers.pop_front();
    return answer(Form);
  }
  std::optional<std::string> OpenFile(const std::string&, const std::string&) override {
    ++OpenFileCount;
    return Next(OpenFileAnswers, std::optional<std::string>{});
  }

private:
  template <class T>
  static T Next(std::deque<T>& answers, T fallback) {
    if (answers.empty()) return fallback;
    T value = std::move(answers.front());
    answers.pop_front();
    return value;
  }
};

// Installs scripted dialogs on the application for the lifetime of this object.
class TScopedScriptedDialogs {
public:
  TScopedScriptedDialogs() {
    auto dialogs = std::make_unique<TScriptedDialogs>();
    dialogs_ = dialogs.get();
    previous_ = Application().SetDialogs(std::move(dialogs));
  }
  ~TScopedScriptedDialogs() { Application().SetDialogs(std::move(previous_)); }
  TScopedScriptedDialogs(const TScopedScriptedDialogs&) = delete;
  TScopedScriptedDialogs& operator=(const TScopedScriptedDialogs&) = delete;

  TScriptedDialogs& operator*() const { return *dialogs_; }
  TScriptedDialogs* operator->() const { return dialogs_; }

private:
  TScriptedDialogs* dialogs_;
  std::unique_ptr<TDialogService> previous_;
};

} // namespace corvane::testing
