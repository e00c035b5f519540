#pragma once

// TCorvaneAdvancedPanel: a card with a header (an optional icon, a title and a chevron), a
// body that holds the panel's children, and an optional footer. Clicking the header, a tap
// on it, Space or Return collapses the card to its header and expands it again, sliding on
// the application clock. With AutoHeight the card sizes itself to its children; the layout
// around it learns of the new height through the resize. Colours and shape come from the
// style controller's panel styles.
//
// Children docked to the top, the client area or any other side are placed in the body —
// a layout container docked to the top reflows with the card's width and, with its own
// AutoHeight, makes the card grow with it.
//
//   AdvancedPanel.cpp        properties, expanding and collapsing, the body and auto height
//   AdvancedPanelPaint.cpp   the card, header, chevron and footer

#include <corvane/controls/ThemedControl.h>
#include <corvane/platform/ComponentLink.h>
#include <corvane/platform/Event.h>

#include <string>

namespace corvane {

class TCustomImageList;
class TFloatAnimation;

class TCorvaneAdvancedPanel : public TCorvaneThemedControl {
  CORVANE_CLASS(TCorvaneAdvancedPanel)
public:
  // Seconds for a full collapse or expansion.
  static constexpr float SlideSeconds = 0.2F;
  static constexpr float DefaultHeaderHeight = 40;
  static constexpr float DefaultFooterHeight = 30;

  explicit TCorvaneAdvancedPanel(TComponent* AOwner);
  ~TCorvaneAdvancedPanel() override;
  void Loaded() override;

  // ---- Header and footer ----
  [[nodiscard]] const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value);
  [[nodiscard]] TCustomImageList* Images() const;
  void SetImages(TCustomImageList* Value);
  [[nodiscard]] int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int Value);
  [[nodiscard]] bool ShowChevron() const { return FShowChevron; }
  void SetShowChevron(bool Value);
  // Whether the header collapses and expands the card.
  [[nodiscard]] bool Collapsible() const { return FCollapsible; }
  void SetCollapsible(bool Value) { FCollapsible = Value; }
  // Negative or NaN heights count as 0.
  [[nodiscard]] float HeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(float Value);
  [[nodiscard]] bool ShowFooter() const { return FShowFooter; }
  void SetShowFooter(bool Value);
  [[nodiscard]] const std::string& FooterText() const { return FFooterText; }
  void SetFooterText(const std::string& Value);
  [[nodiscard]] float FooterHeight() const { return FFooterHeight; }
  void SetFooterHeight(float Value);

  // ---- Expanding and collapsing ----
  [[nodiscard]] bool IsExpanded() const { return FIsExpanded; }
  // Raises OnExpand or OnCollapse at once; the card slides there unless it is loading.
  void SetIsExpanded(bool Value);
  void Toggle() { SetIsExpanded(!FIsExpanded); }
  // 1 expanded, 0 collapsed to the header; what the slide animates.
  [[nodiscard]] float ExpandFraction() const { return FExpandFraction; }
  void SetExpandFraction(float Value);
  [[nodiscard]] bool IsSliding() const;
  // The height of the expanded card: its content's with AutoHeight, else the height it had.
  [[nodiscard]] float ExpandedHeight() const;
  void SetExpandedHeight(float Value);

  // ---- Sizing ----
  [[nodiscard]] bool AutoHeight() const { return FAutoHeight; }
  void SetAutoHeight(bool Value);
  // Header, body content (the lowest child's bottom and margin), bottom padding and footer.
  [[nodiscard]] float ContentHeight() const;

  // ---- Geometry ----
  [[nodiscard]] TRectF HeaderRect() const;
  [[nodiscard]] TRectF FooterRect() const;
  // Between the header and the footer at the card's expanded height.
  [[nodiscard]] TRectF BodyRect() const;

  [[nodiscard]] TNotifyEvent OnExpand() const { return FOnExpand; }
  void SetOnExpand(TNotifyEvent Value) { FOnExpand = std::move(Value); }
  [[nodiscard]] TNotifyEvent OnCollapse() const { return FOnCollapse; }
  void SetOnCollapse(TNotifyEvent Value) { FOnCollapse = std::move(Value); }

  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void Click() override;
  void Tap(const TPointF& Point) override;
  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;

protected:
  void Paint(TCanvas& Canvas) override;
  void DoRealign() override;
  void DoAddObject(TFmxObject* AObject) override;
  void DoRemoveObject(TFmxObject* AObject) override;

private:
  void PaintCard(TCanvas& Canvas, float Opacity) const;
  void PaintHeader(TCanvas& Canvas, float Opacity) const;
  void PaintChevron(TCanvas& Canvas, const TRectF& Box, float Opacity) const;
  void PaintFooter(TCanvas& Canvas, float Opacity) const;
  // The height at the current expand fraction.
  void ApplyFractionHeight();
  // Sizes the card to its content when AutoHeight is on and it is expanded and at rest.
  void FitToContent();
  void HeightSettingChanged();
  [[nodiscard]] float FooterSpace() const { return FShowFooter ? FFooterHeight : 0; }

  std::string FTitle;
  TComponentLink FImages;
  int FImageIndex = -1;
  bool FShowChevron = true;
  bool FCollapsible = true;
  float FHeaderHeight = DefaultHeaderHeight;
  bool FShowFooter = false;
  std::string FFooterText;
  float FFooterHeight = DefaultFooterHeight;
  bool FIsExpanded = true;
  float FExpandFraction = 1;
  float FExpandedHeight = 0;
  bool FAutoHeight = false;
  bool FPressedInHeader = false;
  bool FSizing = false;
  TFloatAnimation* FSlide = nullptr; // owned as a child
  TNotifyEvent FOnExpand;
  TNotifyEvent FOnCollapse;
};

} // namespace corvane
