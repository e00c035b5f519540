// Opens a window with a greeting and closes it again after a moment, so that CI can run it
// unattended; prints the size the form was shown at.

#include <corvane/platform/Label.h>
#include <corvane/platform/Timer.h>
#include <corvane/window.h>

#include <cstdio>

int main() {
  corvane::TForm form(nullptr);
  form.SetCaption("Hello");
  form.SetSize(320, 120);
  auto* label = new corvane::TLabel(&form);
  label->SetParent(&form);
  label->SetAlign(corvane::TAlignLayout::Client);
  label->SetText("Hello, world");
  auto* closer = new corvane::TTimer(&form);
  closer->SetInterval(500);
  closer->SetOnTimer([&form](corvane::TObject*) {
    std::printf("hello: shown at %dx%d\n", form.Width(), form.Height());
    std::fflush(stdout);  // the line must reach a pipe even if closing goes wrong
    form.Close();
  });
  return corvane::Run(form);
}
