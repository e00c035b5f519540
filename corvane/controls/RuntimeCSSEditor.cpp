/*
 * Lets the user edit a control's style classes as text in a modal dialog. ShowCSSEditor creates
 * the form, hands it the target and waits for the result; setting the target fills the memo
 * through OpeningText. OK leads to Apply, which turns the memo's lines back into one class string
 * and gives it to the control's style record. The target is shared state that may vanish
 * meanwhile, so the form asks for a free notification and clears its pointer when that comes.
 */
#include <corvane/controls/RuntimeCSSEditor.h>

#include <corvane/controls/ClassOperations.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Button.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/platform/Memo.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <memory>
#include <vector>

namespace corvane {

namespace {

constexpr int DialogWidth = 600;
constexpr int DialogHeight = 500;
constexpr float Margin = 10;
constexpr float MemoTop = 25;
constexpr float ButtonWidth = 80;
constexpr float ButtonHeight = 35;

const TAnchors RightBottom{TAnchorKind::akRight, TAnchorKind::akBottom};
const TAnchors AllSides{TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight, TAnchorKind::akBottom};

// Leading blanks are ignored, but a "//" further along a line does not make it a comment.
bool IsCommentLine(const std::string& Line) { return TrimView(Line).starts_with("//"); }

// The box's lines without the comment lines, joined with blanks: a line break separates
// classes, and the hints the box opens with are never taken for classes.
std::string ClassesFromLines(const std::vector<std::string>& Lines) {
  // The lines "btn", "// note" and "mt-2" become "btn mt-2".
  std::string classes;
  for (const std::string& line : Lines) {
    if (IsCommentLine(line)) continue;
    if (!classes.empty()) classes += ' ';
    classes += line;
  }
  return Trim(classes);
}

// The position is worked out from the parent's height at this moment; from then on the anchors
// hold the distance to the right and bottom edges. The parent must therefore have its size before
// this is called.
TButton* MakeButton(TCorvaneRuntimeCSSEditor& Owner, TLayout& Parent, const char* Text, float X, TModalResult Result) {
  auto* button = new TButton(&Owner);
  button->SetParent(&Parent);
  button->SetText(Text);
  button->SetBounds(X, Parent.Height() - 40, ButtonWidth, ButtonHeight);
  button->SetAnchors(RightBottom);
  button->SetModalResult(Result);
  return button;
}

} // namespace

const TClassInfo& TCorvaneRuntimeCSSEditor::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCorvaneRuntimeCSSEditor>("TCorvaneRuntimeCSSEditor", &TForm::StaticClassInfo()).Build();
  return info;
}

TCorvaneRuntimeCSSEditor::TCorvaneRuntimeCSSEditor(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Corvane CSS Classes Editor");
  SetClientWidth(DialogWidth);
  SetClientHeight(DialogHeight);
  SetPosition(TFormScreenPosition::ScreenCenter);
  BuildControls();
  FMemoCSS->SetText(OpeningText());
}

void TCorvaneRuntimeCSSEditor::BuildControls() {
  FLayout = new TLayout(this);
  FLayout->SetAlign(TAlignLayout::Client);
  FLayout->Margins().SetRect({Margin, Margin, Margin, Margin});
  FLayout->SetParent(this);
  // Read only after the layout is aligned and has its parent, because everything below is placed
  // by these numbers. At 580 by 480 the memo reaches from 25 to 430 and the buttons start at 440,
  // with OK at 410 and Cancel at 495.
  const float width = FLayout->Width();
  const float height = FLayout->Height();

  FLabel = new TLabel(this);
  FLabel->SetParent(FLayout);
  FLabel->SetText("CSS Classes and Properties:");
  FLabel->SetBounds(0, 0, 200, 20);

  FMemoCSS = new TMemo(this);
  FMemoCSS->SetParent(FLayout);
  FMemoCSS->SetBounds(0, MemoTop, width, height - 75);
  FMemoCSS->SetAnchors(AllSides);

  FBtnOK = MakeButton(*this, *FLayout, "OK", width - 170, mrOk);
  FBtnOK->SetOnClick(TNotifyEvent(this, &TCorvaneRuntimeCSSEditor::Apply));
  FBtnCancel = MakeButton(*this, *FLayout, "Cancel", width - 85, mrCancel);
  FBtnCancel->SetOnClick(TNotifyEvent(this, &TCorvaneRuntimeCSSEditor::CancelClick));
}

void TCorvaneRuntimeCSSEditor::SetTargetControl(TControl* Value) {
  // The old target's notification is withdrawn before the pointer is replaced, so that the form
  // stays registered with the current target alone.
  if (FTargetControl != nullptr) RemoveFreeNotification(FTargetControl);
  FTargetControl = Value;
  if (FTargetControl != nullptr) FreeNotification(FTargetControl);
  FMemoCSS->SetText(OpeningText());
}

void TCorvaneRuntimeCSSEditor::Notification(TComponent* AComponent, TOperation Operation) {
  TForm::Notification(AComponent, Operation);
  // Without this, OK would hand Apply a pointer to a destroyed control.
  if (Operation == TOperation::opRemove && AComponent == FTargetControl) FTargetControl = nullptr;
}

std::string TCorvaneRuntimeCSSEditor::OpeningText() const {
  if (FTargetControl == nullptr) return NoControlText;
  try {
    const std::string classes = GetComputedCSS(FTargetControl);
    return classes.empty() ? NoClassesText : classes;
  } catch (const Exception& error) {
    // The message is put behind "//" like the other fallback texts, so that ClassesFromLines drops
    // that line if the user just presses OK.
    return std::string("// Error getting CSS properties: ") + error.what();
  }
}

void TCorvaneRuntimeCSSEditor::Apply(TObject*) {
  TCorvaneCSS* record = FindControlCSS(FTargetControl);
  const std::string classes = ClassesFromLines(FMemoCSS->Lines());
  // With no record or nothing but comments in the box, control falls through to Close without a
  // message.
  if (record != nullptr && !classes.empty()) {
    try {
      record->SetCSSClasses(classes);
      Application().Dialogs().ShowMessage("CSS applied successfully!");
    } catch (const Exception& error) {
      Application().Dialogs().MessageDialog(std::string("Error applying CSS: ") + error.what(), TMsgDlgType::mtError);
      // Stay open with the text as typed, so that the user can mend it.
      SetModalResult(mrNone);
      return;
    }
  }
  Close();
}

void TCorvaneRuntimeCSSEditor::CancelClick(TObject*) { Close(); }

bool TCorvaneRuntimeCSSEditor::ShowCSSEditor(TControl* AControl) {
  if (AControl == nullptr) return false;
  auto editor = std::make_unique<TCorvaneRuntimeCSSEditor>(nullptr);
  editor->SetTargetControl(AControl);
  // True tells only that OK closed the dialog, not that classes were stored: an empty box gives
  // True as well. The form has no owner and is freed on return by the unique_ptr.
  return editor->ShowModal() == mrOk;
}

} // namespace corvane
