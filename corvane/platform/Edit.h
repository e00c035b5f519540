#pragma once

// TEdit: a one-line text box. Typing appends to the text and Backspace removes the last
// character; TextPrompt is shown in grey while the text is empty.

#include <corvane/platform/TextInput.h>

#include <string>

namespace corvane {

class TEdit : public TCustomTextInput {
  CORVANE_CLASS(TEdit)
public:
  explicit TEdit(TComponent* AOwner);

  // Line breaks are dropped: the edit holds one line.
  void SetText(const std::string& Value) override;
  [[nodiscard]] const std::string& TextPrompt() const { return text_prompt_; }
  void SetTextPrompt(const std::string& Value);

protected:
  void Paint(TCanvas& Canvas) override;

private:
  std::string text_prompt_;
};

} // namespace corvane
