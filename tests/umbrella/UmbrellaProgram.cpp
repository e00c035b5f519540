// A program that includes nothing of Corvane but the umbrella header and uses every type a
// public member hands out: it builds only when the umbrella reaches them all. The build
// compiles and runs it; tests/package builds the same file against an installed package.

#include <corvane/corvane.h>

#include <cstdio>

namespace {

// Each check prints what failed; the status says whether any did.
int failures = 0;
void Check(bool Condition, const char* What) {
  if (Condition) return;
  std::fprintf(stderr, "umbrella program: %s\n", What);
  ++failures;
}

} // namespace

int main() {
  using namespace corvane;
  TForm form(nullptr);
  form.SetSize(800, 600);

  // A container made in code, ready in one call, with a child added while it loads.
  TCorvaneAdvancedButton* save = nullptr;
  TCorvaneLayout* page = CreateLoaded<TCorvaneLayout>(form, &form, TRectF::FromSize(0, 0, 800, 600),
                                                      [&](TCorvaneLayout& Page) {
                                                        save = new TCorvaneAdvancedButton(&form);
                                                        save->CorvaneCSS().SetCSSClasses("col-6");
                                                        save->SetParent(&Page);
                                                      });
  Check(ClassCast<TCorvaneLayout>(save->Parent()) == page, "ClassCast finds the button's container");
  Check(save->Width() > 0 && save->Width() < 800, "the container placed its child when it was loaded");

  TTimer& layoutTimer = page->LayoutTimer();
  Check(layoutTimer.Interval() > 0, "the layout's timer has an interval");
  TPopupMenu* menu = page->ContextMenu();
  Check(menu == nullptr || !menu->Items().empty(), "a context menu has items");

  TGlowEffect* glow = save->GlowEffect();
  Check(glow == nullptr || glow->Softness() >= 0, "the glow effect has a softness");

  TCorvaneToast* toast = TCorvaneToast::ShowToast(&form, "Saved", "Your changes are kept.");
  TFloatAnimation& fadeIn = toast->FadeInAnimation();
  TTimer& autoHide = toast->AutoHideTimer();
  Check(fadeIn.Duration() > 0, "the toast fades in");
  Check(autoHide.Interval() > 0, "the toast hides itself");

  auto* scroller = new TVertScrollBox(&form);
  scroller->SetParent(&form);
  Check(scroller->ViewportPosition().Y == 0, "a new scroll box shows its top");

  auto* plain = new TLayout(&form);
  plain->SetParent(&form);

  ApplicationEventHandlers().Register("SaveClick", [](TObject*) {});
  Check(ApplicationEventHandlers().Find<TNotifyEvent>("SaveClick") != nullptr, "the handler is registered");

  TImageSurface surface(40, 20);
  surface.Clear(0xFFFFFFFF);
  Check(surface.Pixel(3, 3) == 0xFFFFFFFF, "the surface is cleared");
  return failures == 0 ? 0 : 1;
}
