// The radio button: its group under its parent, keyboard moves and painting.

#include <corvane/controls/RadioButton.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Input.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>

namespace corvane {

namespace {

// The inset applies on every side, so in the 18-pixel circle the checked dot is 18 - 2 * 5 = 8
// pixels across.
constexpr float DotInset = 5;

} // namespace

const TClassInfo& TCorvaneRadioButton::StaticClassInfo() {
  using C = TCorvaneRadioButton;
  static const TClassInfo info = [] {
    TClassInfoBuilder<C> builder("TCorvaneRadioButton", &TControl::StaticClassInfo());
    builder.Creatable()
        .Property("GroupName", &C::GroupName, &C::SetGroupName, std::string{})
        .Property("IsChecked", &C::IsChecked, &C::SetIsChecked, false)
        .Event("OnChange", &C::OnChange, &C::SetOnChange);
    AddCaptionProperty(builder);
    return AddThemedProperties(builder).Build();
  }();
  return info;
}

TCorvaneRadioButton::TCorvaneRadioButton(TComponent* AOwner) : TCorvaneToggleControl(AOwner) {}

TCorvaneRadioButton::~TCorvaneRadioButton() { BeforeDestruction(); }

// Only direct children of the parent count, and names are compared exactly, so buttons that were
// never given a GroupName share one group too. Without a parent the button is a group of its own.
std::vector<TCorvaneRadioButton*> TCorvaneRadioButton::GroupMembers() {
  if (Parent() == nullptr) return {this};
  std::vector<TCorvaneRadioButton*> members;
  for (TFmxObject* child : Parent()->Children()) {
    auto* member = ClassCast<TCorvaneRadioButton>(child);
    if (member != nullptr && member->FGroupName == FGroupName) members.push_back(member);
  }
  return members;
}

// The others are unchecked before this button is checked, so their OnChange handlers run while it
// still reads as unchecked. One of those handlers may free this button, hence the watch before the
// last step.
void TCorvaneRadioButton::SetIsChecked(bool Value) {
  if (Value == FIsChecked) return;
  const TDestructionWatch alive(*this);
  if (Value) UncheckOthers();
  if (alive) StoreChecked(Value);
}

void TCorvaneRadioButton::StoreChecked(bool Value) {
  // Tested again although SetIsChecked has done so: a handler run by UncheckOthers may already
  // have checked this button, and OnChange must not be raised twice for one change.
  if (Value == FIsChecked) return;
  FIsChecked = Value;
  if (IsLoading()) return;
  RepaintUnlessLoading();
  // Last, because the handler may free the button.
  FOnChange(this);
}

void TCorvaneRadioButton::UncheckOthers() {
  for (TCorvaneRadioButton* member : GroupMembers())
    if (member != this) member->StoreChecked(false);
}

void TCorvaneRadioButton::SetGroupName(const std::string& Value) {
  if (Value == FGroupName) return;
  // Stored first, since GroupMembers looks for the current name. A checked newcomer then gives way
  // to a check it finds in the new group.
  FGroupName = Value;
  if (!FIsChecked) return;
  const auto members = GroupMembers();
  const bool another = std::ranges::any_of(members, [this](const TCorvaneRadioButton* member) {
    return member != this && member->FIsChecked;
  });
  if (another) StoreChecked(false);
}

void TCorvaneRadioButton::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  const TDestructionWatch alive(*this);
  TCorvaneToggleControl::KeyDown(Key, KeyChar, Shift);
  // The inherited handling may free or disable the button, so both are tested before the arrows
  // are looked at.
  if (!alive || !Enabled()) return;
  if (Key == vk::Down || Key == vk::Right) {
    Key = 0;
    MoveInGroup(1);
  } else if (Key == vk::Up || Key == vk::Left) {
    Key = 0;
    MoveInGroup(-1);
  }
}

void TCorvaneRadioButton::MoveInGroup(int Step) {
  std::vector<TCorvaneRadioButton*> members = GroupMembers();
  // Disabled and hidden members are skipped, but this button stays in the list whatever its state,
  // because its index is the starting point.
  std::erase_if(members, [this](const TCorvaneRadioButton* member) {
    return member != this && (!member->Enabled() || !member->Visible());
  });
  const auto count = static_cast<int>(members.size());
  if (count < 2) return;
  const auto self = static_cast<int>(std::ranges::find(members, this) - members.begin());
  // C++'s remainder keeps the sign, so count is added before the second one: with three members,
  // stepping back from 0 gives -1, then 2, the last member.
  TCorvaneRadioButton* next = members[static_cast<std::size_t>(((self + Step) % count + count) % count)];
  // The watch is on the button moved to, not on this one: the OnChange handlers run by the check
  // may free it before it gets the focus.
  const TDestructionWatch alive(*next);
  next->SetIsChecked(true);
  if (alive) next->SetFocus();
}

void TCorvaneRadioButton::PaintGlyph(TCanvas& Canvas, const TRectF& Circle, float Opacity) {
  const TCorvaneStyleController& theme = Theme();
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(FIsChecked ? theme.GetEffectiveButtonBackgroundColor() : theme.GetEffectiveBackgroundColor());
  Canvas.FillEllipse(Circle, Opacity);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetThickness(1);
  Canvas.Stroke().SetColor(FIsChecked ? theme.GetEffectiveButtonPressedBackgroundColor()
                                      : (IsMouseOver() ? theme.GetEffectiveButtonHoverBackgroundColor()
                                                       : theme.GetEffectiveBorderColor()));
  Canvas.DrawEllipse(Circle.Inflate(-0.5F, -0.5F), Opacity);
  if (!FIsChecked) return;
  Canvas.Fill().SetColor(theme.GetEffectiveButtonTextColor());
  Canvas.FillEllipse(Circle.Inflate(-DotInset, -DotInset), Opacity);
}

TAlphaColor TCorvaneRadioButton::CaptionColor() const { return Theme().GetEffectiveFontColor(); }

} // namespace corvane
