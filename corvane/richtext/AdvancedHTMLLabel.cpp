// The rich-text label: published properties, segments, change handling and image lookup.

#include <corvane/richtext/AdvancedHTMLLabel.h>

#include <corvane/layout/Layout.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Properties.h>

#include <charconv>

namespace corvane {

// The description is built on the first call, chained to TLabel's, and shared from then on. The
// defaults given here repeat the initial values of the label's fields, such as 1 for LineSpacing
// and true for MarkupEnabled, so the two must be changed together.
const TClassInfo& TCorvaneAdvancedHTMLLabel::StaticClassInfo() {
  using C = TCorvaneAdvancedHTMLLabel;
  static const TClassInfo info = [] {
    TClassInfoBuilder<C> builder("TCorvaneAdvancedHTMLLabel", &TLabel::StaticClassInfo());
    builder.Creatable()
        .SubObject("CorvaneCSS", static_cast<TCorvaneCSS& (C::*)()>(&C::CorvaneCSS))
        .Property("DefaultHeight", static_cast<float (C::*)() const>(&C::DefaultHeight), &C::SetDefaultHeight, 0.0F)
        .Property("LayoutIndex", static_cast<int (C::*)() const>(&C::LayoutIndex), &C::SetLayoutIndex, -1)
        .Property("MarkupText", &C::MarkupText, &C::SetMarkupText, std::string())
        .Property("MarkupEnabled", &C::MarkupEnabled, &C::SetMarkupEnabled, true)
        .Property("MeasureContent", &C::MeasureContent, &C::SetMeasureContent, true)
        .Property("AutoFitHeight", &C::AutoFitHeight, &C::SetAutoFitHeight, true)
        .Property("LineSpacing", &C::LineSpacing, &C::SetLineSpacing, 1.0F)
        .Property("FixedHeight", &C::FixedHeight, &C::SetFixedHeight, 0.0F)
        .Property("Images", &C::Images, &C::SetImages, static_cast<TCustomImageList*>(nullptr))
        .Event("OnLinkClick", &C::OnLinkClick, &C::SetOnLinkClick);
    return builder.Build();
  }();
  return info;
}

TCorvaneAdvancedHTMLLabel::TCorvaneAdvancedHTMLLabel(TComponent* AOwner)
    : TCorvaneFamilyMember(AOwner), FParser(std::make_unique<THTMLMarkupParser>(this)) {
  SetHitTest(true);
}

// Runs while the label's own members still exist; they are destroyed as soon as this body ends.
TCorvaneAdvancedHTMLLabel::~TCorvaneAdvancedHTMLLabel() { BeforeDestruction(); }

// ---- Properties ----

void TCorvaneAdvancedHTMLLabel::SetMarkupText(const std::string& Value) {
  // Setting the same text again costs no parsing, measuring or repainting.
  if (FMarkupText == Value) return;
  FMarkupText = Value;
  ContentChanged();
}

void TCorvaneAdvancedHTMLLabel::SetMarkupEnabled(bool Value) {
  if (FMarkupEnabled == Value) return;
  FMarkupEnabled = Value;
  // Turning markup back on may find FLastParsedMarkup equal to FMarkupText while the segments
  // still hold the plain text. Emptying them makes BuildSegments parse again.
  FSegments.clear();
  ContentChanged();
}

void TCorvaneAdvancedHTMLLabel::SetMeasureContent(bool Value) {
  if (FMeasureContent == Value) return;
  FMeasureContent = Value;
  ContentChanged();
}

void TCorvaneAdvancedHTMLLabel::SetAutoFitHeight(bool Value) {
  if (FAutoFitHeight == Value) return;
  FAutoFitHeight = Value;
  ContentChanged();
}

void TCorvaneAdvancedHTMLLabel::SetLineSpacing(float Value) {
  if (SameValue(FLineSpacing, Value)) return;
  FLineSpacing = Value;
  ContentChanged();
}

void TCorvaneAdvancedHTMLLabel::SetFixedHeight(float Value) {
  if (SameValue(FFixedHeight, Value)) return;
  FFixedHeight = Value;
  ContentChanged();
}

TCustomImageList* TCorvaneAdvancedHTMLLabel::Images() const {
  // Null both when nothing is linked and when the linked component is not an image list.
  return dynamic_cast<TCustomImageList*>(FImages.Get());
}

void TCorvaneAdvancedHTMLLabel::SetImages(TCustomImageList* Value) {
  if (Images() == Value) return;
  FImages.Set(Value);
  ContentChanged();
}

TAlphaColor TCorvaneAdvancedHTMLLabel::GetTextColor() const {
  const TAlphaColor color = TextSettings().FontColor();
  // Zero stands for "not set", so a fully transparent black cannot be chosen as the text colour.
  return color == 0 ? 0xFF000000 : color;
}

// ---- Images ----

void TCorvaneAdvancedHTMLLabel::RegisterImage(const std::string& Name, const TBitmap& Bitmap) {
  // Registering a name again replaces its bitmap.
  FImageRegistry[Name].Assign(Bitmap);
  ContentChanged();
}

void TCorvaneAdvancedHTMLLabel::UnregisterImage(const std::string& Name) {
  if (FImageRegistry.erase(Name) > 0) ContentChanged();
}

const TBitmap* TCorvaneAdvancedHTMLLabel::FindImage(const std::string& Name) const {
  if (const auto named = FImageRegistry.find(Name); named != FImageRegistry.end()) return &named->second;
  const TCustomImageList* list = Images();
  if (list == nullptr) return nullptr;
  int index = -1;
  const auto [end, error] = std::from_chars(Name.data(), Name.data() + Name.size(), index);
  // The whole name must be a number: "3" is looked up in the list, while "3a", or a number too
  // large for an int, finds nothing.
  if (error != std::errc() || end != Name.data() + Name.size()) return nullptr;
  return list->Bitmap(index);
}

// For a 200 x 100 bitmap, a width of 50 alone gives 50 x 25, and no size at all gives 200 x 100. A
// missing image with only a height of 32 becomes 32 x 32.
TSizeF TCorvaneAdvancedHTMLLabel::ImageSize(const THTMLTextStyleBase& Image) const {
  TSizeF size{Image.ImageWidth, Image.ImageHeight};
  const TBitmap* bitmap = FindImage(Image.ImageName);
  const float naturalWidth = bitmap != nullptr ? static_cast<float>(bitmap->Width()) : DefaultImageSide;
  const float naturalHeight = bitmap != nullptr ? static_cast<float>(bitmap->Height()) : DefaultImageSide;
  // One side given: the other keeps the picture's proportions.
  if (!(size.Width > 0) && size.Height > 0 && naturalHeight > 0) size.Width = size.Height * naturalWidth / naturalHeight;
  if (!(size.Height > 0) && size.Width > 0 && naturalWidth > 0) size.Height = size.Width * naturalHeight / naturalWidth;
  // Reached with a side still unset when neither was given or the proportions could not be used.
  if (!(size.Width > 0)) size.Width = naturalWidth;
  if (!(size.Height > 0)) size.Height = naturalHeight;
  return size;
}

// ---- Segments ----

void TCorvaneAdvancedHTMLLabel::BuildSegments() {
  // Plain text becomes a single segment, rebuilt on every call and never passed through the
  // parser, so tags in it appear as typed.
  if (!FMarkupEnabled) {
    THTMLTextSegment plain;
    plain.Text = Text();
    plain.Style.FontSize = TextSettings().Font().Size();
    FSegments = {plain};
    FPlainText = Text();
    return;
  }
  // Both conditions are needed: clearing the segments is how other methods demand a new parse of
  // unchanged markup. Markup that yields no segments is parsed on each call.
  if (FMarkupText == FLastParsedMarkup && !FSegments.empty()) return;
  FLastParsedMarkup = FMarkupText;
  const std::vector<THTMLTextSegment>& parsed = FParser->Parse(FMarkupText);
  FPlainText.clear();
  // PlainText is the content without tags: "a", a line break and a bullet "b" give "a", CR LF,
  // then a bullet sign, a space and "b".
  for (const THTMLTextSegment& segment : parsed) {
    if (segment.IsLineBreak) {
      FPlainText += "\r\n";
    } else if (segment.Style.IsBulletPoint) {
      FPlainText += "\u2022 " + segment.Text;
    } else {
      FPlainText += segment.Text;
    }
  }
  FSegments = parsed;
}

void TCorvaneAdvancedHTMLLabel::EnsureSegments() {
  if (FSegments.empty()) BuildSegments();
}

// ---- Changes ----

void TCorvaneAdvancedHTMLLabel::ContentChanged() {
  // No real width equals -1, so the remembered fit cannot match the current width.
  FLastFittedWidth = -1;
  FWordWidths.Clear();
  // While loading, only the remembered measures are dropped; Loaded calls this again once the
  // properties are in place.
  if (IsLoading() || IsDestroying()) return;
  // The order matters: the height is fitted to the new segments, and the parent layout is told
  // last, when the label already has its new height.
  BuildSegments();
  UpdateHeight();
  Repaint();
  if (TCorvaneLayout* layout = ParentLayoutOf(*this); layout != nullptr && layout->IsLayoutOperationSafe())
    layout->UpdateLayout();
}

void TCorvaneAdvancedHTMLLabel::TextChanged() {
  TLabel::TextChanged();
  // With markup on, Text is not what is shown, so the parsed segments stay and BuildSegments
  // returns early.
  if (!FMarkupEnabled) FSegments.clear();
  ContentChanged();
}

void TCorvaneAdvancedHTMLLabel::TextSettingsChanged() {
  TLabel::TextSettingsChanged();
  // The segments carry the font size and colour they were parsed with.
  FSegments.clear();
  FLastParsedMarkup.clear();
  ContentChanged();
}

// The first full build for a label read from a form, since the setters' calls to ContentChanged
// stopped early until now.
void TCorvaneAdvancedHTMLLabel::Loaded() {
  TCorvaneFamilyMember::Loaded();
  ContentChanged();
}

void TCorvaneAdvancedHTMLLabel::Resize() {
  // The OnResize handler may free the label.
  const TDestructionWatch alive(*this);
  TCorvaneFamilyMember::Resize();
  // After the handler has freed the label, even reading Width() below would touch released memory.
  if (!alive) return;
  // A new width wraps the content anew; a new height (often our own fit) changes nothing.
  if (!SameValue(FLastFittedWidth, Width()) && !FUpdatingHeight) UpdateHeight();
}

} // namespace corvane
