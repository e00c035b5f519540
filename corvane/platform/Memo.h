#pragma once

// TMemo: a text box of several lines. Text is the lines joined by line feeds; typing
// appends, Return starts a new line and Backspace removes the last character.

#include <corvane/platform/TextInput.h>

#include <string>
#include <vector>

namespace corvane {

class TMemo : public TCustomTextInput {
  CORVANE_CLASS(TMemo)
public:
  explicit TMemo(TComponent* AOwner);

  // The text split at CR LF, CR or LF.
  [[nodiscard]] std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& Value);
  [[nodiscard]] bool WordWrap() const { return TextSettings().WordWrap(); }
  void SetWordWrap(bool Value) { TextSettings().SetWordWrap(Value); }

protected:
  void Paint(TCanvas& Canvas) override;
};

} // namespace corvane
