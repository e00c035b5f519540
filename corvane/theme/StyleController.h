#pragma once

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Component.h>
#include <corvane/platform/Corners.h>
#include <corvane/platform/Event.h>
#include <corvane/theme/ColorSets.h>
#include <corvane/theme/GridColorScheme.h>

#include <memory>
#include <vector>

namespace corvane {

// A form's theme: a colour scheme and one colour set per kind of control. Controls ask it
// for their colours through the GetEffective... functions and subscribe to be called back
// whenever the scheme or any colour-set value changes.
//
// Subscribers are called in the order they subscribed, with the controller as Sender, then
// OnStyleChanged. A subscriber must unsubscribe before it dies; one that unsubscribes
// (itself or another) while a notification runs is not called afterwards, and one that
// subscribes during a notification is first called on the next one. A handler may free the
// controller: the notification then stops, and OnStyleChanged is not raised.
class TCorvaneStyleController : public TComponent {
  CORVANE_CLASS(TCorvaneStyleController)
public:
  explicit TCorvaneStyleController(TComponent* AOwner);
  ~TCorvaneStyleController() override;

  [[nodiscard]] TCorvaneGridColorScheme ColorScheme() const { return FColorScheme; }
  // Raises corvane::Exception for a value outside the enumeration.
  void SetColorScheme(TCorvaneGridColorScheme Value);

  // The controller's own sets. Writing one copies the given set's values into the
  // controller's set, which it keeps, and then notifies once.
  [[nodiscard]] TCorvaneAdvancedPanelStyles& AdvancedPanelStyles() { return FAdvancedPanelStyles; }
  [[nodiscard]] const TCorvaneAdvancedPanelStyles& AdvancedPanelStyles() const { return FAdvancedPanelStyles; }
  void SetAdvancedPanelStyles(const TCorvaneAdvancedPanelStyles& Value);
  [[nodiscard]] TCorvaneLayoutColors& LayoutColors() { return FLayoutColors; }
  [[nodiscard]] const TCorvaneLayoutColors& LayoutColors() const { return FLayoutColors; }
  void SetLayoutColors(const TCorvaneLayoutColors& Value);
  [[nodiscard]] TCorvaneAdvancedProgressBarStyles& AdvancedProgressBarStyles() { return FAdvancedProgressBarStyles; }
  [[nodiscard]] const TCorvaneAdvancedProgressBarStyles& AdvancedProgressBarStyles() const {
    return FAdvancedProgressBarStyles;
  }
  void SetAdvancedProgressBarStyles(const TCorvaneAdvancedProgressBarStyles& Value);
  [[nodiscard]] TCorvaneAdvancedProgressCircleStyles& AdvancedProgressCircleStyles() {
    return FAdvancedProgressCircleStyles;
  }
  [[nodiscard]] const TCorvaneAdvancedProgressCircleStyles& AdvancedProgressCircleStyles() const {
    return FAdvancedProgressCircleStyles;
  }
  void SetAdvancedProgressCircleStyles(const TCorvaneAdvancedProgressCircleStyles& Value);
  [[nodiscard]] TCorvaneAdvancedButtonColors& AdvancedButtonColors() { return FAdvancedButtonColors; }
  [[nodiscard]] const TCorvaneAdvancedButtonColors& AdvancedButtonColors() const { return FAdvancedButtonColors; }
  void SetAdvancedButtonColors(const TCorvaneAdvancedButtonColors& Value);
  [[nodiscard]] TCorvaneAdvancedSwitchColors& AdvancedSwitchColors() { return FAdvancedSwitchColors; }
  [[nodiscard]] const TCorvaneAdvancedSwitchColors& AdvancedSwitchColors() const { return FAdvancedSwitchColors; }
  void SetAdvancedSwitchColors(const TCorvaneAdvancedSwitchColors& Value);

  // Adds the handler unless an equal one (same method of the same object) is subscribed.
  // An unassigned handler has nothing to call and is not added.
  void Subscribe(const TNotifyEvent& ANotifyEvent);
  // Removes the equal handler, if any.
  void Unsubscribe(const TNotifyEvent& ANotifyEvent);

  [[nodiscard]] TNotifyEvent OnStyleChanged() const { return FOnStyleChanged; }
  void SetOnStyleChanged(TNotifyEvent Value) { FOnStyleChanged = std::move(Value); }

  // ---- Effective values (EffectiveColors.cpp) ----

  // Grid: the built-in table, or for gcsCustom the grid set's value of the same name.
  [[nodiscard]] TAlphaColor GetEffectiveHeaderBackgroundColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveHeaderFontColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveBackgroundColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveFontColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveBorderColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveAlternateRowColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveSelectedRowColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveHoverColor() const;

  // Panel fill and stroke and progress-bar text: the set's value wins in every scheme once
  // it differs from its initial value.
  [[nodiscard]] TAlphaColor GetEffectivePanelFillColor() const;
  [[nodiscard]] TAlphaColor GetEffectivePanelStrokeColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveProgressBarBackgroundColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveProgressBarProgressColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveProgressBarTextColor() const;

  [[nodiscard]] TAlphaColor GetEffectiveProgressCircleProgressColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveProgressCircleUnusedColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveProgressCircleIndicatorColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveProgressCircleTextColor() const;

  // Outside gcsCustom, hover and pressed are the effective background darkened, and the
  // border is the effective background.
  [[nodiscard]] TAlphaColor GetEffectiveButtonBackgroundColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveButtonTextColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveButtonHoverBackgroundColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveButtonPressedBackgroundColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveButtonBorderColor() const;
  // 0: the controller offers no colour.
  [[nodiscard]] TAlphaColor GetEffectiveButtonGroupSelectedColour() const;

  // Switch: a set value other than 0 wins in every scheme; the border is always the set's.
  [[nodiscard]] TAlphaColor GetEffectiveSwitchOnColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveSwitchOffColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveSwitchThumbColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveSwitchTextColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveSwitchBorderColor() const;

  // The sets' own values, whatever the scheme.
  [[nodiscard]] float GetEffectivePanelStrokeThickness() const;
  [[nodiscard]] TCorners GetEffectivePanelCorners() const;
  [[nodiscard]] TCornerType GetEffectivePanelCornerType() const;
  [[nodiscard]] float GetEffectivePanelXRadius() const;
  [[nodiscard]] float GetEffectivePanelYRadius() const;
  [[nodiscard]] float GetEffectivePanelHeaderHeight() const;
  [[nodiscard]] float GetEffectivePanelFooterHeight() const;
  [[nodiscard]] TAlphaColor GetEffectiveLayoutStandardColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveLayoutHoverColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveLayoutClickedColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveLayoutEvenRowColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveLayoutOddRowColor() const;
  [[nodiscard]] TAlphaColor GetEffectiveProgressBarStrokeColor() const;
  [[nodiscard]] float GetEffectiveProgressBarStrokeThickness() const;
  [[nodiscard]] float GetEffectiveProgressBarXRadius() const;
  [[nodiscard]] float GetEffectiveProgressBarYRadius() const;
  [[nodiscard]] TCorners GetEffectiveProgressBarCorners() const;
  [[nodiscard]] TCornerType GetEffectiveProgressBarCornerType() const;
  [[nodiscard]] float GetEffectiveProgressCircleRingThickness() const;
  [[nodiscard]] float GetEffectiveProgressCircleIndicatorSize() const;

private:
  friend class TCorvaneColorSet; // a set reports its changes through NotifySubscribers

  void NotifySubscribers();
  template <class TSetClass>
  void AssignSet(TSetClass& Own, const TSetClass& Source);
  [[nodiscard]] bool IsCustom() const { return FColorScheme == TCorvaneGridColorScheme::gcsCustom; }

  TCorvaneGridColorScheme FColorScheme = TCorvaneGridColorScheme::gcsLight;
  TCorvaneAdvancedGridColors FAdvancedGridColors{this}; // not published: keeps its initial values
  TCorvaneAdvancedPanelStyles FAdvancedPanelStyles{this};
  TCorvaneLayoutColors FLayoutColors{this};
  TCorvaneAdvancedProgressBarStyles FAdvancedProgressBarStyles{this};
  TCorvaneAdvancedProgressCircleStyles FAdvancedProgressCircleStyles{this};
  TCorvaneAdvancedButtonColors FAdvancedButtonColors{this};
  TCorvaneAdvancedSwitchColors FAdvancedSwitchColors{this};
  // Unsubscribing while a notification runs leaves an unassigned entry in place, so that
  // the running loop's positions stay valid; the outermost notification compacts the list.
  std::vector<TNotifyEvent> FSubscribers;
  int FNotifyDepth = 0;
  TNotifyEvent FOnStyleChanged;
  // False from the moment the controller is destroyed; a running notification holds a copy
  // to learn that a handler has freed the controller under it.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

} // namespace corvane
