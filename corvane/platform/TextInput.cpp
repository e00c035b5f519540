/*
 * Implements a focusable text control on top of three helpers: an editor with the text and
 * history, a view that lays it out, and a key handler that drives the editor. A change of the text
 * comes back through EditorChanged, which updates the view, scrolls to the caret and raises the
 * tracking and typing events. OnChange is separate: it comes from SetText, or from Commit when the
 * text differs from the last committed one. Offsets in the real text and in the shown text differ
 * while a password is masked, so ToView and FromView stand between the editor and the view.
 */
#include <corvane/platform/TextInput.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Menu.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>
#include <corvane/platform/Timer.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr float TextInset = 4;
constexpr int CaretBlinkInterval = 530;   // milliseconds the caret stays on, then off
// Also the time allowed between later presses of a series, as CountClick measures each from the
// one before.
constexpr double MultiClickInterval = 500; // milliseconds between the presses of a triple click
constexpr float WheelLines = 3;             // lines one wheel notch scrolls
constexpr float ScrollBarWidth = 4;
// The bar is drawn thin, but a press this near the right edge reaches it.
constexpr float ScrollBarReach = 12;
constexpr float MinThumbLength = 8;
// One grapheme of three UTF-8 bytes; the offset conversions divide and multiply by that size.
constexpr std::string_view PasswordBullet = "\u2022";

} // namespace

const TClassInfo& TCustomTextInput::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCustomTextInput>("TCustomTextInput", &TControl::StaticClassInfo())
          .Property("Text", &TCustomTextInput::Text, &TCustomTextInput::SetText, std::string())
          .Event("OnChange", &TCustomTextInput::OnChange, &TCustomTextInput::SetOnChange)
          .Event("OnChangeTracking", &TCustomTextInput::OnChangeTracking, &TCustomTextInput::SetOnChangeTracking)
          .Event("OnTyping", &TCustomTextInput::OnTyping, &TCustomTextInput::SetOnTyping)
          .Build();
  return info;
}

// The view and the key handler refer to text_settings_ and editor_ rather than copy them, and the
// callbacks capture this, so the control has to stay where it was built.
TCustomTextInput::TCustomTextInput(TComponent* AOwner, TLineMode Mode, TTextSettingsDefaults Defaults)
    : TControl(AOwner), editor_(Mode), text_settings_(Defaults), view_(text_settings_),
      keys_(editor_) {
  text_settings_.SetOnChanged(TNotifyEvent(this, &TCustomTextInput::SettingsChanged));
  editor_.SetOnChange([this](const TTextChange& Change) { EditorChanged(Change); });
  // The view needs its text before the first query; from here on it reads the editor's own string.
  view_.Reset(editor_.Text());
  SetCanFocus(true);
}

TCustomTextInput::~TCustomTextInput() = default;

// ---- Text and options ----

void TCustomTextInput::SetText(const std::string& Value) {
  if (Value == Text()) return;
  // A copy is needed, since Text() is the very string that SetText is about to change.
  const std::string before = Text();
  editor_.SetText(Value);
  // The text may be what it was once filtered (a line break given to an edit).
  if (Text() == before) return;
  // A text set by the program counts as committed, so leaving the field later does not raise
  // OnChange for it again.
  committed_text_ = Text();
  on_change_(this);
}

void TCustomTextInput::SetCharCase(TEditCharCase Value) { editor_.SetCharCase(Value); }

void TCustomTextInput::SetPassword(bool Value) {
  if (password_ == Value) return;
  password_ = Value;
  // The text stays the same but the shown string changes, so the view must start over with the
  // other one.
  RelayOut();
}

void TCustomTextInput::SetTextPrompt(const std::string& Value) {
  if (text_prompt_ == Value) return;
  text_prompt_ = Value;
  Repaint();
}

// Must return a reference to a member: the view keeps pointing at the string it is given.
const std::string& TCustomTextInput::ShownText() const { return password_ ? password_text_ : editor_.Text(); }

// In "aéb" offset 3 is grapheme 2, which stands at byte 6 among the bullets. FromView takes 6 back
// to grapheme 2 and offset 3.
std::size_t TCustomTextInput::ToView(std::size_t Pos) const {
  return password_ ? GraphemeIndexOf(Text(), Pos) * PasswordBullet.size() : Pos;
}

// The whole-number division takes an offset inside a bullet to that bullet's start.
std::size_t TCustomTextInput::FromView(std::size_t Pos) const {
  return password_ ? PositionOfGrapheme(Text(), Pos / PasswordBullet.size()) : Pos;
}

// Rebuilds everything the view depends on, in order: the bullets, the width, then the layouts, and
// only then the scroll, which asks the view for the caret. The Reset is needed even if the width
// did not change, because the font or the shown string may have.
void TCustomTextInput::RelayOut() {
  password_text_.clear();
  if (password_)
    for (std::size_t i = GraphemeCount(Text()); i > 0; --i) password_text_ += PasswordBullet;
  UpdateWrapWidth();
  view_.Reset(ShownText());
  KeepCaretInView();
  Repaint();
}

void TCustomTextInput::UpdateWrapWidth() {
  const TRectF area = TextArea();
  view_.SetPageHeight(area.Height());
  const bool wraps = editor_.LineMode() == TLineMode::MultiLine && text_settings_.WordWrap();
  // Room for the scroll bar is kept even while none shows, so its appearing does not wrap the
  // lines anew.
  view_.SetWrapWidth(wraps ? std::optional(std::max(area.Width() - ScrollBarWidth, 1.0F)) : std::nullopt);
}

void TCustomTextInput::SettingsChanged(TObject*) { RelayOut(); }

void TCustomTextInput::Resize() {
  TControl::Resize();
  RelayOut();
}

// The view must be brought up to date before the caret is looked up or an event handler asks for
// positions. A masked text is laid out whole, because Change counts bytes of the real text, not of
// the bullets.
void TCustomTextInput::EditorChanged(const TTextChange& Change) {
  if (password_)
    RelayOut();
  else
    view_.Apply(Change);
  KeepCaretInView();
  on_change_tracking_(this);
  // Set only around key presses and TypeText, so edits made by the program raise OnChangeTracking
  // alone.
  if (user_editing_) on_typing_(this);
  Repaint();
}

// ---- Caret and selection ----

int TCustomTextInput::SelStart() const { return static_cast<int>(GraphemeIndexOf(Text(), editor_.Selection().Start())); }

// The integer properties count graphemes, while the editor and Select work with byte offsets.
int TCustomTextInput::SelLength() const {
  return static_cast<int>(GraphemeCount(editor_.SelectedText()));
}

int TCustomTextInput::CaretPosition() const { return static_cast<int>(GraphemeIndexOf(Text(), editor_.Caret())); }

// Drops the selection: anchor and caret both go to Value. Negative values count as 0.
void TCustomTextInput::SetSelStart(int Value) {
  const std::size_t pos = PositionOfGrapheme(Text(), static_cast<std::size_t>(std::max(Value, 0)));
  editor_.Select(pos, pos);
  KeepCaretInView();
  Repaint();
}

// Keeps the start and places the caret at the new end. In "aéb" with the start at byte 1, a length
// of 1 covers the two bytes of é and ends at 3.
void TCustomTextInput::SetSelLength(int Value) {
  const std::size_t start = editor_.Selection().Start();
  const std::size_t end =
      start + PositionOfGrapheme(std::string_view(Text()).substr(start), static_cast<std::size_t>(std::max(Value, 0)));
  editor_.Select(start, end);
  KeepCaretInView();
  Repaint();
}

void TCustomTextInput::SetCaretPosition(int Value) { SetSelStart(Value); }

void TCustomTextInput::Select(std::size_t AnchorPos, std::size_t CaretPos) {
  editor_.Select(AnchorPos, CaretPos);
  KeepCaretInView();
  Repaint();
}

void TCustomTextInput::SetSelText(const std::string& Value) {
  editor_.Insert(Value);
  KeepCaretInView();
}

// Does not scroll, although the caret goes to the end, so the part in view stays put.
void TCustomTextInput::SelectAll() {
  editor_.SelectAll();
  Repaint();
}

// ---- Commands ----

void TCustomTextInput::CutToClipboard() {
  // Goes through Keys() rather than keys_, so that the clipboard and the password rule are
  // current.
  Keys().Cut();
  AfterUserAction();
}

void TCustomTextInput::CopyToClipboard() { Keys().Copy(); }

void TCustomTextInput::PasteFromClipboard() {
  Keys().Paste();
  AfterUserAction();
}

void TCustomTextInput::DeleteSelection() {
  editor_.DeleteSelection();
  AfterUserAction();
}

void TCustomTextInput::Undo() {
  editor_.Undo();
  AfterUserAction();
}

void TCustomTextInput::Redo() {
  editor_.Redo();
  AfterUserAction();
}

void TCustomTextInput::TypeText(const std::string& Value) {
  // The flag must be up while Insert runs, since EditorChanged is called from inside it.
  user_editing_ = true;
  editor_.Insert(Value, TEditOrigin::Typing);
  user_editing_ = false;
  AfterUserAction();
}

// Needed after caret moves as well as edits: a mere move does not pass through EditorChanged, so
// nothing else would scroll or repaint.
void TCustomTextInput::AfterUserAction() {
  RestartBlink();
  KeepCaretInView();
  Repaint();
}

// Lets OnValidate correct a copy of the text, then raises OnChange if the result differs from the
// last committed text. Calling it twice in a row without an edit raises the event once at most.
void TCustomTextInput::Commit() {
  std::string text = Text();
  on_validate_(this, text);
  if (text != Text()) {
    // The correction goes in as an edit rather than through SetText, which would forget the undo
    // history.
    editor_.SelectAll();
    editor_.Insert(text);
  }
  if (Text() == committed_text_) return;
  // Updated before the event, so a handler that leads back here finds nothing new to report.
  committed_text_ = Text();
  on_change_(this);
}

// ---- Keys ----

TTextKeyHandler& TCustomTextInput::Keys() {
  keys_.SetClipboard(Application().Clipboard());
  // The view counts in bullets while the handler works with offsets of the real text, so a masked
  // field must use the handler's own line geometry.
  keys_.SetGeometry(password_ ? nullptr : &view_);
  keys_.SetOptions({tab_key_use_, password_ ? TCopyPolicy::Refused : TCopyPolicy::Allowed});
  return keys_;
}

void TCustomTextInput::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  TControl::KeyDown(Key, KeyChar, Shift);
  // The inherited call comes first and receives both values by reference; if they are zero
  // afterwards, the key has been used up.
  if (!Enabled() || (Key == 0 && KeyChar == 0)) return;
  user_editing_ = true;
  const TTextKeyResult result = Keys().KeyDown(Key, KeyChar, Shift);
  user_editing_ = false;
  if (result == TTextKeyResult::Ignored) return;
  AfterUserAction();
  if (result == TTextKeyResult::Commit) {
    // Return stays unconsumed, so that the form's default button still sees it.
    Commit();
    // If this makes the field lose the focus, DoExit commits again, but the text just committed
    // raises no second OnChange.
    if (kill_focus_by_return_) ResetFocus();
    return;
  }
  // Zeroing both marks the key as consumed for whoever handles it next.
  Key = 0;
  KeyChar = 0;
}

// ---- Focus and the caret ----

void TCustomTextInput::DoEnter() {
  TControl::DoEnter();
  // The starting point for the comparison in Commit: leaving without an edit reports no change.
  committed_text_ = Text();
  RestartBlink();
}

void TCustomTextInput::DoExit() {
  TControl::DoExit();
  // A drag under way must not go on selecting once the focus is gone.
  dragging_ = false;
  if (blink_timer_) blink_timer_->SetEnabled(false);
  // A field losing the focus because it is being destroyed commits nothing.
  if (!IsDestroying()) Commit();
}

// Shows the caret at once and starts a full interval. The timer is made at the first call with the
// focus; without the focus it is not started.
void TCustomTextInput::RestartBlink() {
  caret_on_ = true;
  if (!IsFocused()) return;
  if (!blink_timer_) {
    blink_timer_ = std::make_unique<TTimer>(nullptr);
    blink_timer_->SetInterval(CaretBlinkInterval);
    blink_timer_->SetOnTimer(TNotifyEvent(this, &TCustomTextInput::Blink));
  }
  // Re-enabling starts the wait from now: the caret stays steady while keys come.
  blink_timer_->SetEnabled(false);
  blink_timer_->SetEnabled(true);
}

void TCustomTextInput::Blink(TObject*) {
  caret_on_ = !caret_on_;
  Repaint();
}

// ---- Geometry and scrolling ----

TRectF TCustomTextInput::TextArea() const { return LocalRect().Inflate(-TextInset, -TextInset / 2); }

// Gives the place of the content's top left in the control, less the scroll. A one-line text is
// aligned here, since the view starts it at zero; horizontally only while it fits, because a
// longer one is placed by scrolling alone.
TPointF TCustomTextInput::ContentOrigin() const {
  const TRectF area = TextArea();
  TPointF origin = area.TopLeft() - scroll_;
  if (editor_.LineMode() == TLineMode::SingleLine) {
    origin.Y += AlignedOffset(text_settings_.VertAlign(), area.Height(), view_.LineHeight());
    const float width = view_.FirstLineWidth();
    // One unit is held back for the caret: in an area 100 wide the text is aligned within 99.
    if (width < area.Width()) origin.X += AlignedOffset(text_settings_.HorzAlign(), area.Width() - 1, width);
  }
  return origin;
}

TRectF TCustomTextInput::CaretBoundsAt(std::size_t Pos) const {
  const TPointF origin = ContentOrigin();
  return view_.CaretRect(ToView(Pos)).Offset(origin.X, origin.Y);
}

// Undoes CaretBoundsAt step by step: control to content, content to an offset in the shown text,
// and that to an offset in the real text.
std::size_t TCustomTextInput::PositionAtLocal(TPointF Point) const {
  return FromView(view_.PositionAt(Point - ContentOrigin()));
}

// Content 300 high in an area of 100 allows a Y from 0 to 200. A one-line text may scroll one unit
// past its width so that the caret at its end is seen. Unwrapped memo lines have no upper limit
// for X, as only the first paragraph's width is at hand; wrapped ones do not scroll sideways.
void TCustomTextInput::ClampScroll() {
  const TRectF area = TextArea();
  const float maxY = std::max(0.0F, view_.ContentHeight() - area.Height());
  scroll_.Y = std::clamp(scroll_.Y, 0.0F, maxY);
  if (editor_.LineMode() == TLineMode::SingleLine)
    scroll_.X = std::clamp(scroll_.X, 0.0F, std::max(0.0F, view_.FirstLineWidth() + 1 - area.Width()));
  else
    scroll_.X = view_.Wraps() ? 0.0F : std::max(scroll_.X, 0.0F);
}

// Works in content coordinates and scrolls by the least amount: with Y at 0 and an area 100 high,
// a caret ending at 120 moves it to 20. For a caret taller than the area the bottom test runs last
// and wins.
void TCustomTextInput::KeepCaretInView() {
  const TRectF area = TextArea();
  const TRectF caret = view_.CaretRect(ToView(editor_.Caret()));
  if (caret.Left < scroll_.X) scroll_.X = caret.Left;
  if (caret.Left + 1 > scroll_.X + area.Width()) scroll_.X = caret.Left + 1 - area.Width();
  if (caret.Top < scroll_.Y) scroll_.Y = caret.Top;
  if (caret.Bottom > scroll_.Y + area.Height()) scroll_.Y = caret.Bottom - area.Height();
  ClampScroll();
}

void TCustomTextInput::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  TControl::MouseWheel(Shift, WheelDelta, Handled);
  if (Handled || view_.ContentHeight() <= TextArea().Height()) return;
  const float before = scroll_.Y;
  // Dividing as floats lets part of a notch count: half a notch scrolls one and a half lines. A
  // positive delta scrolls towards the top.
  scroll_.Y -= static_cast<float>(WheelDelta) / static_cast<float>(WheelNotch) * WheelLines * view_.LineHeight();
  ClampScroll();
  // At either end the turn goes on to the parents, which may scroll themselves.
  Handled = scroll_.Y != before;
  if (Handled) Repaint();
}

// No value means no bar; painting, pressing and dragging all ask here, so they agree on whether
// one exists.
std::optional<TScrollBarMeasure> TCustomTextInput::ScrollBar() const {
  const float viewport = TextArea().Height();
  const float content = view_.ContentHeight();
  if (editor_.LineMode() == TLineMode::SingleLine || content <= viewport) return std::nullopt;
  return TScrollBarMeasure{.TrackLength = viewport,
                           .Viewport = viewport,
                           .Content = content,
                           .Position = scroll_.Y,
                           .Range = content - viewport,
                           .MinThumbLength = MinThumbLength};
}

// A press on the thumb grabs it; one on the track above or below it pages towards it.
bool TCustomTextInput::PressScrollBar(float X, float Y) {
  const std::optional<TScrollBarMeasure> bar = ScrollBar();
  const TRectF area = TextArea();
  if (!bar || X < area.Right - ScrollBarReach) return false;
  const TScrollThumbSpan thumb = ScrollThumbSpan(*bar);
  const float along = Y - area.Top;
  if (along >= thumb.Start && along <= thumb.Start + thumb.Length) {
    // Remembers where in the thumb the press fell, so that it does not jump to the pointer when
    // the drag begins.
    thumb_grab_ = along - thumb.Start;
    return true;
  }
  // One line less than the area, so a line already seen stays in view: 100 high with lines of 20
  // pages by 80. Never less than one line.
  const float page = std::max(area.Height() - view_.LineHeight(), view_.LineHeight());
  scroll_.Y += along < thumb.Start ? -page : page;
  ClampScroll();
  Repaint();
  return true;
}

// Needs thumb_grab_ to be set, which MouseMove checks. The bar can vanish during a drag if the
// text gets shorter, hence the test.
void TCustomTextInput::DragThumb(float Y) {
  const std::optional<TScrollBarMeasure> bar = ScrollBar();
  if (!bar) return;
  if (const std::optional<float> position = ScrollPositionForThumb(*bar, Y - TextArea().Top - *thumb_grab_)) {
    scroll_.Y = *position;
    Repaint();
  }
}

// ---- Mouse ----

TCustomTextInput::TClickUnit TCustomTextInput::CountClick(TShiftState Shift) {
  // The second press of a double click is recognised by ssDouble alone. A third within the
  // interval gives a line whether it comes flagged or plain; a plain press after a single one, or
  // after too long a pause, starts again at 1.
  const double now = Application().Clock().Now();
  if (Shift.contains(TShiftStateFlag::ssDouble))
    clicks_ = clicks_ == 2 && now - last_click_time_ <= MultiClickInterval ? 3 : 2;
  else
    clicks_ = clicks_ >= 2 && now - last_click_time_ <= MultiClickInterval ? clicks_ + 1 : 1;
  // Each press restarts the interval, so it runs from the previous press and not from the first.
  last_click_time_ = now;
  if (clicks_ == 2) return TClickUnit::Word;
  return clicks_ >= 3 ? TClickUnit::Line : TClickUnit::Character;
}

// Selects the unit around Pos, or extends from the anchor to the unit's far edge. After a double
// click on "two" in "one two three" the anchor is 4; dragging into "three" extends the selection
// to 13.
void TCustomTextInput::SelectByClicks(std::size_t Pos, TClickUnit Unit, TSelectionMode Mode) {
  const std::string& text = Text();
  TTextRange range{Pos, Pos};
  if (Unit == TClickUnit::Word) range = WordRangeAt(text, Pos);
  if (Unit == TClickUnit::Line) range = ParagraphRangeAt(text, Pos);
  if (Mode == TSelectionMode::Extend) {
    const std::size_t anchor = editor_.Selection().Anchor;
    editor_.Select(anchor, Pos < anchor ? range.Start : range.End);
  } else {
    editor_.Select(range.Start, range.End);
  }
}

void TCustomTextInput::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TControl::MouseDown(Button, Shift, X, Y);
  if (!Enabled()) return;
  // Taking the focus runs before any selecting, so DoEnter has noted the text and the caret blinks
  // when the click is applied.
  if (CanFocus() && !IsFocused()) SetFocus();
  if (Button == TMouseButton::mbRight) {
    // Returns before the caret is moved, so that the menu's commands act on the selection as it
    // stands.
    ShowContextMenu(X, Y);
    return;
  }
  // The scroll bar is tried before the text, as its reach overlaps the text area.
  if (Button != TMouseButton::mbLeft || PressScrollBar(X, Y)) return;
  const std::size_t pos = PositionAtLocal({X, Y});
  drag_unit_ = CountClick(Shift);
  // Shift extends by single clicks only; a double or triple click selects its unit afresh.
  const bool extend = Shift.contains(TShiftStateFlag::ssShift) && drag_unit_ == TClickUnit::Character;
  if (extend)
    editor_.MoveCaret(pos, TSelectionMode::Extend);
  else
    SelectByClicks(pos, drag_unit_, TSelectionMode::Collapse);
  dragging_ = true;
  AfterUserAction();
}

void TCustomTextInput::MouseMove(TShiftState Shift, float X, float Y) {
  TControl::MouseMove(Shift, X, Y);
  // Grabbing the thumb and selecting text exclude each other, because a press on the bar returns
  // before dragging_ is set.
  if (thumb_grab_) {
    DragThumb(Y);
    return;
  }
  if (!dragging_) return;
  SelectByClicks(PositionAtLocal({X, Y}), drag_unit_, TSelectionMode::Extend);
  AfterUserAction();
}

void TCustomTextInput::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // Either button going up ends both kinds of drag.
  dragging_ = false;
  thumb_grab_.reset();
  TControl::MouseUp(Button, Shift, X, Y);
}

// ---- Context menu ----

void TCustomTextInput::ShowContextMenu(float X, float Y) {
  // Built at the first use and kept for later ones.
  if (context_menu_ == nullptr) {
    context_menu_ = new TPopupMenu(this); // owned by the control as a component
    context_menu_->SetStored(false);
    context_menu_->SetOnPopup(TNotifyEvent(this, &TCustomTextInput::UpdateContextMenu));
    // UpdateContextMenu enables the items by position, so a change of order or number here must be
    // made in its list too.
    const std::pair<const char*, void (TCustomTextInput::*)()> commands[] = {
        {"Undo", &TCustomTextInput::Undo},
        {"Cut", &TCustomTextInput::CutToClipboard},
        {"Copy", &TCustomTextInput::CopyToClipboard},
        {"Paste", &TCustomTextInput::PasteFromClipboard},
        {"Delete", &TCustomTextInput::DeleteSelection},
        {"Select All", &TCustomTextInput::SelectAll},
    };
    for (const auto& [text, command] : commands) {
      auto* item = new TMenuItem(context_menu_);
      item->SetStored(false);
      item->SetText(text);
      // The member pointer is copied into the handler, because the local table is gone by the time
      // the item is clicked.
      item->SetOnClick([this, command = command](TObject*) { (this->*command)(); });
      item->SetParent(context_menu_);
    }
  }
  // The form's own place is added to turn a point within the form into one on the screen.
  TPointF screen = LocalToAbsolute({X, Y});
  if (const TForm* form = ParentForm())
    screen = screen + TPointF{static_cast<float>(form->Left()), static_cast<float>(form->Top())};
  context_menu_->Popup(screen.X, screen.Y);
}

void TCustomTextInput::UpdateContextMenu(TObject*) {
  // Refreshes the clipboard and password rule first, on which the three answers below depend.
  const TTextKeyHandler& keys = Keys();
  const bool editable = !ReadOnly() && editor_.HasSelection();
  const bool enabled[] = {editor_.CanUndo(), keys.CanCut(), keys.CanCopy(), keys.CanPaste(), editable, !Text().empty()};
  const std::vector<TMenuItem*> items = context_menu_->Items();
  // Pairs items and flags by index; the two bounds keep an item added elsewhere from reading past
  // the flags.
  for (std::size_t i = 0; i < items.size() && i < std::size(enabled); ++i) items[i]->SetEnabled(enabled[i]);
}

// ---- Painting ----

TRectF TCustomTextInput::PaintInputBox(TCanvas& Canvas) const {
  TCanvasStateSaver saver(Canvas);
  // A stroke lies half on each side of its path, so moving in by half a unit keeps the one-unit
  // frame inside the control.
  const TRectF box = LocalRect().Inflate(-0.5F, -0.5F);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(Enabled() ? 0xFFFFFFFF : 0xFFF0F0F0);
  Canvas.FillRect(box, 2, 2, AllCorners, 1);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetThickness(1);
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  Canvas.Stroke().SetColor(IsFocused() ? 0xFF0078D7 : 0xFF7A7A7A);
  Canvas.DrawRect(box, 2, 2, AllCorners, 1);
  return TextArea();
}

// Paints from back to front: selection, text or prompt, caret, scroll bar. Clipping to the text
// area cuts off lines that are only partly in view.
void TCustomTextInput::PaintContent(TCanvas& Canvas) const {
  const TRectF area = TextArea();
  TCanvasStateSaver saver(Canvas);
  Canvas.IntersectClipRect(area);
  const TPointF origin = ContentOrigin();
  // The area's edges in content coordinates, as the view expects them: for a memo scrolled down by
  // 100, top is 100.
  const float top = area.Top - origin.Y;
  const float bottom = area.Bottom - origin.Y;
  Canvas.Fill().SetKind(TBrushKind::Solid);
  if (IsFocused() && editor_.HasSelection()) {
    Canvas.Fill().SetColor(SelectionColor());
    const TTextSelection& s = editor_.Selection();
    for (const TRectF& r : view_.SelectionRects(ToView(s.Start()), ToView(s.End()), top, bottom))
      Canvas.FillRect(r.Offset(origin.X, origin.Y), 1);
  }
  Canvas.Font().Assign(text_settings_.Font());
  // Wrapped lines align within the layout width; for the others ContentOrigin has already done it,
  // and aligning again would shift them twice.
  const TTextAlign align = view_.Wraps() ? text_settings_.HorzAlign() : TTextAlign::Leading;
  const auto write = [&](std::string_view Text, TPointF At, TAlphaColor Color) {
    Canvas.Fill().SetColor(Color != 0 ? Color : text_settings_.FontColor());
    // Uses the same width and wrapping as the view's layouts, so that lines break where the caret
    // and the selection expect them.
    Canvas.FillText(TRectF::FromSize(At.X, At.Y, view_.LayoutWidth(), view_.LineHeight()), std::string(Text),
                    view_.Wraps(), 1, align, TTextAlign::Leading);
  };
  if (Text().empty() && !text_prompt_.empty()) write(text_prompt_, origin, GrayTextColor);
  for (const TTextEditingView::TVisibleParagraph& p : view_.Visible(top, bottom))
    if (!p.Text.empty()) write(p.Text, origin + p.Origin, TextColor());
  if (CaretShown()) {
    Canvas.Fill().SetColor(text_settings_.FontColor());
    const TRectF caret = CaretBounds();
    // One unit wide, matching the unit that scrolling and alignment leave free after the text.
    Canvas.FillRect({caret.Left, caret.Top, caret.Left + 1, caret.Bottom}, 1);
  }
  PaintScrollBar(Canvas, area);
}

// Draws the thumb only, against the right edge of the area; the track has no painting of its own.
void TCustomTextInput::PaintScrollBar(TCanvas& Canvas, const TRectF& Area) const {
  const std::optional<TScrollBarMeasure> bar = ScrollBar();
  if (!bar) return;
  const TScrollThumbSpan thumb = ScrollThumbSpan(*bar);
  const float top = Area.Top + thumb.Start;
  Canvas.Fill().SetColor(0x80808080);
  Canvas.FillRect(TRectF{Area.Right - ScrollBarWidth, top, Area.Right, top + thumb.Length}, 2, 2, AllCorners, 1);
}

} // namespace corvane
