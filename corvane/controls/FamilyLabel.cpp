// The family label: word wrap driven by the "text-wrap" and "text-nowrap" classes (searched
// anywhere in the class string), a height that follows the wrapped text when no layout
// decides it, and a nudge to the parent layout when the text changes.

#include <corvane/controls/FamilyControls.h>

#include <corvane/layout/Layout.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/TextLayout.h>

#include <corvane/types/FlagGuard.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace corvane {

TCorvaneLabel::TCorvaneLabel(TComponent* AOwner) : TCorvaneFamilyMember(AOwner) {
  FCorvaneCSS.SetOnChange(TNotifyEvent(this, &TCorvaneLabel::CSSChanged));
}

TCorvaneLabel::~TCorvaneLabel() { BeforeDestruction(); }

bool TCorvaneLabel::ClassesContain(const char* Text) const {
  return FCorvaneCSS.CSSClasses().find(Text) != std::string::npos;
}

bool TCorvaneLabel::ApplyWrapClasses() {
  if (ClassesContain("text-wrap")) {
    SetWordWrap(true);
    return true;
  }
  if (ClassesContain("text-nowrap")) SetWordWrap(false);
  return false;
}

void TCorvaneLabel::CSSChanged(TObject* /*Sender*/) {
  ApplyWrapClasses();
  if (!FUpdatingHeight) UpdateWrapHeight();
}

void TCorvaneLabel::ApplyCSSOverrides() {
  if (ApplyWrapClasses()) UpdateWrapHeight();
}

void TCorvaneLabel::SetAutoWrap(bool Value) {
  if (FAutoWrap == Value) return;
  FAutoWrap = Value;
  SetWordWrap(Value);
  if (Value) UpdateWrapHeight();
}

void TCorvaneLabel::AfterLoaded() {
  if (ClassesContain("text-wrap")) SetWordWrap(true);
  if (!FUpdatingHeight) UpdateWrapHeight();
  if (TCorvaneLayout* layout = ParentLayoutOf(*this)) layout->UpdateLayout();
}

void TCorvaneLabel::AfterResized() {
  if (!IsLoading() && !FUpdatingHeight) {
    ApplyWrapClasses();
    UpdateWrapHeight();
  }
  TCorvaneLayout* layout = ParentLayoutOf(*this);
  if (layout == nullptr) return;
  layout->UpdateLayout();
  if (layout->IsLayoutOperationSafe()) layout->Redraw();
  InvalidateRect(LocalRect());
  layout->InvalidateRect(layout->LocalRect());
}

void TCorvaneLabel::TextChanged() {
  TLabel::TextChanged();
  if (!FUpdatingHeight) NudgeParentLayout();
}

void TCorvaneLabel::TextSettingsChanged() {
  TLabel::TextSettingsChanged();
  if (!FUpdatingHeight) NudgeParentLayout();
}

void TCorvaneLabel::SetData(const std::string& Value) {
  TLabel::SetData(Value);
  if (!FUpdatingHeight) UpdateWrapHeight();
}

// The layout goes through its resize handling and lays out anew. Its width is widened by a
// tenth of a pixel for that and given back afterwards, so that repeated text changes do not
// make the layout creep wider.
void TCorvaneLabel::NudgeParentLayout() {
  TCorvaneLayout* layout = ParentLayoutOf(*this);
  if (layout == nullptr) return;
  const float width = layout->Width();
  layout->SetWidth(width + 0.1F);
  layout->SetWidth(width);
}

float TCorvaneLabel::MeasureTextHeight(const std::string& Text, float MaxWidth, bool LineCount) const {
  const std::unique_ptr<TTextLayout> layout = Application().TextLayouts().CreateTextLayout();
  layout->SetText(Text);
  layout->SetWordWrap(true);
  layout->SetMaxSize({MaxWidth, std::numeric_limits<float>::max()});
  layout->Font().Assign(TextSettings().Font());
  layout->SetHorizontalAlign(TextSettings().HorzAlign());
  layout->SetVerticalAlign(TextSettings().VertAlign());
  const float height = layout->TextHeight();
  if (!LineCount) return height;
  return std::ceil(height / TextSettings().Font().Size());
}

// Wrapping the text and setting the height raise the label's resize handler, which may free
// the label: both height updates watch for it.
void TCorvaneLabel::UpdateWrapHeight() {
  if (FUpdatingHeight) return;
  const TDestructionWatch alive(*this);
  const bool byClass = ClassesContain("text-wrap");
  if (byClass) SetWordWrap(true);
  if (!alive || !(byClass || FAutoWrap || WordWrap())) return;
  // Inside a layout the layout decides the heights of its children.
  if (ParentLayoutOf(*this) != nullptr) return;
  if (AutoSize() && !byClass) return;
  if (Text().empty() || Width() <= 0 || IsLoading() || IsDestroying()) return;
  TFlagGuard updating(FUpdatingHeight, alive);
  const float available = Width() - Padding().Left() - Padding().Right();
  const float lineHeight = MeasureTextHeight("A", 100, false);
  const float lines = std::max(1.0F, MeasureTextHeight(Text(), available, true));
  float height = static_cast<float>(static_cast<double>(lines) * lineHeight + Padding().Top() + Padding().Bottom() + 5);
  if (FDefaultHeight > height) height = FDefaultHeight;
  if (std::fabs(height - Height()) > 2) SetHeight(height);
}

void TCorvaneLabel::ForceUpdateHeightForAutoSize() {
  if (!AutoSize() || FUpdatingHeight || !ClassesContain("text-wrap")) return;
  const TDestructionWatch alive(*this);
  SetWordWrap(true);
  if (!alive) return;
  TFlagGuard updating(FUpdatingHeight, alive);
  // The wrapped text's own height at the label's full width, so that the label fits it.
  const float height = MeasureTextHeight(Text(), Width(), false);
  if (std::fabs(height - Height()) > 1) SetHeight(height);
}

void TCorvaneLabel::Paint(TCanvas& Canvas) {
  try {
    if (ClassesContain("text-wrap")) {
      if (!WordWrap()) SetWordWrap(true);
      if (!Text().empty()) {
        bool multiLine = Text().find_first_of("\r\n") != std::string::npos;
        if (!multiLine) {
          Canvas.Font().Assign(TextSettings().Font());
          multiLine = Canvas.TextWidth(Text()) > Width() - Padding().Left() - Padding().Right();
        }
        if (multiLine) TextSettings().SetVertAlign(TTextAlign::Leading);
      }
    }
  } catch (const std::exception&) {
    // The wrap check is a refinement; the label paints as it is.
  }
  TLabel::Paint(Canvas);
}

} // namespace corvane
