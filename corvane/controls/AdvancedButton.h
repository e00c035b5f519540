#pragma once

// TCorvaneAdvancedButton: the library's own push button. It carries a style-class record so
// that a layout places it by its class string, writes its own style into that string
// ("btn btn-primary btn-lg"), comes in three fixed sizes and a manual one whose height
// follows its caption, floats a count badge over itself, and can take its colours from a
// style controller.
//
//   AdvancedButton.cpp          construction, destruction, the property table, text and
//                               other setters, badge and style-controller hook-ups, loading
//   AdvancedButtonInput.cpp     the mouse, focus and click state machine
//   AdvancedButtonSizes.cpp     the size table, height rules, manual height, style classes
//                               and appearance
//   AdvancedButtonGroups.cpp    toggle groups: members, position, selection
//   AdvancedButtonAction.cpp    the action link
//   AdvancedButtonPaint.cpp     the body, border, selection mark, image and caption
//   AdvancedButtonGlow.cpp      the glow of hover, press, focus and selection
//   AdvancedButtonMarkup.cpp    the marked-up caption (wrapping in ButtonMarkup.cpp)
//   ButtonColors.cpp            fill, border and text colour by style and state
//   AdvancedButtonTabs.cpp      the linked tab control
//   AdvancedButtonClasses.cpp   class-string operations on the button itself
//   AdvancedButtonClassEditor.cpp  the run-time class editor opened on the button
//   ButtonSettings.cpp          the badge settings and the text offset

#include <corvane/controls/Badge.h>
#include <corvane/controls/ToggleGroupIndex.h>
#include <corvane/platform/Actions.h>
#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Font.h>
#include <corvane/platform/TextLayout.h>
#include <corvane/theme/StyleControllerLink.h>
#include <corvane/types/CSSEnums.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class TCorvaneAdvancedButton;
class TCorvaneCSS;
class TCanvas;
struct TButtonColors;
class TCorvaneImageSettings;
class TCorvaneStyleController;
class TGlowEffect;
class TTabControl;

// Colour style. The outline styles are ordinals 9 to 16.
enum class TCorvaneButtonStyle : std::uint8_t {
  bsPrimary,          // blue
  bsSecondary,        // grey
  bsSuccess,          // green
  bsDanger,           // red
  bsWarning,          // yellow
  bsInfo,             // cyan
  bsLight,            // light grey
  bsDark,             // near black
  bsLink,             // looks like a link
  bsOutlinePrimary,   // blue outline
  bsOutlineSecondary, // grey outline
  bsOutlineSuccess,   // green outline
  bsOutlineDanger,    // red outline
  bsOutlineWarning,   // yellow outline
  bsOutlineInfo,      // cyan outline
  bsOutlineLight,     // light grey outline
  bsOutlineDark,      // near black outline
  bsColorScheme,      // colours from the style controller
  bsCustomColour,     // the button's own custom colours
};

enum class TCorvaneButtonSize : std::uint8_t {
  bsSmall,   // 32 high, font 12
  bsDefault, // 40 high, font 14
  bsLarge,   // 48 high, font 16
  bsManual,  // height follows the caption
};

enum class TCorvaneButtonLayout : std::uint8_t {
  blTextOnly,     // the caption only
  blImageOnly,    // the image only
  blImageAndText, // both, placed by the image settings
};

template <>
struct TEnumNames<TCorvaneButtonStyle> {
  static constexpr std::string_view Values[] = {
      "bsPrimary",        "bsSecondary",      "bsSuccess",          "bsDanger",         "bsWarning",
      "bsInfo",           "bsLight",          "bsDark",             "bsLink",           "bsOutlinePrimary",
      "bsOutlineSecondary", "bsOutlineSuccess", "bsOutlineDanger",  "bsOutlineWarning", "bsOutlineInfo",
      "bsOutlineLight",   "bsOutlineDark",    "bsColorScheme",      "bsCustomColour"};
};
template <>
struct TEnumNames<TCorvaneButtonSize> {
  static constexpr std::string_view Values[] = {"bsSmall", "bsDefault", "bsLarge", "bsManual"};
};
template <>
struct TEnumNames<TCorvaneButtonLayout> {
  static constexpr std::string_view Values[] = {"blTextOnly", "blImageOnly", "blImageAndText"};
};

// The published settings of the button's badge. Each change calls OnChange once.
class TCorvaneButtonBadgeSettings : public TPersistent {
  CORVANE_CLASS(TCorvaneButtonBadgeSettings)
public:
  explicit TCorvaneButtonBadgeSettings(TCorvaneAdvancedButton* AOwner) : FOwner(AOwner) {}
  void Assign(const TPersistent& Source) override;

  [[nodiscard]] const std::string& Text() const { return FText; }
  void SetText(const std::string& Value);
  [[nodiscard]] TAlphaColor BadgeColor() const { return FBadgeColor; }
  void SetBadgeColor(TAlphaColor Value);
  [[nodiscard]] TBadgePosition Position() const { return FPosition; }
  void SetPosition(TBadgePosition Value);
  [[nodiscard]] float OffsetX() const { return FOffsetX; }
  void SetOffsetX(float Value);
  [[nodiscard]] float OffsetY() const { return FOffsetY; }
  void SetOffsetY(float Value);
  [[nodiscard]] bool PulsateEnabled() const { return FPulsateEnabled; }
  void SetPulsateEnabled(bool Value);
  [[nodiscard]] int PulsateCount() const { return FPulsateCount; }
  void SetPulsateCount(int Value);
  [[nodiscard]] TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
  [[nodiscard]] TCorvaneAdvancedButton* OwnerButton() const { return FOwner; }

private:
  template <class T>
  void Change(T& Field, const T& Value);

  TCorvaneAdvancedButton* FOwner;
  std::string FText;
  TAlphaColor FBadgeColor = 0xFFFF0000;
  TBadgePosition FPosition = TBadgePosition::bpTopRight;
  float FOffsetX = 8;
  float FOffsetY = -8;
  bool FPulsateEnabled = false;
  int FPulsateCount = 0;
  TNotifyEvent FOnChange;
};

// Extra insets of the button's text rectangle.
class TCorvaneTextOffset : public TPersistent {
  CORVANE_CLASS(TCorvaneTextOffset)
public:
  explicit TCorvaneTextOffset(TCorvaneAdvancedButton* AOwner) : FOwner(AOwner) {}
  void Assign(const TPersistent& Source) override;

  [[nodiscard]] float Top() const { return FTop; }
  void SetTop(float Value);
  [[nodiscard]] float Bottom() const { return FBottom; }
  void SetBottom(float Value);
  [[nodiscard]] float Left() const { return FLeft; }
  void SetLeft(float Value);
  [[nodiscard]] float Right() const { return FRight; }
  void SetRight(float Value);
  [[nodiscard]] TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
  void Change(float& Field, float Value);

  TCorvaneAdvancedButton* FOwner;
  float FTop = 0;
  float FBottom = 0;
  float FLeft = 0;
  float FRight = 0;
  TNotifyEvent FOnChange;
};

// The link the button hands out for its action: a tab-changing action never takes over the
// enabled state directly, the button decides it from the tab control.
class TCorvaneButtonActionLink : public TActionLink {
public:
  using TActionLink::TActionLink;
  [[nodiscard]] bool IsEnabledLinked() const override;
  [[nodiscard]] bool IsVisibleLinked() const override;
  void SetEnabled(bool Value) override;
  void SetVisible(bool Value) override;
  bool Update() override;
};

// Whether a control linked to Action should be enabled: a tab-changing action for the tab
// already shown is not; any other custom action by its own Enabled.
bool ActionEnabledState(const TControl* Control, TBasicAction* Action);

class TCorvaneAdvancedButton : public TControl {
  CORVANE_CLASS(TCorvaneAdvancedButton)
public:
  explicit TCorvaneAdvancedButton(TComponent* AOwner);
  ~TCorvaneAdvancedButton() override;

  // ---- Style and size ----
  [[nodiscard]] TCorvaneButtonStyle ButtonStyle() const { return FButtonStyle; }
  void SetButtonStyle(TCorvaneButtonStyle Value);
  [[nodiscard]] TCorvaneButtonSize ButtonSize() const { return FButtonSize; }
  void SetButtonSize(TCorvaneButtonSize Value);
  [[nodiscard]] TCorvaneButtonLayout ButtonLayout() const { return FButtonLayout; }
  void SetButtonLayout(TCorvaneButtonLayout Value);

  // ---- Text ----
  [[nodiscard]] const std::string& Text() const { return FText; }
  // A caption with markup tags also becomes the markup caption, and switches it on.
  void SetText(const std::string& Value);
  [[nodiscard]] const std::string& HTMLText() const { return FHTMLText; }
  void SetHTMLText(const std::string& Value);
  [[nodiscard]] bool UseHTMLText() const { return FUseHTMLText; }
  void SetUseHTMLText(bool Value);
  TFont& Font() { return FFont; }
  [[nodiscard]] const TFont& Font() const { return FFont; }
  void SetFont(const TFont& Value);
  [[nodiscard]] TTextAlign TextAlign() const { return FTextAlign; }
  void SetTextAlign(TTextAlign Value);
  [[nodiscard]] TTextAlign VertTextAlign() const { return FVertTextAlign; }
  void SetVertTextAlign(TTextAlign Value);

  // ---- Settings objects (writing copies into the owned object) ----
  TCorvaneImageSettings& ImageSettings() { return *FImageSettings; }
  [[nodiscard]] const TCorvaneImageSettings& ImageSettings() const { return *FImageSettings; }
  void SetImageSettings(const TCorvaneImageSettings* Value);
  TCorvaneButtonBadgeSettings& BadgeSettings() { return *FBadgeSettings; }
  [[nodiscard]] const TCorvaneButtonBadgeSettings& BadgeSettings() const { return *FBadgeSettings; }
  void SetBadgeSettings(const TCorvaneButtonBadgeSettings* Value);
  TCorvaneTextOffset& TextOffset() { return *FTextOffset; }
  [[nodiscard]] const TCorvaneTextOffset& TextOffset() const { return *FTextOffset; }
  void SetTextOffset(const TCorvaneTextOffset* Value);
  TCorvaneCSS& CorvaneCSS() { return *FCorvaneCSS; }
  [[nodiscard]] const TCorvaneCSS& CorvaneCSS() const { return *FCorvaneCSS; }
  void SetCorvaneCSS(const TCorvaneCSS& Value);
  // Opens the run-time class editor on this button's classes; True when it closed with OK.
  bool EditCSSClasses();

  // ---- Effects and appearance ----
  [[nodiscard]] bool ShowFocusRing() const { return FShowFocusRing; }
  void SetShowFocusRing(bool Value);
  // Stored only.
  [[nodiscard]] bool RippleEffect() const { return FRippleEffect; }
  void SetRippleEffect(bool Value) { FRippleEffect = Value; }
  [[nodiscard]] bool HoverEffect() const { return FHoverEffect; }
  void SetHoverEffect(bool Value);
  // Stored; no shadow is drawn.
  [[nodiscard]] bool DropShadow() const { return FDropShadow; }
  void SetDropShadow(bool Value);
  // The control's opacity while disabled.
  [[nodiscard]] float DisabledOpacity() const { return FDisabledOpacity; }
  void SetDisabledOpacity(float Value);
  // Writing it sets both radii too. A radius of 0 everywhere becomes the size's radius.
  [[nodiscard]] float CornerRadius() const { return FCornerRadius; }
  void SetCornerRadius(float Value);
  [[nodiscard]] float RadiusX() const { return FRadiusX; }
  void SetRadiusX(float Value);
  [[nodiscard]] float RadiusY() const { return FRadiusY; }
  void SetRadiusY(float Value);
  // Not owned; the button is told when the controller is destroyed and forgets it.
  [[nodiscard]] TCorvaneStyleController* StyleController() const { return FStyleController.Get(); }
  void SetStyleController(TCorvaneStyleController* Value);
  [[nodiscard]] TAlphaColor CustomFillColor() const { return FCustomFillColor; }
  void SetCustomFillColor(TAlphaColor Value);
  [[nodiscard]] TAlphaColor CustomStrokeColor() const { return FCustomStrokeColor; }
  void SetCustomStrokeColor(TAlphaColor Value);
  [[nodiscard]] TAlphaColor CustomFontColor() const { return FCustomFontColor; }
  void SetCustomFontColor(TAlphaColor Value);
  // Repaints; the colours are not kept.
  void SetGradientColors(TAlphaColor StartColor, TAlphaColor EndColor);

  // ---- Heights ----
  // Keep the height of the size table unless a height class hands it to the layout.
  [[nodiscard]] bool MaintainIntrinsicHeight() const { return FMaintainIntrinsicHeight; }
  void SetMaintainIntrinsicHeight(bool Value);
  // Lower bound of the manual height.
  [[nodiscard]] float MinimumHeight() const { return FMinimumHeight; }
  void SetMinimumHeight(float Value);
  void SetHeight(float Value) override;
  void SetBounds(float X, float Y, float AWidth, float AHeight) override;
  void SetVisible(bool Value) override;
  // A disabled button fades to DisabledOpacity.
  void SetEnabled(bool Value) override;
  // SyncStyleClasses, UpdateAppearance, ApplySizeMetrics.
  void ApplyCorvaneStyle();
  // ApplySizeMetrics, repaint, tell the parent layout.
  void RefreshButtonSize();
  // The fixed height of the size (40 for the manual size), unless a height class or a
  // layout decides the height.
  void ForceIntrinsicHeight();
  // The height the size table or, for the manual size, the caption asks for.
  [[nodiscard]] float IntrinsicHeight() const;
  // The manual height: the caption wrapped at the button's width, plus padding.
  [[nodiscard]] float CalculateManualHeight() const;
  [[nodiscard]] bool HasExplicitHeightClass() const;

  // ---- Groups ----
  [[nodiscard]] const std::string& GroupName() const { return FGroupName; }
  void SetGroupName(const std::string& Value);
  [[nodiscard]] bool StaysDown() const { return FStaysDown; }
  void SetStaysDown(bool Value);
  [[nodiscard]] bool IsSelected() const { return FIsSelected; }
  void SetIsSelected(bool Value);
  [[nodiscard]] bool Selected() const { return FIsSelected; }
  void SetSelected(bool Value);
  [[nodiscard]] bool KeepGroupTogether() const { return FKeepGroupTogether; }
  void SetKeepGroupTogether(bool Value);
  [[nodiscard]] TAlphaColor GroupSelectedColour() const { return FGroupSelectedColour; }
  void SetGroupSelectedColour(TAlphaColor Value);
  enum class TGroupPosition : std::uint8_t {
    gpNone,   // not drawn as part of a joined bar
    gpFirst,  // leftmost member
    gpMiddle, // between the first and the last
    gpLast,   // rightmost member
  };
  // The buttons of the parent with this button's group name, in child order; empty without
  // a group name or a parent.
  [[nodiscard]] std::vector<TCorvaneAdvancedButton*> GetGroupButtons() const;
  [[nodiscard]] TGroupPosition GetGroupPosition() const;
  // Moves this button to the right edge of LeftButton, on its row; nullptr does nothing.
  void PositionRightOf(TCorvaneAdvancedButton* LeftButton);

  // ---- Class-string operations on the button itself (see ClassOperations.h) ----
  [[nodiscard]] std::string GetComputedCSS();
  void AddCSSClass(const std::string& ClassName);
  void RemoveCSSClass(const std::string& ClassName);
  void ToggleCSSClass(const std::string& ClassName);
  [[nodiscard]] bool HasCSSClass(const std::string& ClassName);
  void ClearCSSClasses();
  void SetColumn(int Size);
  void SetColumn(int Size, int SmallSize);
  void SetColumn(int Size, int SmallSize, int MediumSize);
  void SetColumn(int Size, int SmallSize, int MediumSize, int LargeSize);
  void SetColumn(int Size, int SmallSize, int MediumSize, int LargeSize, int XLargeSize);
  void StartNewRow(bool Value);
  void StartNewRow(TCorvaneBreakpoint Breakpoint);
  void OptimizeForRowSharing();

  // ---- Other published values ----
  [[nodiscard]] int LayoutIndex() const;
  void SetLayoutIndex(int Value);
  // Free text for the application.
  [[nodiscard]] const std::string& DataString() const { return FDataString; }
  void SetDataString(const std::string& Value) { FDataString = Value; }
  [[nodiscard]] TNotifyEvent OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }
  // Assigning an action copies its caption, enabled state, visibility and hint.
  void SetAction(TBasicAction* Value) override;
  [[nodiscard]] TActionLinkClass GetActionLinkClass() const override;
  virtual void UpdateFromAction(TBasicAction* Sender, bool CheckDefaults);

  // ---- Linked tab control ----
  // A button whose action switches tabs follows its tab control: whenever the active tab
  // changes (after the tab control's own OnChange and the buttons linked before it), the
  // button re-evaluates its enabled state. Assigning such an action links its tab control;
  // the link ends with a new action, UnlinkTabControl, or either side's destruction.
  void LinkTabControl(TTabControl* TabControl);
  void UnlinkTabControl();
  [[nodiscard]] TTabControl* LinkedTabControl() const { return FTabControl; }
  void TabControlChanged(TObject* Sender);

  // ---- State ----
  [[nodiscard]] bool IsHovered() const { return FIsHovered; }
  [[nodiscard]] bool IsButtonPressed() const { return FIsPressed; }
  // The button's own badge and glow; nullptr once someone else has freed them.
  [[nodiscard]] TCorvaneBadge* Badge() const { return FBadge; }
  [[nodiscard]] TGlowEffect* GlowEffect() const { return FGlowEffect; }
  // Fill, border and text colour for the current style and state (ButtonColors.h).
  [[nodiscard]] TButtonColors GetStateColors() const;
  // The glow as the state wants it; a selected group member glows white (or in its outline
  // colour), on a designer only under the pointer.
  void ForceGlowEffectUpdate();
  struct TContentRects {
    TRectF TextRect;
    TRectF ImageRect; // empty without an image to show
  };
  // Where the caption and the image go inside the padding.
  [[nodiscard]] TContentRects CalculateContentRects() const;

  // ---- Input and framework ----
  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void DoMouseEnter() override;
  void DoMouseLeave() override;
  void DoEnter() override;
  void DoExit() override;
  void Loaded() override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) const override;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void ParentChanged() override;
  void Paint(TCanvas& Canvas) override;
  void Resize() override;
  void DoRealign() override;

private:
  // AdvancedButton.cpp
  void CreateChildren();
  void SettingsChanged(TObject* Sender);
  void SyncBadge(TObject* Sender);
  void UpdateBadgeVisibility();
  void RefreshBadgePosition();
  void UpdateBadgePulsate();
  void StyleControllerChanged(TObject* Sender);
  void NotifyParentLayout();
  void RepaintUnlessLoading();
  void AdjustHeightAfterTextChange();

  // AdvancedButtonSizes.cpp
  void SyncStyleClasses();
  void UpdateAppearance();
  void ApplySizeMetrics();
  void AdjustManualHeight();
  void ApplyHeight(float Height);
  // On focus loss a button that keeps its intrinsic height goes back to the fixed one.
  void ApplyFocusLossHeight();
  [[nodiscard]] bool OwnsItsHeight() const;
  // Whether the group width rule narrows a requested width now (a first or middle member of
  // a named group, not loading, the width above 8).
  [[nodiscard]] bool NarrowsForGroup(float Width) const;
  // The end of loading: a width a container gave the button while it was loading is narrowed
  // now, as the container's next pass would narrow it; a width read from the form already is.
  void SettleGroupWidthAfterLoading();

  // AdvancedButtonInput.cpp
  class TClickScope;
  [[nodiscard]] bool IsInside(float X, float Y) const;

  // AdvancedButtonGlow.cpp
  void UpdateGlowEffect();
  void ShowSelectionGlow();

  // AdvancedButtonPaint.cpp and AdvancedButtonMarkup.cpp
  [[nodiscard]] TRectF ContentRect() const;
  [[nodiscard]] bool HasImage() const;
  void DrawImage(TCanvas& Canvas, const TRectF& ImageRect, TAlphaColor TextColor) const;
  void DrawCaption(TCanvas& Canvas, const TRectF& TextRect, TAlphaColor TextColor) const;
  void DrawMarkupText(TCanvas& Canvas, const TRectF& TextRect, TAlphaColor TextColor) const;

  // AdvancedButtonGroups.cpp
  void DeselectGroupSiblings();
  void TakeGroupSelection(TToggleGroupIndex::TGroup& Group);
  [[nodiscard]] TToggleGroupIndex* GroupIndex() const;
  [[nodiscard]] TToggleGroupIndex::TGroup* IndexedGroup() const;
  void JoinGroupIndex();
  void LeaveGroupIndex();
  void FollowMoveInGroupIndex();

  // AdvancedButtonTabs.cpp
  // Links the tab control of a tab-changing action's tab and re-evaluates the enabled state.
  void FollowTabChangingAction();

  std::unique_ptr<TCorvaneCSS> FCorvaneCSS;
  TCorvaneButtonStyle FButtonStyle = TCorvaneButtonStyle::bsPrimary;
  TCorvaneButtonSize FButtonSize = TCorvaneButtonSize::bsDefault;
  std::unique_ptr<TCorvaneImageSettings> FImageSettings;
  TCorvaneBadge* FBadge = nullptr; // owned, a child of the button
  std::unique_ptr<TCorvaneButtonBadgeSettings> FBadgeSettings;
  std::unique_ptr<TCorvaneTextOffset> FTextOffset;
  bool FShowFocusRing = true;
  bool FRippleEffect = true;
  float FDisabledOpacity = 0.5F;
  bool FHoverEffect = true;
  float FCornerRadius = 6;
  float FRadiusX = 6;
  float FRadiusY = 6;
  bool FDropShadow = false;
  std::string FText = "Button";
  std::string FHTMLText;
  bool FUseHTMLText = false;
  TFont FFont;
  TTextAlign FTextAlign = TTextAlign::Center;
  TTextAlign FVertTextAlign = TTextAlign::Center;
  TNotifyEvent FOnClick;
  std::string FGroupName;
  // The parent whose toggle group index lists this button under FGroupName.
  TFmxObject* FGroupIndexParent = nullptr;
  bool FStaysDown = false;
  bool FIsSelected = false;
  bool FKeepGroupTogether = true;
  TAlphaColor FGroupSelectedColour = 0;
  bool FMaintainIntrinsicHeight = true;
  TStyleControllerLink FStyleController{TNotifyEvent(this, &TCorvaneAdvancedButton::StyleControllerChanged)};
  TAlphaColor FCustomFillColor = 0;
  TAlphaColor FCustomStrokeColor = 0;
  TAlphaColor FCustomFontColor = 0;
  bool FIsHovered = false;
  bool FIsPressed = false;
  bool FProcessingClick = false;
  TGlowEffect* FGlowEffect = nullptr; // owned, a child of the button
  TCorvaneButtonLayout FButtonLayout = TCorvaneButtonLayout::blTextOnly;
  TTabControl* FTabControl = nullptr; // not owned; free notification both ways
  bool FIsUpdatingFromTab = false;
  std::string FDataString;
  float FMinimumHeight = 40;
  bool FIsAdjustingHeight = false;
  // The width is a requested width narrowed by the group width rule: passed again unchanged
  // (a move, a height change), it is not narrowed twice.
  bool FWidthNarrowedForGroup = false;
};

} // namespace corvane
