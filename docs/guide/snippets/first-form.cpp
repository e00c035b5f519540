#include <corvane/corvane.h>

#include <string>

using namespace corvane;

// A form made in code: a layout container with three controls, laid out at two widths.
void FirstForm(const std::string& PictureFolder) {
  UseRenderBackend(); // measure text with the fonts it is drawn with
  TForm form(nullptr);
  CreateLoaded<TCorvaneLayout>(form, &form, TRectF::FromSize(0, 0, 800, 200), [&](TCorvaneLayout& Page) {
    Page.SetAlign(TAlignLayout::Client);
    Page.SetSpacingUnit(4);

    auto* title = new TCorvaneLabel(&form);
    title->SetText("Sign up");
    title->CorvaneCSS().SetCSSClasses("col-12 m-1");
    title->SetParent(&Page);

    auto* name = new TCorvaneEdit(&form);
    name->CorvaneCSS().SetCSSClasses("col-12 col-md-6 m-1");
    name->SetParent(&Page);

    auto* email = new TCorvaneEdit(&form);
    email->CorvaneCSS().SetCSSClasses("col-12 col-md-6 m-1");
    email->SetParent(&Page);
  });
  // Wide: the two edits share a row. Narrow: each takes the whole row.
  RenderFormToPng(form, PictureFolder + "/first-form-wide.png", 800, 200);
  RenderFormToPng(form, PictureFolder + "/first-form-narrow.png", 400, 200);
}
