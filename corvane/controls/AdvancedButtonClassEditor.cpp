/*
 * Hands the button to the runtime CSS editor and returns the editor's result.
 */
#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/RuntimeCSSEditor.h>

namespace corvane {

bool TCorvaneAdvancedButton::EditCSSClasses() { return TCorvaneRuntimeCSSEditor::ShowCSSEditor(this); }

} // namespace corvane
