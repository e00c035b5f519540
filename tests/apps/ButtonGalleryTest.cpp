// The button gallery (examples/buttons.fmx) at 1280 pixels, every advanced button in one
// state at a time, pictured with the real backend and compared with reference pictures in
// tests/fixtures/render/ (CORVANE_UPDATE_REFERENCE_IMAGES=1 rewrites them; look at them
// before committing). The form loads and settles as the program's render command does; its
// image list carries its pictures in the form file.

#include "ControlStates.h"
#include "FormSession.h"

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/ImageList.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/ReferenceImage.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

using testing::TReferenceComparison;

const std::filesystem::path Gallery = CORVANE_SOURCE_DIR "/examples/buttons.fmx";
const std::filesystem::path ReferenceDir = CORVANE_FIXTURES_DIR "/render";
constexpr int GalleryWidth = 1280;

std::vector<TCorvaneAdvancedButton*> Buttons(const TFmxObject& Parent) {
  std::vector<TCorvaneAdvancedButton*> buttons;
  for (TFmxObject* child : Parent.Children()) {
    if (auto* button = dynamic_cast<TCorvaneAdvancedButton*>(child)) buttons.push_back(button);
    const std::vector<TCorvaneAdvancedButton*> inner = Buttons(*child);
    buttons.insert(buttons.end(), inner.begin(), inner.end());
  }
  return buttons;
}

// Every button in the state through the program's --state, as a user would ask for it.
void ShowAll(TForm& Form, const std::string& State) {
  std::vector<std::string> states;
  for (TCorvaneAdvancedButton* button : Buttons(Form)) states.push_back(button->Name() + "=" + State);
  host::ApplyControlStates(Form, states);
}

struct TGalleryState {
  std::string Name;
  std::function<void(TForm&)> Apply;
};

const TGalleryState GalleryStates[] = {
    {"normal", [](TForm&) {}},
    {"hovered", [](TForm& form) { ShowAll(form, "hovered"); }},
    // A press takes the focus, and losing it ends a press: buttons that cannot take the
    // focus all stay pressed.
    {"pressed",
     [](TForm& form) {
       for (TCorvaneAdvancedButton* button : Buttons(form)) button->SetCanFocus(false);
       ShowAll(form, "pressed");
     }},
    // Selection shows on latching group members: each button becomes the selected member of
    // a group of its own (the joined group keeps its name and its one selected member).
    {"selected",
     [](TForm& form) {
       for (TCorvaneAdvancedButton* button : Buttons(form)) {
         if (button->GroupName().empty()) button->SetGroupName(button->Name());
         button->SetStaysDown(true);
       }
       ShowAll(form, "selected");
     }},
    {"disabled", [](TForm& form) { ShowAll(form, "disabled"); }},
};

class ButtonGallery : public ::testing::TestWithParam<TGalleryState> {};

TEST_P(ButtonGallery, MatchesItsReferencePicture) {
  UseRenderBackend();
  host::TFormSession session(Gallery, host::TFormMode::fmRunTime, host::TInputLimits{});
  TForm& form = session.Form();
  auto* icons = dynamic_cast<TCustomImageList*>(form.FindComponent("Icons"));
  ASSERT_NE(icons, nullptr);
  ASSERT_NE(icons->Bitmap(0), nullptr);
  EXPECT_EQ(icons->Bitmap(0)->Width(), 24) << "the round icon stored with the form";
  session.Settle(GalleryWidth);
  GetParam().Apply(form);

  TImageSurface surface(form.Width(), form.Height());
  surface.Canvas().BeginScene();
  PaintForm(surface.Canvas(), form);
  surface.Canvas().EndScene();

  const auto scratch = std::filesystem::temp_directory_path() / "corvane-gallery";
  std::filesystem::create_directories(scratch);
  const TReferenceComparison comparison =
      testing::CompareWithReference(surface, ReferenceDir / ("buttons-" + GetParam().Name + ".png"), scratch);
  if (comparison.Outcome == TReferenceComparison::TOutcome::Written) GTEST_SKIP() << comparison.Message;
  EXPECT_EQ(comparison.Outcome, TReferenceComparison::TOutcome::Matches) << comparison.Message;
}

INSTANTIATE_TEST_SUITE_P(States, ButtonGallery, ::testing::ValuesIn(GalleryStates),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace corvane::test
