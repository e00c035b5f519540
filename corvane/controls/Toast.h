#pragma once

// TCorvaneToast: a transient notification card — an optional coloured icon strip on the
// left, an optional close button on the right, an optional header (bold title and a time
// text) and a word-wrapped message. It fades in, can hide itself after a delay and fades
// out, all on the application clock. The card is built from plain framework controls
// (rectangles, layouts, labels) with an advanced button as its close button; none of them
// is written to a form file.
//
//   Toast.cpp        properties, construction, the parts' visibility and the height
//   ToastStyle.cpp   the colours of each toast style
//   ToastShow.cpp    showing, hiding, the fades, the auto-hide timer and ShowToast
//
// Showing a toast from code takes one call:
//   TCorvaneToast::ShowToast(&form, "Saved", "The class string was saved.");

#include <corvane/platform/Control.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Properties.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class TCorvaneAdvancedButton;
class TCustomImageList;
class TFloatAnimation;
class TLabel;
class TLayout;
class TRectangle;
class TTimer;

enum class TToastStyle : std::uint8_t {
  tsDefault,   // white card, grey icon strip
  tsPrimary,   // blue
  tsSecondary, // grey
  tsSuccess,   // green
  tsDanger,    // red
  tsWarning,   // yellow, dark glyph
  tsInfo,      // cyan
  tsLight,     // near white
  tsDark,      // dark grey strip
};

// The glyph of the icon strip.
enum class TToastIconType : std::uint8_t { itNone, itSuccess, itError, itWarning, itInfo, itQuestion };

// Where Show puts the toast in its parent.
enum class TToastPosition : std::uint8_t {
  tpTopLeft,
  tpTopCenter,
  tpTopRight,
  tpMiddleLeft,
  tpMiddleCenter,
  tpMiddleRight,
  tpBottomLeft,
  tpBottomCenter,
  tpBottomRight,
};

// Called with the toast as Sender once it has faded out.
using TToastCloseEvent = TNotifyEvent;

template <>
struct TEnumNames<TToastStyle> {
  static constexpr std::string_view Values[] = {"tsDefault", "tsPrimary", "tsSecondary", "tsSuccess", "tsDanger",
                                                "tsWarning", "tsInfo",    "tsLight",     "tsDark"};
};
template <>
struct TEnumNames<TToastIconType> {
  static constexpr std::string_view Values[] = {"itNone", "itSuccess", "itError", "itWarning", "itInfo", "itQuestion"};
};
template <>
struct TEnumNames<TToastPosition> {
  static constexpr std::string_view Values[] = {"tpTopLeft",      "tpTopCenter",    "tpTopRight",
                                                "tpMiddleLeft",   "tpMiddleCenter", "tpMiddleRight",
                                                "tpBottomLeft",   "tpBottomCenter", "tpBottomRight"};
};

class TCorvaneToast : public TControl {
  CORVANE_CLASS(TCorvaneToast)
public:
  static constexpr int DefaultDelay = 5000;     // milliseconds
  static constexpr float FadeSeconds = 0.3F;    // each fade
  static constexpr float DefaultMaxWidth = 350;
  // The toast's distance from its parent's edges, and between toasts shown at one place.
  static constexpr float EdgeGap = 10;

  explicit TCorvaneToast(TComponent* AOwner);
  ~TCorvaneToast() override;

  // Creates a toast owned by AOwner and placed in it, fills it and shows it; nullptr when
  // AOwner cannot hold controls. The toast stays a component of AOwner until AOwner is freed.
  static TCorvaneToast* ShowToast(TComponent* AOwner, const std::string& ATitle, const std::string& AMessage,
                                  TToastPosition APosition = TToastPosition::tpTopCenter,
                                  TToastStyle AStyle = TToastStyle::tsDefault, bool AAutoHide = true,
                                  int ADelay = DefaultDelay);

  // Places the toast, fades it in and starts the auto-hide timer; nothing when visible.
  void Show();
  // Stops the timer and fades out; nothing when hidden.
  void Hide();

  [[nodiscard]] const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value);
  [[nodiscard]] const std::string& Message() const { return FMessage; }
  void SetMessage(const std::string& Value);
  [[nodiscard]] const std::string& TimeText() const { return FTimeText; }
  void SetTimeText(const std::string& Value);
  [[nodiscard]] bool ShowHeader() const { return FShowHeader; }
  void SetShowHeader(bool Value);
  [[nodiscard]] bool ShowCloseButton() const { return FShowCloseButton; }
  void SetShowCloseButton(bool Value);
  [[nodiscard]] bool AutoHide() const { return FAutoHide; }
  void SetAutoHide(bool Value) { FAutoHide = Value; }
  // Milliseconds from Show to the fade-out; 0 or less never hides by itself.
  [[nodiscard]] int Delay() const { return FDelay; }
  void SetDelay(int Value) { FDelay = Value; }
  [[nodiscard]] TToastStyle ToastStyle() const { return FToastStyle; }
  void SetToastStyle(TToastStyle Value);
  [[nodiscard]] float MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(float Value);
  [[nodiscard]] bool Translucent() const { return FTranslucent; }
  void SetTranslucent(bool Value);
  // Hides the header whatever ShowHeader says.
  [[nodiscard]] bool CompactMode() const { return FCompactMode; }
  void SetCompactMode(bool Value);
  [[nodiscard]] const std::string& IconText() const { return FIconText; }
  void SetIconText(const std::string& Value);
  [[nodiscard]] TToastIconType IconType() const { return FIconType; }
  void SetIconType(TToastIconType Value);
  [[nodiscard]] int CloseButtonImageIndex() const { return FCloseButtonImageIndex; }
  void SetCloseButtonImageIndex(int Value);
  // Not owned; forgotten when the list is freed.
  [[nodiscard]] TCustomImageList* CloseButtonImageList() const { return FCloseButtonImageList; }
  void SetCloseButtonImageList(TCustomImageList* Value);
  // Where Show places the toast; ShowToast sets it. Not written to form files.
  [[nodiscard]] TToastPosition ToastPosition() const { return FToastPosition; }
  void SetToastPosition(TToastPosition Value) { FToastPosition = Value; }

  [[nodiscard]] TToastCloseEvent OnClose() const { return FOnClose; }
  void SetOnClose(TToastCloseEvent Value) { FOnClose = std::move(Value); }
  // After the fade-in.
  [[nodiscard]] TNotifyEvent OnShow() const { return FOnShow; }
  void SetOnShow(TNotifyEvent Value) { FOnShow = std::move(Value); }
  // After the fade-out, before OnClose; the toast is already invisible.
  [[nodiscard]] TNotifyEvent OnHide() const { return FOnHide; }
  void SetOnHide(TNotifyEvent Value) { FOnHide = std::move(Value); }

  // ---- The parts, for inspection ----
  [[nodiscard]] TRectangle& Container() const { return *FContainer; }
  [[nodiscard]] TRectangle& IconPanel() const { return *FIconPanel; }
  [[nodiscard]] TLabel& IconLabel() const { return *FIconLabel; }
  [[nodiscard]] TLayout& HeaderLayout() const { return *FHeaderLayout; }
  [[nodiscard]] TLabel& HeaderLabel() const { return *FHeaderLabel; }
  [[nodiscard]] TLabel& TimeLabel() const { return *FTimeLabel; }
  [[nodiscard]] TLayout& BodyLayout() const { return *FBodyLayout; }
  [[nodiscard]] TLabel& BodyLabel() const { return *FBodyLabel; }
  [[nodiscard]] TLayout& CloseLayout() const { return *FCloseLayout; }
  [[nodiscard]] TCorvaneAdvancedButton& CloseButton() const { return *FCloseButton; }
  [[nodiscard]] TFloatAnimation& FadeInAnimation() const { return *FFadeInAnimation; }
  [[nodiscard]] TFloatAnimation& FadeOutAnimation() const { return *FFadeOutAnimation; }
  [[nodiscard]] TTimer& AutoHideTimer() const { return *FAutoHideTimer; }

  // ---- Class-string operations on the record the toast's layout keeps for it ----
  // Outside a layout they do nothing, HasCSSClass answers False and GetCSSClasses nothing.
  void AddCSSClass(const std::string& CSSClass);
  void RemoveCSSClass(const std::string& CSSClass);
  void ToggleCSSClass(const std::string& CSSClass);
  [[nodiscard]] bool HasCSSClass(const std::string& CSSClass);
  void ReplaceCSSClass(const std::string& OldClass, const std::string& NewClass);
  [[nodiscard]] std::vector<std::string> GetCSSClasses();
  void SafeRedrawLayout();

protected:
  void Resize() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  // Toast.cpp
  void CreateParts();
  void CreateCloseButton();
  void CreateFades();
  void UpdateParts();
  void UpdateSize();
  [[nodiscard]] float MessageHeight(float TextWidth) const;
  void ShowIconText();
  void CloseButtonClicked(TObject* Sender);

  // ToastStyle.cpp
  void ApplyStyle();

  // ToastShow.cpp
  void PlaceInParent();
  [[nodiscard]] float StackOffset() const;
  void FadeInFinished(TObject* Sender);
  void FadeOutFinished(TObject* Sender);
  void AutoHideTimerFired(TObject* Sender);

  // The parts: owned by the toast through component ownership, never streamed.
  TRectangle* FContainer = nullptr;
  TRectangle* FIconPanel = nullptr;
  TLayout* FHeaderLayout = nullptr;
  TLayout* FBodyLayout = nullptr;
  TLayout* FCloseLayout = nullptr;
  TLabel* FHeaderLabel = nullptr;
  TLabel* FTimeLabel = nullptr;
  TLabel* FBodyLabel = nullptr;
  TLabel* FIconLabel = nullptr;
  TCorvaneAdvancedButton* FCloseButton = nullptr;
  TFloatAnimation* FFadeInAnimation = nullptr;
  TFloatAnimation* FFadeOutAnimation = nullptr;
  std::string FTitle = "Corvane";
  std::string FMessage = "Hello, world! This is a toast message.";
  std::string FTimeText = "just now";
  bool FShowHeader = true;
  bool FShowCloseButton = true;
  bool FAutoHide = true;
  int FDelay = DefaultDelay;
  TToastStyle FToastStyle = TToastStyle::tsDefault;
  float FMaxWidth = DefaultMaxWidth;
  bool FTranslucent = true;
  bool FCompactMode = false;
  std::string FIconText;
  TToastIconType FIconType = TToastIconType::itNone;
  int FCloseButtonImageIndex = -1;
  TCustomImageList* FCloseButtonImageList = nullptr;
  TToastPosition FToastPosition = TToastPosition::tpTopCenter;
  TToastCloseEvent FOnClose;
  TNotifyEvent FOnShow;
  TNotifyEvent FOnHide;
  TTimer* FAutoHideTimer = nullptr;
};

} // namespace corvane
