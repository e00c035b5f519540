// Kinds of children: the kind each control gets and what the container then does with it
// (default span, natural height, forwarded clicks), the kind kept from admission, and a
// child that moves to another container.

#include "HeightsTestDoubles.h"

#include <corvane/controls/AdvancedImage.h>
#include <corvane/controls/CheckBox.h>
#include <corvane/controls/FamilyControls.h>
#include <corvane/controls/Grid.h>
#include <corvane/controls/ProgressBar.h>
#include <corvane/controls/RadioButton.h>
#include <corvane/controls/Switch.h>
#include <corvane/layout/ChildKinds.h>
#include <corvane/layout/ControlData.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Label.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace corvane::testing {
namespace {

// A class name given as a template argument; converts implicitly from a string literal so
// that TNamedControl<"TSearchEdit"> reads as what it is.
template <std::size_t Size>
struct TClassName {
  // A class type used as a template argument may have only public members, so the text stays
  // public. It includes the closing zero, which View leaves out: "TGrabHandle" makes Size 12 and a
  // view of 11 characters.
  char Text[Size]{};
  constexpr TClassName(const char (&Name)[Size]) { std::copy_n(Name, Size, Text); }
  [[nodiscard]] constexpr std::string_view View() const { return {Text, Size - 1}; }
};

// A control of an application's own, known to the layout only by the name of its class.
template <TClassName RegisteredName>
class TNamedControl : public TControl {
  CORVANE_CLASS(TNamedControl)
public:
  using TControl::TControl;
};

// Each name is a class of its own with its own static info, built once on the first call. The view
// handed to the builder stays valid because the template argument it points into lives as long as
// the program. The parent is plain TControl, so nothing but the name can tell such a control's
// kind.
template <TClassName RegisteredName>
const TClassInfo& TNamedControl<RegisteredName>::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TNamedControl>(RegisteredName.View(), &TControl::StaticClassInfo()).Build();
  return info;
}

using TGrabHandle = TNamedControl<"TGrabHandle">;

// A family label under a name without "Label": still a label.
class TCaption : public TCorvaneLabel {
  CORVANE_CLASS(TCaption)
public:
  using TCorvaneLabel::TCorvaneLabel;
  // Called here while the object is still a TCaption; once the base destructors run, virtual calls
  // no longer reach this class.
  ~TCaption() override { BeforeDestruction(); }
};

// The parent info is the family label's, so the descent is on record although the name says
// nothing of a label.
const TClassInfo& TCaption::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TCaption>("TCaption", &TCorvaneLabel::StaticClassInfo()).Build();
  return info;
}

// A framework label under a name without "Label".
class TStaticText : public TLabel {
  CORVANE_CLASS(TStaticText)
public:
  using TLabel::TLabel;
};

const TClassInfo& TStaticText::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TStaticText>("TStaticText", &TLabel::StaticClassInfo()).Build();
  return info;
}

using TMakeControl = std::function<std::unique_ptr<TControl>()>;

// Returns a maker instead of a control, so that the table holds no live controls. Each case
// creates its own without an owner and the unique_ptr frees it at the end of that case.
template <class T>
TMakeControl Make() {
  return [] { return std::make_unique<T>(nullptr); };
}

// 5 and 7 differ from each other and from the 3 and 12 that other kinds get, so a span taken from
// the wrong setting cannot pass by chance.
constexpr int CLabelColumns = 5;
constexpr int CEditColumns = 7;
// Equal to none of the fixed natural heights in the table, so an answer of 77 means that the
// control kept the height it had.
constexpr float COwnHeight = 77;

struct TKindCase {
  const char* Name;
  TMakeControl MakeControl;
  TChildKind Kind;
  // What GetDefaultLargeSpan answers for the control: the label columns, the edit columns, 3 for
  // buttons or 12 for the rest.
  int LargeSpan;
  // Nothing where the height depends on fonts.
  std::optional<float> NaturalHeight;
  bool TakesClicks;
};

class ChildKinds : public LayoutFixture {
protected:
  ChildKinds() {
    // Despite their names, the two settings serve kinds of children here: the LG value becomes the
    // span of labels and the MD value that of edits and combo boxes.
    Layout->SetDefaultColumnsLG(CLabelColumns);
    Layout->SetDefaultColumnsMD(CEditColumns);
  }
};

TEST_F(ChildKinds, EachControlGetsItsKindAndTheKindsAnswers) {
  // Descent comes before the name: TStaticText and TCaption count as labels without the word in
  // their names. The name is consulted for controls of no known class, and the result is a kind of
  // its own: a TCaptionLabel gets the label columns but, unlike a TLabel, takes forwarded clicks.
  const TKindCase cases[] = {
      {"grid item", Make<TGridItem>(), TChildKind::OtherControl, 12, 32, true},
      {"framework label", Make<TLabel>(), TChildKind::FrameworkLabel, CLabelColumns, 32, false},
      {"framework label by another name", Make<TStaticText>(), TChildKind::FrameworkLabel, CLabelColumns, 32, false},
      {"framework edit", Make<TEdit>(), TChildKind::FrameworkEdit, CEditColumns, 32, true},
      {"named label", Make<TNamedControl<"TCaptionLabel">>(), TChildKind::NamedLabel, CLabelColumns, 32, true},
      {"named edit", Make<TNamedControl<"TSearchEdit">>(), TChildKind::NamedEdit, CEditColumns, 32, true},
      {"named combo box", Make<TNamedControl<"TFontComboBox">>(), TChildKind::NamedEdit, CEditColumns, 32, true},
      {"named button", Make<TNamedControl<"TSpeedButton">>(), TChildKind::NamedButton, 3, 32, true},
      {"family label", Make<TCorvaneLabel>(), TChildKind::FamilyLabel, CLabelColumns, 24, false},
      {"family label by another name", Make<TCaption>(), TChildKind::FamilyLabel, CLabelColumns, 24, false},
      {"family button", Make<TCorvaneButton>(), TChildKind::FamilyButton, 3, 38, true},
      {"family edit", Make<TCorvaneEdit>(), TChildKind::FamilyEdit, CEditColumns, 38, true},
      {"family memo", Make<TCorvaneMemo>(), TChildKind::FamilyMemo, 12, 80, true},
      {"family rectangle", Make<TCorvaneRectangle>(), TChildKind::FamilyRectangle, 12, 50, true},
      {"family panel", Make<TCorvanePanel>(), TChildKind::FamilyPanel, 12, 100, true},
      {"advanced button", Make<TCorvaneAdvancedButton>(), TChildKind::AdvancedButton, 3, 32, true},
      {"rich-text label", Make<TCorvaneAdvancedHTMLLabel>(), TChildKind::RichTextLabel, CLabelColumns, std::nullopt,
       false},
      {"advanced panel", Make<TCorvaneAdvancedPanel>(), TChildKind::AdvancedPanel, 12, COwnHeight, true},
      {"advanced image", Make<TCorvaneAdvancedImage>(), TChildKind::AdvancedImage, 12, COwnHeight, true},
      {"progress circle", Make<TCorvaneProgressCircle>(), TChildKind::ProgressCircle, 12, 120, true},
      {"switch", Make<::corvane::TCorvaneSwitch>(), TChildKind::ToggleControl, 12, COwnHeight, true},
      {"check box", Make<::corvane::TCorvaneCheckBox>(), TChildKind::ToggleControl, 12, COwnHeight, true},
      {"radio button", Make<::corvane::TCorvaneRadioButton>(), TChildKind::ToggleControl, 12, COwnHeight, true},
      {"progress bar", Make<::corvane::TCorvaneProgressBar>(), TChildKind::ProgressBar, 12, COwnHeight, true},
      {"data grid", Make<::corvane::TCorvaneGrid>(), TChildKind::DataGrid, 12, COwnHeight, true},
      {"grab handle", Make<TGrabHandle>(), TChildKind::GrabHandle, 12, 32, true},
  };
  for (const TKindCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::unique_ptr<TControl> control = c.MakeControl();
    // Set before the layout is asked, because kinds without a natural height answer with the
    // control's current one.
    control->SetHeight(COwnHeight);
    EXPECT_EQ(DecideChildKind(*control), c.Kind);
    // The control was never given a parent, so there is no kept kind to read and KindOf has to
    // reach the same answer as the fresh decision.
    EXPECT_EQ(KindOf(*control), c.Kind);
    EXPECT_EQ(Layout->GetDefaultLargeSpan(control.get()), c.LargeSpan);
    // The rich-text label has no fixed number to compare with, so its height is left out while its
    // other answers are still checked.
    if (c.NaturalHeight) {
      EXPECT_EQ(Layout->ResolveChildHeight(control.get()), *c.NaturalHeight);
    }
    EXPECT_EQ(PolicyOf(c.Kind).TakesForwardedClicks, c.TakesClicks);
  }
}

TEST_F(ChildKinds, OnlyTheGrabHandleIsNeverManaged) {
  TGrabHandle handle(nullptr);
  // A null record is how the layout leaves a control out, so callers of this lookup must be ready
  // for it.
  EXPECT_EQ(Layout->GetControlCorvaneCSS(&handle), nullptr);
  TGridItem item(nullptr);
  EXPECT_NE(Layout->GetControlCorvaneCSS(&item), nullptr);
}

TEST_F(ChildKinds, TheKindIsKeptFromAdmission) {
  auto* edit = new TCorvaneEdit(Owner.get());
  // Having an owner does not attach the data; that happens when the control enters the container
  // through SetParent.
  EXPECT_EQ(edit->FindData<TCorvaneControlData>(), nullptr);
  edit->SetParent(Layout);
  const auto* data = edit->FindData<TCorvaneControlData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Kind, TChildKind::FamilyEdit);
  // What the kept kind stands for: an edit keeps its natural height whatever it is given.
  Layout->SetBounds(0, 0, 400, 300);
  // The container puts the height back to 38, the natural height of a family edit in the table
  // above, so the 90 does not last.
  edit->SetHeight(90);
  EXPECT_EQ(edit->Height(), 38);
}

TEST_F(ChildKinds, AChildMovedToAnotherContainerTakesItsKindAlong) {
  TCorvaneLayout* other = NewLoadedLayout(*Owner, 400, 300);
  // 44 differs from the 32 an advanced button gets by default, so the final height tells which
  // container set it.
  other->SetDefaultControlHeight(44); // imposes its default height on advanced buttons
  auto* button = new TCorvaneAdvancedButton(Owner.get());
  button->SetParent(Layout);
  const auto* data = button->FindData<TCorvaneControlData>();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->Kind, TChildKind::AdvancedButton);
  button->SetParent(other);
  // The address is compared as well as the kind: the data stays with the control and is not built
  // anew, so a pointer taken before the move remains valid.
  EXPECT_EQ(button->FindData<TCorvaneControlData>(), data);
  EXPECT_EQ(data->Kind, TChildKind::AdvancedButton);
  EXPECT_EQ(button->Height(), 44);
}

} // namespace
} // namespace corvane::testing
