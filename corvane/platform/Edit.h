#pragma once

// TEdit: a one-line text field. It scrolls sideways to keep the caret in view; Return
// commits the entry (OnChange) and line breaks never enter the text (pasted text keeps its
// first line). TextPrompt is shown in grey while the text is empty.

#include <corvane/platform/TextInput.h>

#include <string>

namespace corvane {

class TEdit : public TCustomTextInput {
  CORVANE_CLASS(TEdit)
public:
  explicit TEdit(TComponent* AOwner);

protected:
  void Paint(TCanvas& Canvas) override;
};

} // namespace corvane
