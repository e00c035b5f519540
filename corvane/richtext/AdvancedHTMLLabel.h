#pragma once

// TCorvaneAdvancedHTMLLabel: a label whose text is written in a small HTML-like markup
// (bold, italic, underline, strike-out, font sizes and colours, highlights, links, bullets,
// paragraph alignment, images inline, centred or floated, simple tables). It measures its
// content at its width so that a layout container can fit its height, and paints the same
// flow of lines that it measures.
//
//   AdvancedHTMLLabel.cpp   properties, segments, change handling, images
//   LabelMeasurement.cpp    MeasureHeight, UpdateHeight, MeasureContentHeight, LineHeight,
//                           GetClearY
//   LabelPainting.cpp       Paint, images, link hit testing and clicks
//   RichTextFlow.cpp        the line-by-line flow shared by measuring and painting
//   TableGeometry.cpp       column widths and row heights of tables
//   RegisterRichTextClasses.cpp   the label's class for form files

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/FamilyHooks.h>
#include <corvane/platform/Bitmap.h>
#include <corvane/platform/ComponentLink.h>
#include <corvane/platform/ImageList.h>
#include <corvane/richtext/MarkupParser.h>
#include <corvane/richtext/RichTextFlow.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class IFlowSink;

// Raised with the target of the link the user clicked.
using TLinkClickEvent = TEvent<TObject*, const std::string&>;

// A link as painted: where it is and where it leads.
struct TLinkArea {
  TRectF Rect;
  std::string Href;
};

class TCorvaneAdvancedHTMLLabel : public TCorvaneFamilyMember<TLabel, 24>, public ICorvaneRichTextSizing {
  CORVANE_CLASS(TCorvaneAdvancedHTMLLabel)
public:
  explicit TCorvaneAdvancedHTMLLabel(TComponent* AOwner);
  ~TCorvaneAdvancedHTMLLabel() override;

  // ---- Published properties ----
  // The markup source (used when MarkupEnabled; otherwise Text is shown as it is).
  [[nodiscard]] const std::string& MarkupText() const { return FMarkupText; }
  void SetMarkupText(const std::string& Value);
  [[nodiscard]] bool MarkupEnabled() const { return FMarkupEnabled; } // initially True
  void SetMarkupEnabled(bool Value);
  // True: heights come from laying out the content; False: a one-line estimate. Initially True.
  [[nodiscard]] bool MeasureContent() const override { return FMeasureContent; }
  void SetMeasureContent(bool Value);
  // True: the label keeps its height fitted to its content. Initially True.
  [[nodiscard]] bool AutoFitHeight() const override { return FAutoFitHeight; }
  void SetAutoFitHeight(bool Value);
  // Line-height factor; 1 is single spacing. Initially 1.
  [[nodiscard]] float LineSpacing() const { return FLineSpacing; }
  void SetLineSpacing(float Value);
  // Above 0: MeasureHeight answers this without measuring. Initially 0.
  [[nodiscard]] float FixedHeight() const { return FFixedHeight; }
  void SetFixedHeight(float Value);
  // Images named by number ("0", "1", ...) come from this list.
  [[nodiscard]] TCustomImageList* Images() const;
  void SetImages(TCustomImageList* Value);

  [[nodiscard]] TLinkClickEvent OnLinkClick() const { return FOnLinkClick; }
  void SetOnLinkClick(TLinkClickEvent Value) { FOnLinkClick = std::move(Value); }

  // Images by name: a copy of Bitmap is shown wherever the markup names Name. A name found
  // here wins over an index into Images.
  void RegisterImage(const std::string& Name, const TBitmap& Bitmap);
  void UnregisterImage(const std::string& Name);
  // The bitmap a markup image name stands for, or nullptr.
  [[nodiscard]] const TBitmap* FindImage(const std::string& Name) const;
  // The size an image is shown at: the size the markup asks for; a side not given follows
  // the bitmap's proportions, or its size; a missing image is a DefaultImageSide square.
  [[nodiscard]] TSizeF ImageSize(const THTMLTextStyleBase& Image) const;
  static constexpr float DefaultImageSide = 16;

  // ---- Segments ----
  // Rebuilds Segments and PlainText from the markup (only when it changed) or the plain text.
  void BuildSegments();
  [[nodiscard]] const std::vector<THTMLTextSegment>& Segments() const { return FSegments; }
  [[nodiscard]] const std::string& PlainText() const { return FPlainText; }

  // ---- Measurement ----
  [[nodiscard]] float MeasureHeight() override;
  void UpdateHeight() override;
  [[nodiscard]] float MeasureContentHeight();
  [[nodiscard]] float LineHeight(float FontSize) const;
  [[nodiscard]] float GetClearY(float Y, const std::string& Clear) const;
  // The font colour, or opaque black when it is not set.
  [[nodiscard]] TAlphaColor GetTextColor() const;

  // ---- What the last painting left ----
  [[nodiscard]] const std::vector<TFloatingImage>& FloatingImages() const { return FFloatingImages; }
  [[nodiscard]] float FloatBottom() const { return FFloatBottom; }
  [[nodiscard]] float PaintedBottom() const { return FPaintedBottom; }
  [[nodiscard]] const std::vector<TLinkArea>& LinkAreas() const { return FLinkAreas; }
  // The link under a point in the label's coordinates, or nullptr.
  [[nodiscard]] const TLinkArea* LinkAt(TPointF Point) const;

  // Over a link the pointer becomes a hand and the hint names the link's target; a click
  // with the primary button on a link raises OnLinkClick.
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

protected:
  void Paint(TCanvas& Canvas) override;
  void Loaded() override;
  void Resize() override;
  void TextChanged() override;
  void TextSettingsChanged() override;

private:
  // After anything that changes the content or its measure: refit, repaint, tell the layout.
  void ContentChanged();
  // One line at the label's font size, for labels that do not measure their content.
  [[nodiscard]] float OneLineHeight() const;
  void EnsureSegments();
  // Runs the flow of the segments at the current width; Sink receives what is placed.
  float RunFlow(TCanvas& Canvas, IFlowSink* Sink, std::vector<TFloatingImage>* Floats);

  std::unique_ptr<THTMLMarkupParser> FParser;
  std::string FMarkupText;
  bool FMarkupEnabled = true;
  bool FMeasureContent = true;
  bool FAutoFitHeight = true;
  float FLineSpacing = 1;
  float FFixedHeight = 0;
  std::string FPlainText;
  std::vector<THTMLTextSegment> FSegments;
  std::string FLastParsedMarkup;
  std::vector<TFloatingImage> FFloatingImages;
  float FFloatBottom = 0;
  float FPaintedBottom = 0;
  std::vector<TLinkArea> FLinkAreas;
  std::map<std::string, TBitmap> FImageRegistry;
  TComponentLink FImages;
  TLinkClickEvent FOnLinkClick;
  bool FUpdatingHeight = false;
  // What UpdateHeight last measured, and at which width and with which image list: a
  // container sets the width and asks for the fit again in one pass, and measuring runs the
  // whole text through Pango. Any change of the content forgets it (ContentChanged).
  float FLastFittedWidth = -1;
  const TObject* FLastFittedImages = nullptr;
  float FFittedHeight = 0;
  // The widths of the content's words: a new width breaks the lines anew from them instead
  // of measuring every word through Pango again. Forgotten with the content.
  TWordWidths FWordWidths;
};

} // namespace corvane
