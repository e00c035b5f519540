// The toast's properties, its parts and its height. Colours are in ToastStyle.cpp, showing
// and hiding in ToastShow.cpp.

#include <corvane/controls/Toast.h>

#include <corvane/controls/AdvancedButton.h>
#include <corvane/layout/ClassStringHelpers.h>
#include <corvane/platform/Animation.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/ImageList.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/platform/Shapes.h>
#include <corvane/platform/Timer.h>
#include <corvane/types/ImageSettings.h>

#include <algorithm>

namespace corvane {

namespace {

// Builds a notification card from nested parts and keeps its height fitted to the message.
// Property setters store a value, pass it to the part that shows it and, where the space for text
// may change, end in UpdateSize. That method reads the parts' visibility, so visibility has to be
// set before it runs. Width is the input and height the result: Resize caps the width first and
// then measures again. The constructor creates the parts, the fades and the timer before it
// applies the style.
constexpr float IconPanelWidth = 48;
constexpr float CloseLayoutWidth = 36;
constexpr float HeaderHeight = 26;
constexpr float MinTextWidth = 50;
// The tallest message laid out; a longer one is cut off by the card.
constexpr float MaxMessageHeight = 10000;
constexpr float MinHeightWithIcon = 44;

// The glyph shown in the icon strip for each icon type.
std::string IconGlyph(TToastIconType Type) {
  switch (Type) {
  case TToastIconType::itNone: return {};
  case TToastIconType::itSuccess: return "\u2713\uFE0E"; // check mark, drawn as text
  case TToastIconType::itError: return "\u00D7";
  case TToastIconType::itWarning: return "!";
  case TToastIconType::itInfo: return "i";
  case TToastIconType::itQuestion: return "?";
  }
  // Reached for a value outside the enumerators; the empty text then hides the icon strip, as
  // itNone does.
  return {};
}

// Line breaks as a label draws them: CR LF and lone CR become LF.
std::string WithLineFeeds(const std::string& Text) {
  // For example, "a\r\nb\rc" becomes "a\nb\nc"; a lone LF is copied as it is.
  std::string result;
  result.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] != '\r') {
      result += Text[i];
      continue;
    }
    result += '\n';
    // Skips the LF of a CR LF pair so that it counts as one break. The bounds test comes first
    // because a CR may be the last character.
    if (i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
  }
  return result;
}

// A part of the card: built in code, so never written to a form file.
template <class T>
T* MakePart(TFmxObject* Parent) {
  // Parent is both owner and visual parent, so ownership follows the nesting: freeing the toast
  // frees the container, which frees the strips and labels within it.
  auto* part = new T(Parent);
  part->SetStored(false);
  part->SetParent(Parent);
  return part;
}

// Leaving Style out sets an empty style, which clears bold and the like rather than keeping what
// the label had.
void SetLabelFont(TLabel& Label, float Size, TFontStyles Style = {}) {
  Label.TextSettings().Font().SetSize(Size);
  Label.TextSettings().Font().SetStyle(Style);
}

} // namespace

// The last argument of a Property call is its default and repeats the field initialiser in the
// header, or for Visible the value the constructor sets. Change both together, or a new toast will
// no longer match its declared defaults.
const TClassInfo& TCorvaneToast::StaticClassInfo() {
  using C = TCorvaneToast;
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneToast", &TControl::StaticClassInfo())
          .Creatable()
          // The height follows the message and the width MaxWidth: neither is stored.
          .SubObject("Size", static_cast<TControlSize& (C::*)()>(&TControl::Size))
          .NeverStored()
          .Property("Visible", static_cast<bool (C::*)() const>(&TControl::Visible), &TControl::SetVisible, false)
          .Property("Title", &C::Title, &C::SetTitle, std::string("Corvane"))
          .Property("Message", &C::Message, &C::SetMessage, std::string("Hello, world! This is a toast message."))
          .Property("TimeText", &C::TimeText, &C::SetTimeText, std::string("just now"))
          .Property("ShowHeader", &C::ShowHeader, &C::SetShowHeader, true)
          .Property("ShowCloseButton", &C::ShowCloseButton, &C::SetShowCloseButton, true)
          .Property("AutoHide", &C::AutoHide, &C::SetAutoHide, true)
          .Property("Delay", &C::Delay, &C::SetDelay, DefaultDelay)
          .Property("ToastStyle", &C::ToastStyle, &C::SetToastStyle, TToastStyle::tsDefault)
          .Property("MaxWidth", &C::MaxWidth, &C::SetMaxWidth, DefaultMaxWidth)
          .Property("Translucent", &C::Translucent, &C::SetTranslucent, true)
          .Property("CompactMode", &C::CompactMode, &C::SetCompactMode, false)
          .Property("IconText", &C::IconText, &C::SetIconText, std::string{})
          .Property("IconType", &C::IconType, &C::SetIconType, TToastIconType::itNone)
          .Property("CloseButtonImageIndex", &C::CloseButtonImageIndex, &C::SetCloseButtonImageIndex, -1)
          .Property("CloseButtonImageList", &C::CloseButtonImageList, &C::SetCloseButtonImageList,
                    static_cast<TCustomImageList*>(nullptr))
          .Event("OnClose", &C::OnClose, &C::SetOnClose)
          .Event("OnShow", &C::OnShow, &C::SetOnShow)
          .Event("OnHide", &C::OnHide, &C::SetOnHide)
          .Build();
  return info;
}

TCorvaneToast::TCorvaneToast(TComponent* AOwner) : TControl(AOwner) {
  // The height of 60 is provisional. The parts do not exist yet, so UpdateSize returns at once if
  // this call leads to Resize; the UpdateSize that ends the constructor sets the real height.
  SetBounds(0, 0, FMaxWidth, 60);
  SetVisible(false);
  SetHitTest(true);
  CreateParts();
  CreateFades();
  FAutoHideTimer = new TTimer(this);
  FAutoHideTimer->SetStored(false);
  // Kept off during construction so that a toast that has not been shown cannot time out.
  FAutoHideTimer->SetEnabled(false);
  FAutoHideTimer->SetOnTimer(TNotifyEvent(this, &TCorvaneToast::AutoHideTimerFired));
  // Needs the parts made above: it dereferences the icon panel, the close layout and the header
  // layout without a null test.
  UpdateParts();
  ApplyStyle();
  UpdateSize();
}

// The parts go with the toast as owned components; the fades stop first so that no frame
// reaches a half-destroyed toast.
TCorvaneToast::~TCorvaneToast() {
  BeforeDestruction();
  // The handlers are cleared before the fades are stopped, so stopping them cannot call
  // FadeInFinished or FadeOutFinished during destruction.
  FFadeInAnimation->SetOnFinish({});
  FFadeOutAnimation->SetOnFinish({});
  FFadeInAnimation->StopAtCurrent();
  FFadeOutAnimation->StopAtCurrent();
  FAutoHideTimer->SetEnabled(false);
}

// ---- Parts ----

void TCorvaneToast::CreateParts() {
  FContainer = MakePart<TRectangle>(this);
  FContainer->SetAlign(TAlignLayout::Client);
  FContainer->SetXRadius(6);
  FContainer->SetYRadius(6);
  FContainer->Stroke().SetKind(TBrushKind::Solid);
  FContainer->Stroke().SetColor(0xFFD3D3D3);
  FContainer->Stroke().SetThickness(1);
  FContainer->Fill().SetColor(0xFFFFFFFF);
  // Cuts off whatever reaches past the card, such as a message taller than MaxMessageHeight.
  FContainer->SetClipChildren(true);

  FIconPanel = MakePart<TRectangle>(FContainer);
  FIconPanel->SetAlign(TAlignLayout::Left);
  FIconPanel->SetWidth(IconPanelWidth);
  FIconPanel->Stroke().SetKind(TBrushKind::None);
  FIconPanel->Fill().SetColor(0xFF6C757D);
  FIconPanel->SetVisible(false);

  FIconLabel = MakePart<TLabel>(FIconPanel);
  FIconLabel->SetAlign(TAlignLayout::Client);
  SetLabelFont(*FIconLabel, 22);
  FIconLabel->TextSettings().SetFontColor(0xFFFFFFFF);
  FIconLabel->TextSettings().SetHorzAlign(TTextAlign::Center);
  // Top alignment with a margin of 10 keeps the glyph near the top of the strip when a long
  // message makes the card tall.
  FIconLabel->TextSettings().SetVertAlign(TTextAlign::Leading);
  FIconLabel->Margins().SetTop(10);

  FCloseLayout = MakePart<TLayout>(FContainer);
  FCloseLayout->SetAlign(TAlignLayout::Right);
  FCloseLayout->SetWidth(CloseLayoutWidth);
  FCloseLayout->SetVisible(FShowCloseButton);
  // Must follow the creation of FCloseLayout, which becomes the button's owner and parent.
  CreateCloseButton();

  FHeaderLayout = MakePart<TLayout>(FContainer);
  FHeaderLayout->SetAlign(TAlignLayout::Top);
  FHeaderLayout->SetHeight(HeaderHeight);
  FHeaderLayout->Padding().SetBounds(12, 6, 4, 2);

  FHeaderLabel = MakePart<TLabel>(FHeaderLayout);
  FHeaderLabel->SetAlign(TAlignLayout::Left);
  // The title has a fixed width and the time text takes what is left of the header row. Neither
  // wraps, since the row's height is fixed and does not follow its text.
  FHeaderLabel->SetWidth(150);
  FHeaderLabel->SetText(FTitle);
  SetLabelFont(*FHeaderLabel, 13, TFontStyles{TFontStyle::fsBold});
  FHeaderLabel->TextSettings().SetFontColor(0xFF000000);
  FHeaderLabel->TextSettings().SetVertAlign(TTextAlign::Center);
  FHeaderLabel->TextSettings().SetWordWrap(false);

  FTimeLabel = MakePart<TLabel>(FHeaderLayout);
  FTimeLabel->SetAlign(TAlignLayout::Client);
  FTimeLabel->SetText(FTimeText);
  SetLabelFont(*FTimeLabel, 11);
  FTimeLabel->TextSettings().SetFontColor(0xFF808080);
  FTimeLabel->TextSettings().SetVertAlign(TTextAlign::Center);
  FTimeLabel->TextSettings().SetWordWrap(false);
  FTimeLabel->Margins().SetLeft(8);

  FBodyLayout = MakePart<TLayout>(FContainer);
  FBodyLayout->SetAlign(TAlignLayout::Client);
  // UpdateSize reads this padding back, so changing the numbers here changes the measured text
  // width and the card's height with them.
  FBodyLayout->Padding().SetBounds(12, 8, 8, 10);

  // Created after the other parts that UpdateSize reads. Its null test on this one pointer
  // therefore covers them all; a part added later that UpdateSize needs should be created before
  // this label.
  FBodyLabel = MakePart<TLabel>(FBodyLayout);
  FBodyLabel->SetAlign(TAlignLayout::Client);
  // MessageHeight converts the message in the same way, so the drawn text and the measured text
  // break at the same places.
  FBodyLabel->SetText(WithLineFeeds(FMessage));
  SetLabelFont(*FBodyLabel, 14);
  FBodyLabel->TextSettings().SetFontColor(0xFF000000);
  FBodyLabel->TextSettings().SetVertAlign(TTextAlign::Leading);
  FBodyLabel->TextSettings().SetWordWrap(true);
  FBodyLabel->TextSettings().SetTrimming(TTextTrimming::None);
  FBodyLabel->SetAutoSize(true);
}

// The close button's size rules replace the 28 x 28 and the font size 20 set first.
void TCorvaneToast::CreateCloseButton() {
  FCloseButton = MakePart<TCorvaneAdvancedButton>(FCloseLayout);
  FCloseButton->SetAlign(TAlignLayout::Top);
  FCloseButton->SetBounds(0, 0, 28, 28);
  FCloseButton->SetText("\u00D7");
  FCloseButton->Font().SetSize(20);
  FCloseButton->SetButtonStyle(TCorvaneButtonStyle::bsLight);
  FCloseButton->SetButtonSize(TCorvaneButtonSize::bsSmall);
  // A click goes through Hide, so closing by hand stops the timer and fades out like any other
  // hiding.
  FCloseButton->SetOnClick(TNotifyEvent(this, &TCorvaneToast::CloseButtonClicked));
  FCloseButton->Margins().SetTop(6);
  FCloseButton->Margins().SetLeft(2);
  FCloseButton->Margins().SetRight(4);
  FCloseButton->SetKeepGroupTogether(false);
}

void TCorvaneToast::CreateFades() {
  // Both fades drive the toast's Opacity by property name and differ in direction and in the
  // handler called at the end.
  auto makeFade = [this](float From, float To, void (TCorvaneToast::*Finished)(TObject*)) {
    auto* fade = MakePart<TFloatAnimation>(this);
    fade->SetPropertyName("Opacity");
    fade->SetStartValue(From);
    fade->SetStopValue(To);
    fade->SetDuration(FadeSeconds);
    fade->SetOnFinish(TNotifyEvent(this, Finished));
    return fade;
  };
  FFadeInAnimation = makeFade(0, 1, &TCorvaneToast::FadeInFinished);
  // The start value of 1 gives way to the current opacity once StartFromCurrent is set: a toast
  // hidden at 0.4 fades from 0.4 to 0.
  FFadeOutAnimation = makeFade(1, 0, &TCorvaneToast::FadeOutFinished);
  // Hiding in the middle of the fade-in fades out from where it got to, without a jump.
  FFadeOutAnimation->SetStartFromCurrent(true);
}

void TCorvaneToast::CloseButtonClicked(TObject* /*Sender*/) { Hide(); }

void TCorvaneToast::UpdateParts() {
  FIconPanel->SetVisible(!FIconText.empty());
  FCloseLayout->SetVisible(FShowCloseButton);
  // Compact mode wins: with ShowHeader and CompactMode both true the header stays hidden, and
  // ShowHeader takes effect again when compact mode is turned off.
  FHeaderLayout->SetVisible(FShowHeader && !FCompactMode);
  // Comes last because the height depends on the visibility just set.
  UpdateSize();
}

// ---- Height ----

float TCorvaneToast::MessageHeight(float TextWidth) const {
  const TSizeF box{TextWidth, TextWidth * MaxMessageHeight};
  // Measures in a separate text layout that uses the label's own font and wrapping settings, so
  // the result does not depend on the label's present size.
  const auto layout = FBodyLabel->TextSettings().CreateLayout(WithLineFeeds(FMessage), box);
  return std::min(layout->TextHeight(), MaxMessageHeight);
}

void TCorvaneToast::UpdateSize() {
  // Size changes can arrive before the parts exist or while the toast is being destroyed; neither
  // is a time to measure.
  if (FBodyLabel == nullptr || IsDestroying()) return;
  const TBounds& bodyPadding = FBodyLayout->Padding();
  // At the default width of 350, the padding of 12 and 8 and the further 2 leave 328. A visible
  // close strip of 36 brings that to 292, and an icon strip of 48 to 244.
  float textWidth = Width() - bodyPadding.Left() - bodyPadding.Right() - 2;
  if (FIconPanel->Visible()) textWidth -= FIconPanel->Width();
  if (FCloseLayout->Visible()) textWidth -= FCloseLayout->Width();
  // Keeps the width positive on a narrow toast: at a width of 100 with both strips the sum is -6,
  // and 50 is used.
  textWidth = std::max(textWidth, MinTextWidth);
  // A message 20 high gives 20 + 8 + 10 = 38; a visible header of 26 makes it 64.
  float height = MessageHeight(textWidth) + bodyPadding.Top() + bodyPadding.Bottom();
  if (FHeaderLayout->Visible()) height += FHeaderLayout->Height();
  // Leaves room for the glyph beside a short message: without a header, the 38 of a message 20
  // high is raised to 44.
  if (FIconPanel->Visible()) height = std::max(height, MinHeightWithIcon);
  // If this leads back into Resize, the second pass finds the same height, since the sum uses the
  // width, the message and the parts but not the current height.
  SetHeight(height);
}

void TCorvaneToast::Resize() {
  // The OnResize handler may free the toast.
  const TDestructionWatch alive(*this);
  TControl::Resize();
  if (!alive) return;
  // A toast stretched to 500 returns to the default limit of 350, while a narrower one is left
  // alone. This precedes UpdateSize so that the message is measured at the final width.
  if (Width() > FMaxWidth) SetWidth(FMaxWidth);
  UpdateSize();
}

// ---- Properties ----

void TCorvaneToast::SetTitle(const std::string& Value) {
  if (Value == FTitle) return;
  FTitle = Value;
  // No UpdateSize here or in SetTimeText: the header's height is fixed, so its texts cannot change
  // the card's height.
  FHeaderLabel->SetText(FTitle);
}

void TCorvaneToast::SetTimeText(const std::string& Value) {
  if (Value == FTimeText) return;
  FTimeText = Value;
  FTimeLabel->SetText(FTimeText);
}

void TCorvaneToast::SetMessage(const std::string& Value) {
  if (Value == FMessage) return;
  FMessage = Value;
  // The label gets the converted text while FMessage keeps the caller's line breaks, so Message()
  // returns exactly what was set.
  FBodyLabel->SetText(WithLineFeeds(FMessage));
  UpdateSize();
}

void TCorvaneToast::SetShowHeader(bool Value) {
  if (Value == FShowHeader) return;
  FShowHeader = Value;
  UpdateParts();
}

void TCorvaneToast::SetCompactMode(bool Value) {
  if (Value == FCompactMode) return;
  FCompactMode = Value;
  UpdateParts();
}

void TCorvaneToast::SetShowCloseButton(bool Value) {
  if (Value == FShowCloseButton) return;
  FShowCloseButton = Value;
  FCloseLayout->SetVisible(FShowCloseButton);
  // The close strip takes width from the text, so showing or hiding it can change the number of
  // lines and with it the height.
  UpdateSize();
}

void TCorvaneToast::SetToastStyle(TToastStyle Value) {
  if (Value == FToastStyle) return;
  FToastStyle = Value;
  ApplyStyle();
}

void TCorvaneToast::SetTranslucent(bool Value) {
  if (Value == FTranslucent) return;
  FTranslucent = Value;
  ApplyStyle();
}

void TCorvaneToast::SetMaxWidth(float Value) {
  if (SameValue(Value, FMaxWidth)) return;
  // Stored before SetWidth because Resize compares against it. When the limit goes from 350 to
  // 500, the old value would make Resize cut the new width back to 350.
  FMaxWidth = Value;
  // The limit also serves as the width: raising it widens a toast that was narrower.
  SetWidth(FMaxWidth);
}

void TCorvaneToast::ShowIconText() {
  FIconLabel->SetText(FIconText);
  // The strip's visibility follows the text and not the icon type, so custom text shows the strip
  // even with itNone.
  FIconPanel->SetVisible(!FIconText.empty());
  UpdateSize();
}

void TCorvaneToast::SetIconText(const std::string& Value) {
  if (Value == FIconText) return;
  // FIconType is left as it was, so IconType() may name a glyph that custom text has since
  // replaced.
  FIconText = Value;
  ShowIconText();
}

void TCorvaneToast::SetIconType(TToastIconType Value) {
  if (Value == FIconType) return;
  FIconType = Value;
  // Replaces any custom text. Changing to itNone gives an empty text, which hides the strip and
  // returns its 48 units to the message.
  FIconText = IconGlyph(FIconType);
  ShowIconText();
}

// An image replaces the "×": the button then shows the image alone, or it would be blank.
void TCorvaneToast::SetCloseButtonImageIndex(int Value) {
  if (Value == FCloseButtonImageIndex) return;
  // Stored even when there is no list yet; SetCloseButtonImageList applies it later, so the two
  // properties can be set in either order.
  FCloseButtonImageIndex = Value;
  if (FCloseButtonImageList == nullptr) return;
  FCloseButton->ImageSettings().SetImageIndex(FCloseButtonImageIndex);
  FCloseButton->SetText({});
  FCloseButton->SetButtonLayout(TCorvaneButtonLayout::blImageOnly);
}

void TCorvaneToast::SetCloseButtonImageList(TCustomImageList* Value) {
  if (Value == FCloseButtonImageList) return;
  // The notification moves with the pointer: the old list stops reporting to the toast and the new
  // one starts, so that Notification can drop the pointer when the list is freed.
  if (FCloseButtonImageList != nullptr) FCloseButtonImageList->RemoveFreeNotification(this);
  FCloseButtonImageList = Value;
  if (FCloseButtonImageList != nullptr) FCloseButtonImageList->FreeNotification(this);
  FCloseButton->ImageSettings().SetImageList(FCloseButtonImageList);
  // With no list, or with the index still at -1, there is no image to choose, so the button's text
  // and layout are left as they are.
  if (FCloseButtonImageList == nullptr || FCloseButtonImageIndex < 0) return;
  FCloseButton->ImageSettings().SetImageIndex(FCloseButtonImageIndex);
  FCloseButton->SetText({});
  FCloseButton->SetButtonLayout(TCorvaneButtonLayout::blImageOnly);
}

void TCorvaneToast::Notification(TComponent* AComponent, TOperation Operation) {
  TControl::Notification(AComponent, Operation);
  // The list is on its way out, so the pointer is cleared directly; going through
  // SetCloseButtonImageList would call RemoveFreeNotification on it.
  if (Operation == TOperation::opRemove && AComponent == FCloseButtonImageList) FCloseButtonImageList = nullptr;
}

// ---- Class-string operations ----

void TCorvaneToast::AddCSSClass(const std::string& CSSClass) { AddContainerCSSClass(this, CSSClass); }
// Like its neighbours, hands the toast itself to a shared helper; the toast has no class string of
// its own to keep in step.
void TCorvaneToast::RemoveCSSClass(const std::string& CSSClass) { RemoveContainerCSSClass(this, CSSClass); }
void TCorvaneToast::ToggleCSSClass(const std::string& CSSClass) { ToggleContainerCSSClass(this, CSSClass); }
bool TCorvaneToast::HasCSSClass(const std::string& CSSClass) { return HasContainerCSSClass(this, CSSClass); }
void TCorvaneToast::ReplaceCSSClass(const std::string& OldClass, const std::string& NewClass) {
  ReplaceContainerCSSClass(this, OldClass, NewClass);
}
std::vector<std::string> TCorvaneToast::GetCSSClasses() { return GetContainerCSSClasses(this); }
// The corvane:: qualifier is needed: inside the class the plain name finds this member, which
// takes no argument, and hides the free function.
void TCorvaneToast::SafeRedrawLayout() { corvane::SafeRedrawLayout(this); }

} // namespace corvane
