// The advanced button's construction and destruction, its property table, the text and
// other plain setters, the badge and style-controller hook-ups, loading and streaming.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/layout/ControlData.h>
#include <corvane/platform/Animation.h>
#include <corvane/platform/Effects.h>
#include <corvane/platform/TabControl.h>
#include <corvane/platform/Text.h>
#include <corvane/theme/StyleController.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/ImageSettings.h>

#include <array>
#include <exception>
#include <string_view>

namespace corvane {

const TClassInfo& TCorvaneAdvancedButton::StaticClassInfo() {
  using C = TCorvaneAdvancedButton;
  using enum TCorvaneButtonStyle;
  // Built once, on the first call, and shared by every button after that. The casts pick one
  // overload where several accessors share a name; a bare member address would be ambiguous there.
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneAdvancedButton", &TControl::StaticClassInfo())
          .Creatable()
          .Property("ButtonStyle", &C::ButtonStyle, &C::SetButtonStyle, bsPrimary)
          .Property("ButtonSize", &C::ButtonSize, &C::SetButtonSize, TCorvaneButtonSize::bsDefault)
          .Property("Text", &C::Text, &C::SetText, std::string{})
          .Property("HTMLText", &C::HTMLText, &C::SetHTMLText, std::string{})
          .Property("UseHTMLText", &C::UseHTMLText, &C::SetUseHTMLText, false)
          .SubObject("Font", static_cast<TFont& (C::*)()>(&C::Font))
          .Property("TextAlign", &C::TextAlign, &C::SetTextAlign, TTextAlign::Center)
          .Property("VertTextAlign", &C::VertTextAlign, &C::SetVertTextAlign, TTextAlign::Center)
          .SubObject("ImageSettings", static_cast<TCorvaneImageSettings& (C::*)()>(&C::ImageSettings))
          .SubObject("BadgeSettings", static_cast<TCorvaneButtonBadgeSettings& (C::*)()>(&C::BadgeSettings))
          .SubObject("TextOffset", static_cast<TCorvaneTextOffset& (C::*)()>(&C::TextOffset))
          .Property("ShowFocusRing", &C::ShowFocusRing, &C::SetShowFocusRing, true)
          .Property("RippleEffect", &C::RippleEffect, &C::SetRippleEffect, true)
          .Property("HoverEffect", &C::HoverEffect, &C::SetHoverEffect, true)
          .Property("DropShadow", &C::DropShadow, &C::SetDropShadow, false)
          .PropertyNoDefault("DisabledOpacity", &C::DisabledOpacity, &C::SetDisabledOpacity)
          .Property("CornerRadius", &C::CornerRadius, &C::SetCornerRadius, 0.0F)
          .Property("RadiusX", &C::RadiusX, &C::SetRadiusX, 0.0F)
          .Property("RadiusY", &C::RadiusY, &C::SetRadiusY, 0.0F)
          .SubObject("CorvaneCSS", static_cast<TCorvaneCSS& (C::*)()>(&C::CorvaneCSS))
          .Property("StyleController", &C::StyleController, &C::SetStyleController,
                    static_cast<TCorvaneStyleController*>(nullptr))
          .Property("MaintainIntrinsicHeight", &C::MaintainIntrinsicHeight, &C::SetMaintainIntrinsicHeight, true)
          .Property("MinimumHeight", &C::MinimumHeight, &C::SetMinimumHeight, 0.0F)
          .Property("GroupName", &C::GroupName, &C::SetGroupName, std::string{})
          .Property("StaysDown", &C::StaysDown, &C::SetStaysDown, false)
          .Property("IsSelected", &C::IsSelected, &C::SetIsSelected, false)
          .Property("Selected", &C::Selected, &C::SetSelected, false)
          .NeverStored() // the same field as IsSelected, written once
          .Property("KeepGroupTogether", &C::KeepGroupTogether, &C::SetKeepGroupTogether, true)
          .Color("GroupSelectedColour", &C::GroupSelectedColour, &C::SetGroupSelectedColour, 0)
          .PropertyNoDefault("ButtonLayout", &C::ButtonLayout, &C::SetButtonLayout)
          .Property("LayoutIndex", static_cast<int (C::*)() const>(&C::LayoutIndex), &C::SetLayoutIndex, -1)
          .Property("DataString", &C::DataString, &C::SetDataString, std::string{})
          .Color("CustomFillColor", &C::CustomFillColor, &C::SetCustomFillColor, 0)
          .Color("CustomStrokeColor", &C::CustomStrokeColor, &C::SetCustomStrokeColor, 0)
          .Color("CustomFontColor", &C::CustomFontColor, &C::SetCustomFontColor, 0)
          .Property("Action", static_cast<TBasicAction* (C::*)() const>(&C::Action), &C::SetAction,
                    static_cast<TBasicAction*>(nullptr))
          .Event("OnClick", &C::OnClick, &C::SetOnClick)
          .Build();
  return info;
}

// ---- Construction and destruction ----

TCorvaneAdvancedButton::TCorvaneAdvancedButton(TComponent* AOwner)
    : TControl(AOwner), FCorvaneCSS(std::make_unique<TCorvaneCSS>(this)),
      FImageSettings(std::make_unique<TCorvaneImageSettings>(this)),
      FBadgeSettings(std::make_unique<TCorvaneButtonBadgeSettings>(this)),
      FTextOffset(std::make_unique<TCorvaneTextOffset>(this)) {
  // The size is set before the handler is attached, so this first change does not run
  // SettingsChanged on a button still under construction.
  FFont.SetSize(14);
  FFont.SetOnChanged(TNotifyEvent(this, &TCorvaneAdvancedButton::SettingsChanged));
  FImageSettings->SetOnChange(TNotifyEvent(this, &TCorvaneAdvancedButton::SettingsChanged));
  // The badge does not exist yet at this point. SyncBadge tests FBadge for null, so a change of
  // the settings record before CreateChildren does nothing.
  FBadgeSettings->SetOnChange(TNotifyEvent(this, &TCorvaneAdvancedButton::SyncBadge));
  FTextOffset->SetOnChange(TNotifyEvent(this, &TCorvaneAdvancedButton::SettingsChanged));
  SetCanFocus(true);
  SetBounds(0, 0, 120, 40);
  CreateChildren();
  // Classes first, then appearance, then size metrics: Loaded repeats the three steps in the same
  // order once the form file's values are in.
  SyncStyleClasses();
  UpdateAppearance();
  ApplySizeMetrics();
}

// Makes the two helpers that each button carries, the badge and the glow. The button owns both as
// components; FBadge and FGlowEffect are plain pointers to them, which Notification clears when
// either object is removed.
void TCorvaneAdvancedButton::CreateChildren() {
  auto* badge = new TCorvaneBadge(this);
  FBadge = badge;
  FreeNotification(badge); // someone may free the badge before the button
  badge->SetParent(this);
  // Each constructor run makes its own badge, so one written to a form file would come back as a
  // second badge beside it. GetChildren leaves it out as well.
  badge->SetStored(false);
  badge->SetFloatingMode(true);
  badge->SetTargetControl(this);
  badge->SetVisible(false);
  badge->SetHitTest(false);

  auto* glow = new TGlowEffect(this);
  FGlowEffect = glow;
  FreeNotification(glow);
  glow->SetParent(this);
  glow->SetStored(false);
  glow->SetEnabled(false);
  glow->SetGlowColor(0xFF0000FF);
  glow->SetSoftness(0.7F);
  glow->SetOpacity(0.9F);
}

TCorvaneAdvancedButton::~TCorvaneAdvancedButton() {
  BeforeDestruction();
  LeaveGroupIndex();
  UnlinkTabControl();
  // Cuts the font off from SettingsChanged, so that nothing in the rest of the teardown can start
  // a height change or a repaint through it.
  FFont.SetOnChanged({});
  // The badge goes before the records it reads; the glow goes with the other owned components.
  delete FBadge;
  // With the pointer null, SyncBadge and the other badge helpers return at once if they are still
  // reached during the rest of the teardown.
  FBadge = nullptr;
}

void TCorvaneAdvancedButton::Notification(TComponent* AComponent, TOperation Operation) {
  TControl::Notification(AComponent, Operation);
  // Only removal matters here: the pointers below must not outlive the objects they name. The
  // badge helpers test FBadge for null, so a button whose badge was freed by someone else works on
  // without one.
  if (Operation != TOperation::opRemove) return;
  if (AComponent == FBadge) FBadge = nullptr;
  if (AComponent == FGlowEffect) FGlowEffect = nullptr;
  if (AComponent == FTabControl) UnlinkTabControl();
}

// ---- Text ----

namespace {

// Entries must be lower case, because ContainsMarkup compares them with lowered text. "<font" and
// "<br" are left open so that tags with attributes match too, such as "<font color=red>". A tag
// not listed does not count: "<p>Hi</p>" stays a plain caption.
constexpr std::array<std::string_view, 14> MarkupTags{"<b>",  "</b>",   "<i>",       "</i>",   "<u>",
                                                      "</u>", "<font",  "</font>",   "<br",    "<br/>",
                                                      "<strong>", "</strong>", "<em>", "</em>"};

// Looks for a known tag anywhere in the text. "a < b" fails at once for want of a '>'; "1 < 2 > 0"
// passes that first test but holds no tag, so it is plain too; "<B>Go</B>" is markup.
bool ContainsMarkup(const std::string& Text) {
  if (Text.find('<') == std::string::npos || Text.find('>') == std::string::npos) return false;
  const std::string lower = LowerCaseAscii(Text);
  for (std::string_view tag : MarkupTags)
    if (lower.find(tag) != std::string::npos) return true;
  return false;
}

} // namespace

void TCorvaneAdvancedButton::SetText(const std::string& Value) {
  if (Value == FText) return;
  FText = Value;
  // Nothing switches the markup caption off again but its own setter.
  if (ContainsMarkup(FText)) {
    // The fields are written directly, not through SetHTMLText and SetUseHTMLText, so the height
    // is adjusted and the repaint asked for once, at the end, instead of three times.
    FHTMLText = FText;
    FUseHTMLText = true;
  }
  AdjustHeightAfterTextChange();
}

void TCorvaneAdvancedButton::SetHTMLText(const std::string& Value) {
  FHTMLText = Value;
  AdjustHeightAfterTextChange();
}

void TCorvaneAdvancedButton::SetUseHTMLText(bool Value) {
  FUseHTMLText = Value;
  AdjustHeightAfterTextChange();
}

void TCorvaneAdvancedButton::SetFont(const TFont& Value) { FFont.Assign(Value); }

// The common end of every caption change. Only a bsManual button takes its height from the
// caption, and during loading that waits for Loaded, which calls AdjustManualHeight when all
// properties have been read.
void TCorvaneAdvancedButton::AdjustHeightAfterTextChange() {
  if (FButtonSize == TCorvaneButtonSize::bsManual && !IsLoading()) AdjustManualHeight();
  RepaintUnlessLoading();
}

void TCorvaneAdvancedButton::SetTextAlign(TTextAlign Value) {
  if (Value == FTextAlign) return;
  FTextAlign = Value;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedButton::SetVertTextAlign(TTextAlign Value) {
  if (Value == FVertTextAlign) return;
  FVertTextAlign = Value;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedButton::SettingsChanged(TObject* Sender) {
  // The font, the image settings and the text offset share this handler. Only the font goes on to
  // the height adjustment; the other two need just a repaint.
  if (Sender == &FFont) {
    AdjustHeightAfterTextChange();
    return;
  }
  RepaintUnlessLoading();
}

void TCorvaneAdvancedButton::RepaintUnlessLoading() {
  // Loaded repaints once at its end, so the setters that run while a form is being read need not
  // each ask for it.
  if (!IsLoading() && !IsDestroying()) Repaint();
}

// ---- Other setters ----

void TCorvaneAdvancedButton::SetButtonStyle(TCorvaneButtonStyle Value) {
  if (Value == FButtonStyle) return;
  FButtonStyle = Value;
  // The classes are brought into line with the new style before the appearance is worked out, as
  // in the constructor and in Loaded.
  SyncStyleClasses();
  UpdateAppearance();
  RepaintUnlessLoading();
}

void TCorvaneAdvancedButton::SetButtonLayout(TCorvaneButtonLayout Value) {
  FButtonLayout = Value;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedButton::SetShowFocusRing(bool Value) {
  if (Value == FShowFocusRing) return;
  FShowFocusRing = Value;
  RepaintUnlessLoading();
}

void TCorvaneAdvancedButton::SetImageSettings(const TCorvaneImageSettings* Value) {
  // Copies into the existing record instead of replacing it, so references handed out earlier stay
  // valid and the record remains the one wired up in the constructor. A null value is ignored. The
  // next two setters work the same way.
  if (Value != nullptr) FImageSettings->Assign(*Value);
}

void TCorvaneAdvancedButton::SetBadgeSettings(const TCorvaneButtonBadgeSettings* Value) {
  if (Value != nullptr) FBadgeSettings->Assign(*Value);
}

void TCorvaneAdvancedButton::SetTextOffset(const TCorvaneTextOffset* Value) {
  if (Value != nullptr) FTextOffset->Assign(*Value);
}

void TCorvaneAdvancedButton::SetCorvaneCSS(const TCorvaneCSS& Value) { FCorvaneCSS->Assign(Value); }

namespace {
// Stores a differing custom colour; answers whether it changed.
bool ChangeColour(TAlphaColor& Field, TAlphaColor Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}
} // namespace

void TCorvaneAdvancedButton::SetCustomFillColor(TAlphaColor Value) {
  // ChangeColour has to stay on the left of the &&: it stores the colour under every style, and a
  // later switch to bsCustomColour then finds it. Only the refresh depends on the current style.
  // The same holds for the stroke and font colours.
  if (ChangeColour(FCustomFillColor, Value) && FButtonStyle == TCorvaneButtonStyle::bsCustomColour) {
    UpdateAppearance();
    RepaintUnlessLoading();
  }
}

void TCorvaneAdvancedButton::SetCustomStrokeColor(TAlphaColor Value) {
  if (ChangeColour(FCustomStrokeColor, Value) && FButtonStyle == TCorvaneButtonStyle::bsCustomColour) {
    UpdateAppearance();
    RepaintUnlessLoading();
  }
}

void TCorvaneAdvancedButton::SetCustomFontColor(TAlphaColor Value) {
  if (ChangeColour(FCustomFontColor, Value) && FButtonStyle == TCorvaneButtonStyle::bsCustomColour) {
    UpdateAppearance();
    RepaintUnlessLoading();
  }
}

void TCorvaneAdvancedButton::SetGradientColors(TAlphaColor /*StartColor*/, TAlphaColor /*EndColor*/) { Repaint(); }

int TCorvaneAdvancedButton::LayoutIndex() const { return GetControlLayoutIndex(this); }
void TCorvaneAdvancedButton::SetLayoutIndex(int Value) { SetControlLayoutIndex(this, Value); }

void TCorvaneAdvancedButton::SetVisible(bool Value) {
  TControl::SetVisible(Value);
  // Comes after the base call, because UpdateBadgePulsate reads the new Visible value; SetEnabled
  // keeps the same order for Enabled.
  UpdateBadgePulsate();
}

void TCorvaneAdvancedButton::SetEnabled(bool Value) {
  if (Value == Enabled()) return;
  TControl::SetEnabled(Value);
  // Skipped while loading, since Loaded works out the appearance itself.
  if (!IsLoading() && !IsDestroying()) UpdateAppearance();
  UpdateBadgePulsate();
}

// ---- Badge ----

void TCorvaneAdvancedButton::SyncBadge(TObject* /*Sender*/) {
  if (FBadge == nullptr) return;
  FBadge->SetText(FBadgeSettings->Text());
  FBadge->SetBadgeColor(FBadgeSettings->BadgeColor());
  FBadge->SetBadgePosition(FBadgeSettings->Position());
  FBadge->SetOffsetX(FBadgeSettings->OffsetX());
  FBadge->SetOffsetY(FBadgeSettings->OffsetY());
  FBadge->SetPulsateCount(FBadgeSettings->PulsateCount());
  // Has to follow SetText above: visibility is decided from the badge's own text, not from the
  // settings record.
  UpdateBadgeVisibility();
  RefreshBadgePosition();
  UpdateBadgePulsate();
}

void TCorvaneAdvancedButton::UpdateBadgeVisibility() {
  if (FBadge == nullptr) return;
  const std::string& text = FBadge->Text();
  // An empty text or a count of exactly "0" hides the badge. The comparison is textual, so "1",
  // "00" and "new" all show it.
  FBadge->SetVisible(!text.empty() && text != "0");
}

void TCorvaneAdvancedButton::RefreshBadgePosition() {
  if (FBadge != nullptr && FBadge->FloatingMode()) FBadge->RefreshFloatingPosition();
}

void TCorvaneAdvancedButton::UpdateBadgePulsate() {
  if (FBadge == nullptr || IsDestroying()) return;
  // Disabling or hiding the button stops the pulse without touching the stored setting, so it
  // starts again when the button is enabled and visible once more.
  FBadge->SetPulsateEnabled(Enabled() && Visible() && FBadgeSettings->PulsateEnabled());
}

// ---- Style controller ----

void TCorvaneAdvancedButton::SetStyleController(TCorvaneStyleController* Value) {
  // Giving the same controller again changes nothing, so a ButtonStyle chosen after the controller
  // was set is not pushed back to bsColorScheme.
  if (Value == FStyleController.Get()) return;
  FStyleController.Set(Value);
  // Written to the field, not through SetButtonStyle, so the appearance is worked out once, below.
  // Taking the controller away with null leaves the style as it is.
  if (Value != nullptr) FButtonStyle = TCorvaneButtonStyle::bsColorScheme;
  UpdateAppearance();
  if (!IsLoading()) Repaint();
}

// Also called when the controller is destroyed; the link is empty then, with nothing to
// take an appearance from.
void TCorvaneAdvancedButton::StyleControllerChanged(TObject* /*Sender*/) {
  if (FStyleController.Get() == nullptr) return;
  UpdateAppearance();
  RepaintUnlessLoading();
}

// ---- Parent layout ----

// Repaints only: the layout decides itself whether a pass is due.
void TCorvaneAdvancedButton::NotifyParentLayout() {
  if (IsDestroying() || Parent() == nullptr) return;
  try {
    if (TControl* parent = ParentControl()) {
      parent->InvalidateRect(parent->LocalRect());
      parent->Repaint();
    }
    // Climbs to the nearest ancestor whose class name contains "CorvaneLayout" and stops there.
    // For a button on a panel inside a layout, the panel is repainted above and the layout here;
    // layouts further out are not asked. The climb also ends at an ancestor that is being
    // destroyed.
    for (TFmxObject* node = Parent(); node != nullptr && !node->IsDestroying(); node = node->Parent()) {
      if (node->ClassName().find("CorvaneLayout") == std::string_view::npos) continue;
      if (TControl* layout = node->AsControl()) {
        layout->InvalidateRect(layout->LocalRect());
        layout->Repaint();
      }
      break;
    }
  } catch (const std::exception&) {
    // A repaint request never fails the button.
  }
}

// ---- Loading and streaming ----

void TCorvaneAdvancedButton::SettleGroupWidthAfterLoading() {
  // Only a button in a group has its width narrowed, so without a group name there is nothing to
  // settle.
  if (FGroupName.empty()) return;
  // Read from the form, the width was written with the rule applied (a last member's needs
  // none): moves keep it, and the next request decides anew.
  FWidthNarrowedForGroup = true;
  const auto* data = FindData<TCorvaneControlData>();
  // Goes on only if the current parent has already placed the button, so that its width came from
  // the layout and not from the file. The null test matters for a button without a parent: two
  // nulls would otherwise compare equal and count as placed.
  if (data == nullptr || data->PlacedBy == nullptr || data->PlacedBy != Parent()) return;
  FWidthNarrowedForGroup = NarrowsForGroup(Width());
  // A placed width of 200 becomes 192 if the rule applies and stays 200 if not. The base class
  // SetBounds is called on purpose: the button's own would take the narrowed width for a new
  // request.
  if (FWidthNarrowedForGroup) TControl::SetBounds(Position().X(), Position().Y(), Width() - 8, Height());
}

void TCorvaneAdvancedButton::Loaded() {
  TControl::Loaded();
  // Before anything below sets the button's bounds: they would take its width for a request.
  SettleGroupWidthAfterLoading();
  SyncStyleClasses();
  UpdateAppearance();
  // Comes after the style steps and before AdjustManualHeight, so a manual height is measured with
  // the final font size and padding.
  ApplySizeMetrics(); // the size table wins over a stored font size and padding
  // A manual size follows its caption even when the file already gave it its final width,
  // so that no resize comes to ask for it.
  AdjustManualHeight();
  // A form file may name the action's tab after the button's action.
  FollowTabChangingAction();
  Repaint();
  UpdateGlowEffect();
  // The selection and the group name are separate properties, so the pair can be judged only now
  // that the whole form has been read.
  if (FIsSelected && !FGroupName.empty()) ForceGlowEffectUpdate();
  // The same closing order as in SyncBadge: whether the badge shows, where it sits, whether it
  // pulses.
  UpdateBadgeVisibility();
  RefreshBadgePosition();
  UpdateBadgePulsate();
  // Last, so that the parent and its layout repaint around a button whose size and looks are
  // settled.
  NotifyParentLayout();
}

namespace {

// Recognises design-time helpers by class name alone, so their types need not be known here. Apart
// from the "T_" prefix the words match anywhere in the name: a class called "TSelectionPoint"
// would be left out.
bool IsDesignSurfaceObject(const TComponent& Object) {
  const std::string_view name = Object.ClassName();
  return name.find("TGrabHandle") != std::string_view::npos || name.find("DesignInfo") != std::string_view::npos ||
         name.find("Selection") != std::string_view::npos || name.find("Guide") != std::string_view::npos ||
         name.starts_with("T_");
}

} // namespace

// Owned components first, then children owned elsewhere; the glow, animations and badges
// that are not stored never reach a form file.
void TCorvaneAdvancedButton::GetChildren(const TGetChildProc& Proc, TComponent* /*Root*/) const {
  // The pointer tests cover the button's own helpers, the cast covers TFloatAnimation and classes
  // derived from it. A badge that someone else added is written as long as its Stored is true.
  auto skipped = [this](const TComponent* object) {
    if (object == FGlowEffect || object == FBadge || dynamic_cast<const TFloatAnimation*>(object) != nullptr)
      return true;
    const auto* badge = dynamic_cast<const TCorvaneBadge*>(object);
    return (badge != nullptr && !badge->Stored()) || object->IsSubComponent();
  };
  for (TComponent* owned : Components())
    if (!skipped(owned)) Proc(owned);
  // The owner test keeps an object from being written twice: a label both owned by and placed on
  // the button already came in the first loop, while one owned by the form but placed on the
  // button comes only here.
  for (TFmxObject* child : Children())
    if (child->Owner() != this && !skipped(child) && !IsDesignSurfaceObject(*child)) Proc(child);
}

} // namespace corvane
