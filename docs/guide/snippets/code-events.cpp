#include <corvane/corvane.h>

using namespace corvane;

// Handlers set in code need no name; a form written afterwards leaves them out.
void ConnectSave(TCorvaneAdvancedButton& Save, TForm& Form) {
  Save.SetOnClick([&Form](TObject*) { TCorvaneToast::ShowToast(&Form, "Saved", "Your changes are kept."); });
  Form.SetOnCloseQuery([](TObject*, bool& CanClose) { CanClose = true; });
}
