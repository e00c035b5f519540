// The library's small controls pictured with the real backend, a group of each kind in its
// states on a page of the colour scheme, in a light scheme, the pale one and the dark one,
// and compared with reference pictures in tests/fixtures/controls/. A missing reference
// fails; CORVANE_UPDATE_REFERENCE_IMAGES=1 rewrites them (look at them before committing).

#include "../render/RenderTestSupport.h"

#include <corvane/controls/AdvancedPanel.h>
#include <corvane/controls/CheckBox.h>
#include <corvane/controls/Grid.h>
#include <corvane/controls/ProgressBar.h>
#include <corvane/controls/ProgressCircle.h>
#include <corvane/controls/RadioButton.h>
#include <corvane/controls/Switch.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/TabControl.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/ReferenceImage.h>
#include <corvane/testing/VirtualClock.h>
#include <corvane/theme/StyleController.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace corvane::testing {
namespace {

// The two literals are joined by the compiler, so CORVANE_FIXTURES_DIR has to expand to a string
// literal.
const std::filesystem::path ReferenceDir = CORVANE_FIXTURES_DIR "/controls";

// Builds one group of controls on a form of the picture's size, themed by the controller.
struct TPictureGroup {
  // Becomes the first half of both the picture's file name and the test's name, so it must be
  // unique among the groups and use only letters, digits or underscores.
  std::string Name;
  int Width;
  int Height;
  // Receives a form that already has its size and page colour, and a controller whose scheme is
  // already set.
  std::function<void(TForm&, TCorvaneStyleController&)> Build;
};

struct TPictureScheme {
  std::string Name;
  TCorvaneGridColorScheme Scheme;
  TAlphaColor Page; // the form's background, as an application in this scheme would have it
};

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the
// namespace of their types. Without them a failing parameter would be printed as raw bytes.
void PrintTo(const TPictureGroup& Group, std::ostream* Out) { *Out << Group.Name; }
void PrintTo(const TPictureScheme& Scheme, std::ostream* Out) { *Out << Scheme.Name; }

// The form is passed to the constructor as owner and then set as parent, which is why the callers
// keep or drop the returned pointer freely and never delete it.
template <class C>
C* Place(TForm& Form, TCorvaneStyleController& Theme, float X, float Y, float W, float H) {
  auto* control = new C(&Form);
  control->SetParent(&Form);
  control->SetBounds(X, Y, W, H);
  control->SetStyleController(&Theme);
  return control;
}

// A row of 216 by 32 at x 12 leaves 12 on both sides of a 240 wide picture. Callers step Y by 36
// (8, 44, 80, 116), so rows are 4 apart and the last ends at 148 of 156.
template <class C>
C* PlaceToggle(TForm& Form, TCorvaneStyleController& Theme, float Y, const std::string& Text) {
  auto* toggle = Place<C>(Form, Theme, 12, Y, 216, 32);
  toggle->SetText(Text);
  return toggle;
}

void BuildSwitches(TForm& Form, TCorvaneStyleController& Theme) {
  PlaceToggle<TCorvaneSwitch>(Form, Theme, 8, "Off");
  PlaceToggle<TCorvaneSwitch>(Form, Theme, 44, "On")->SetIsChecked(true);
  auto* focused = PlaceToggle<TCorvaneSwitch>(Form, Theme, 80, "On, with the keyboard");
  focused->SetIsChecked(true);
  // One control in each toggle group takes the focus, so its focused look is pictured beside
  // unfocused neighbours.
  focused->SetFocus();
  auto* disabled = PlaceToggle<TCorvaneSwitch>(Form, Theme, 116, "On, disabled");
  disabled->SetIsChecked(true);
  disabled->SetEnabled(false);
}

void BuildCheckBoxes(TForm& Form, TCorvaneStyleController& Theme) {
  PlaceToggle<TCorvaneCheckBox>(Form, Theme, 8, "Unchecked");
  PlaceToggle<TCorvaneCheckBox>(Form, Theme, 44, "Checked")->SetIsChecked(true);
  auto* grayed = PlaceToggle<TCorvaneCheckBox>(Form, Theme, 80, "Grayed, with the keyboard");
  // The grayed state needs SetState, because SetIsChecked can only express checked and unchecked.
  grayed->SetState(TCorvaneCheckState::csGrayed);
  grayed->SetFocus();
  auto* disabled = PlaceToggle<TCorvaneCheckBox>(Form, Theme, 116, "Checked, disabled");
  disabled->SetIsChecked(true);
  disabled->SetEnabled(false);
}

void BuildRadioButtons(TForm& Form, TCorvaneStyleController& Theme) {
  PlaceToggle<TCorvaneRadioButton>(Form, Theme, 8, "Light");
  auto* checked = PlaceToggle<TCorvaneRadioButton>(Form, Theme, 44, "Dark, with the keyboard");
  // Just one button of the group is checked; the rest keep their initial state.
  checked->SetIsChecked(true);
  checked->SetFocus();
  PlaceToggle<TCorvaneRadioButton>(Form, Theme, 80, "As the system");
  PlaceToggle<TCorvaneRadioButton>(Form, Theme, 116, "Disabled")->SetEnabled(false);
}

void BuildProgressBars(TForm& Form, TCorvaneStyleController& Theme) {
  // The first bar keeps its initial value and text setting, so this picture also depends on the
  // control's defaults.
  Place<TCorvaneProgressBar>(Form, Theme, 12, 12, 216, 20);
  auto* withText = Place<TCorvaneProgressBar>(Form, Theme, 12, 44, 216, 20);
  withText->SetValue(42);
  withText->SetShowText(true);
  auto* full = Place<TCorvaneProgressBar>(Form, Theme, 12, 76, 216, 20);
  full->SetValue(100);
  full->SetShowText(true);
  auto* thin = Place<TCorvaneProgressBar>(Form, Theme, 12, 108, 216, 8);
  thin->SetValue(70);
}

void BuildProgressCircles(TForm& Form, TCorvaneStyleController& Theme) {
  // Both circles are centred on y 68, half of the picture's 136: 8 + 120 / 2 and 28 + 80 / 2.
  Place<TCorvaneProgressCircle>(Form, Theme, 8, 8, 120, 120)->SetValue(42);
  Place<TCorvaneProgressCircle>(Form, Theme, 140, 28, 80, 80)->SetValue(100);
}

void BuildPanels(TForm& Form, TCorvaneStyleController& Theme) {
  auto* expanded = Place<TCorvaneAdvancedPanel>(Form, Theme, 12, 12, 256, 130);
  expanded->SetTitle("Network");
  expanded->SetShowFooter(true);
  expanded->SetFooterText("Two connections");
  auto* option = new TCorvaneCheckBox(&Form);
  // The check box is a child of the panel, not of the form, so Place does not fit: the panel
  // positions it through its Top alignment, and it gets the controller by its own call.
  option->SetParent(expanded);
  option->SetAlign(TAlignLayout::Top);
  option->SetText("Use mobile data");
  option->SetIsChecked(true);
  option->SetStyleController(&Theme);
  auto* collapsed = Place<TCorvaneAdvancedPanel>(Form, Theme, 12, 156, 256, 130);
  collapsed->SetTitle("Storage, collapsed");
  // The panel is given its full height of 130 first and collapsed afterwards. The picture shows it
  // at rest because the clock is advanced before painting.
  collapsed->SetIsExpanded(false);
}

void BuildGrid(TForm& Form, TCorvaneStyleController& Theme) {
  auto* grid = Place<TCorvaneGrid>(Form, Theme, 8, 8, 304, 184);
  grid->AddColumn("Device", 0, 1);
  grid->AddColumn("Battery", 80)->SetAlignment(TTextAlign::Trailing);
  // The battery figures are scrambled but repeatable: i = 1, 2, 3 give 37, 74 and 111 % 101 = 10.
  // The remainder keeps them between 0 and 100.
  for (int i = 1; i <= 20; ++i) grid->AddRow({"Device " + std::to_string(i), std::to_string(i * 37 % 101) + " %"});
  // The rows were added in numeric order and digit runs compare by value, so this sort moves none
  // of them and "Device 10" stays after "Device 9".
  grid->SortByColumn(0, true);
  // The half row leaves the third device cut off under the header, so clipping at the top edge is
  // part of the picture.
  grid->SetScrollY(2.5F * grid->RowHeight());
  grid->SetSelectedRow(4);
}

// Width and Height become the form's size and so the picture's; they must enclose the bounds the
// builder uses, and changing them calls for new references. Seven groups in three schemes make 21
// pictures.
const TPictureGroup Groups[] = {
    {"switches", 240, 156, BuildSwitches},
    {"checkboxes", 240, 156, BuildCheckBoxes},
    {"radiobuttons", 240, 156, BuildRadioButtons},
    {"progressbars", 240, 128, BuildProgressBars},
    {"progresscircles", 232, 136, BuildProgressCircles},
    {"panels", 280, 300, BuildPanels},
    {"grid", 320, 200, BuildGrid},
};

// The page colour is listed by hand because the test sets it on the form directly; the controller
// is only given to the controls.
const TPictureScheme Schemes[] = {
    {"default", TCorvaneGridColorScheme::gcsDefault, 0xFFFFFFFF},
    {"light", TCorvaneGridColorScheme::gcsLight, 0xFFFFFFFF},
    {"dark", TCorvaneGridColorScheme::gcsDark, 0xFF212529},
};

class ControlPictures : public RenderBackendTest {
protected:
  // Paints the form after every slide has come to rest and compares it with Reference.
  void ExpectPictureMatches(TForm& Form, const std::string& Reference) {
    // The clock is virtual, so this costs no real waiting. Without it a control that slides to its
    // new state would be caught on the way there.
    clock->Advance(1000);
    TImageSurface surface(Form.Width(), Form.Height());
    surface.Canvas().BeginScene();
    PaintForm(surface.Canvas(), Form);
    surface.Canvas().EndScene();
    const TReferenceComparison comparison = CompareWithReference(surface, ReferenceDir / Reference, ScratchDir());
    // GTEST_SKIP returns from this helper only, not from the test that called it, so the call
    // should stay the last statement of a test. A rewritten picture counts as skipped because it
    // was compared with nothing.
    if (comparison.Outcome == TReferenceComparison::TOutcome::Written) GTEST_SKIP() << comparison.Message;
    EXPECT_EQ(comparison.Outcome, TReferenceComparison::TOutcome::Matches) << comparison.Message;
  }

  // As a fixture member the clock exists before the test body builds its form and outlives it, so
  // all the controls run on virtual time from the start.
  TScopedVirtualClock clock;
};

class ThemedPictures : public ControlPictures,
                       public ::testing::WithParamInterface<std::tuple<TPictureGroup, TPictureScheme>> {};

TEST_P(ThemedPictures, MatchTheirReferencePicture) {
  const auto& [group, scheme] = GetParam();
  TForm form(nullptr);
  form.SetSize(group.Width, group.Height);
  form.SetFillColor(scheme.Page);
  auto* theme = new TCorvaneStyleController(&form);
  // The scheme is set before Build, so the controls meet the final colours as soon as they get the
  // controller.
  theme->SetColorScheme(scheme.Scheme);
  group.Build(form, *theme);
  // For example "switches-default.png". Renaming a group or scheme means renaming its reference
  // files.
  ExpectPictureMatches(form, group.Name + "-" + scheme.Name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Groups, ThemedPictures,
                         ::testing::Combine(::testing::ValuesIn(Groups), ::testing::ValuesIn(Schemes)),
                         [](const auto& Info) {
                           // Joined with an underscore, as in "switches_default", because
                           // GoogleTest does not allow the hyphen of the file name in a test name.
                           return std::get<0>(Info.param).Name + "_" + std::get<1>(Info.param).Name;
                         });

// The tab control belongs to the platform and keeps its own colours.
TEST_F(ControlPictures, TheTabStripShowsEveryTabAndOpensTheActiveOneOntoItsPage) {
  TForm form(nullptr);
  form.SetSize(320, 120);
  form.SetFillColor(0xFFFFFFFF);
  auto* tabs = new TTabControl(&form);
  tabs->SetParent(&form);
  tabs->SetBounds(8, 8, 304, 104);
  for (const char* text : {"General", "Network", "About"}) {
    auto* tab = new TTabItem(&form);
    // The nesting is form, tab control, tab item, label: a label belongs to its tab's page, so
    // only the active tab's label should show.
    tab->SetParent(tabs);
    tab->SetText(text);
    auto* label = new TLabel(&form);
    label->SetParent(tab);
    label->SetAlign(TAlignLayout::Top);
    label->SetText(std::string("The ") + text + " page");
  }
  // Indexes start at 0, so this opens "Network", which has a neighbour on both sides. It is set
  // after the loop, once the tab it names exists.
  tabs->SetTabIndex(1);
  tabs->SetFocus();
  ExpectPictureMatches(form, "tabstrip.png");
}

} // namespace
} // namespace corvane::testing
