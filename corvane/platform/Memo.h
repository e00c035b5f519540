#pragma once

// TMemo: a text box of several lines. Text is the lines joined by line feeds; Return starts
// a new line, Tab types a tab only with WantTabs (otherwise it moves the focus on), lines
// wrap with WordWrap, and the text scrolls with the caret and the wheel.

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
  [[nodiscard]] bool WantTabs() const { return TabKeyUse() == TTabKeyUse::InsertsTab; }
  void SetWantTabs(bool Value) { SetTabKeyUse(Value ? TTabKeyUse::InsertsTab : TTabKeyUse::MovesFocus); }

protected:
  void Paint(TCanvas& Canvas) override;
};

} // namespace corvane
