/*
 * Turns key presses into calls on a TTextEditor. KeyDown tries typed characters first, then
 * Return, Tab and the deleting keys, then the clipboard and history shortcuts, and last the caret
 * moves; the first match ends the search. A move is worked out as a target offset, from text
 * boundaries or from a TCaretGeometry, and only then handed to the editor. The goal column
 * outlives a single key press, so a run of vertical moves shares it.
 */
#include <corvane/platform/TextEditingKeys.h>

#include <corvane/platform/Text.h>

namespace corvane {

namespace {

using enum TShiftStateFlag;

// Control characters and a zero KeyChar fail here, so Return, Tab and Backspace reach their own
// branches in KeyDown even when they come with a character.
bool IsTypable(char32_t c) { return c >= 0x20 && c != 0x7F && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The text's own lines, each grapheme one unit wide: how a field moves without a layout.
class TParagraphGeometry final : public TCaretGeometry {
public:
  // Keeps a reference only, so the string must outlive the object; WithGeometry builds one for a
  // single query.
  explicit TParagraphGeometry(const std::string& Text) : text_(Text) {}

  [[nodiscard]] float CaretX(std::size_t Pos) const override {
    const TTextRange line = ParagraphRangeAt(text_, Pos);
    return static_cast<float>(GraphemeIndexOf(Line(line), Pos - line.Start));
  }
  // Walks one line per step. The offset before a line's start belongs to the break of the line
  // above, and the grapheme after a line's end is the break itself, so both steps land on the
  // neighbouring line.
  [[nodiscard]] std::size_t PositionOnLine(std::size_t Pos, int Lines, float X) const override {
    TTextRange line = ParagraphRangeAt(text_, Pos);
    for (; Lines < 0; ++Lines) {
      if (line.Start == 0) return 0;
      line = ParagraphRangeAt(text_, line.Start - 1);
    }
    for (; Lines > 0; --Lines) {
      if (line.End == text_.size()) return text_.size();
      line = ParagraphRangeAt(text_, NextGraphemeBoundary(text_, line.End));
    }
    // Adding a half before truncating rounds to the nearest column: 2.6 becomes 3.
    const auto column = static_cast<std::size_t>(X + 0.5F);
    return line.Start + PositionOfGrapheme(Line(line), column);
  }
  [[nodiscard]] std::size_t LineStart(std::size_t Pos) const override { return ParagraphRangeAt(text_, Pos).Start; }
  [[nodiscard]] std::size_t LineEnd(std::size_t Pos) const override { return ParagraphRangeAt(text_, Pos).End; }
  [[nodiscard]] int PageLines() const override { return 10; }

private:
  [[nodiscard]] std::string_view Line(TTextRange Range) const {
    return std::string_view(text_).substr(Range.Start, Range.End - Range.Start);
  }
  const std::string& text_;
};

} // namespace

TTextKeyResult TTextKeyHandler::KeyDown(std::uint16_t Key, char32_t KeyChar, TShiftState Shift) {
  const bool ctrl = Shift.contains(ssCtrl);
  // Windows reports AltGr as Ctrl with Alt, so characters typed with it must still count as text.
  const bool altGr = ctrl && Shift.contains(ssAlt);
  // Any key but the four vertical ones ends the run, and the next vertical move takes its column
  // afresh.
  if (Key != vk::Up && Key != vk::Down && Key != vk::Prior && Key != vk::Next) goal_x_.reset();
  if (IsTypable(KeyChar) && (!ctrl || altGr)) {
    std::string typed;
    AppendUtf8(typed, KeyChar);
    // The answer of Insert is ignored: a refused character is still Handled and goes no further.
    editor_.Insert(typed, TEditOrigin::Typing);
    return TTextKeyResult::Handled;
  }
  if (Key == vk::Return) {
    if (editor_.LineMode() == TLineMode::SingleLine) return TTextKeyResult::Commit;
    editor_.Insert("\n", TEditOrigin::Typing);
    return TTextKeyResult::Handled;
  }
  if (Key == vk::Tab) {
    // Ctrl+Tab is passed on even where Tab is typed into the text.
    if (options_.Tabs == TTabKeyUse::MovesFocus || ctrl) return TTextKeyResult::Ignored;
    editor_.Insert("\t", TEditOrigin::Typing);
    return TTextKeyResult::Handled;
  }
  const TDeleteUnit unit = ctrl ? TDeleteUnit::Word : TDeleteUnit::Character;
  if (Key == vk::Back) {
    editor_.DeleteBackward(unit);
    return TTextKeyResult::Handled;
  }
  // Must come before the plain Delete branch, which would otherwise take Shift+Delete as well.
  if (Key == vk::Delete && Shift.contains(ssShift)) {
    Cut();
    return TTextKeyResult::Handled;
  }
  if (Key == vk::Delete) {
    editor_.DeleteForward(unit);
    return TTextKeyResult::Handled;
  }
  if (Shortcut(Key, Shift) || Move(Key, Shift)) return TTextKeyResult::Handled;
  return TTextKeyResult::Ignored;
}

// Answers whether the key was a shortcut, not whether it changed anything: Ctrl+Z with an empty
// history still gives true.
bool TTextKeyHandler::Shortcut(std::uint16_t Key, TShiftState Shift) {
  const bool ctrl = Shift.contains(ssCtrl);
  const bool shift = Shift.contains(ssShift);
  if (Key == vk::Insert && ctrl) {
    Copy();
    return true;
  }
  if (Key == vk::Insert && shift) {
    Paste();
    return true;
  }
  // Ctrl+Alt is left alone because it may be AltGr.
  if (!ctrl || Shift.contains(ssAlt)) return false;
  switch (Key) {
  case vk::Letter('A'): editor_.SelectAll(); return true;
  case vk::Letter('C'): Copy(); return true;
  case vk::Letter('X'): Cut(); return true;
  case vk::Letter('V'): Paste(); return true;
  case vk::Letter('Y'): editor_.Redo(); return true;
  case vk::Letter('Z'):
    if (shift)
      editor_.Redo();
    else
      editor_.Undo();
    return true;
  default: return false;
  }
}

bool TTextKeyHandler::Move(std::uint16_t Key, TShiftState Shift) {
  const std::optional<std::size_t> target = Target(Key, Shift.contains(ssCtrl));
  if (!target) return false;
  const bool extend = Shift.contains(ssShift);
  // Left and Right on a selection collapse it to its edge first.
  const bool collapseOnly = !extend && editor_.HasSelection() && (Key == vk::Left || Key == vk::Right);
  // With the selection at 2 to 5, Left goes to 2 and Right to 5, wherever the caret stood. With
  // Ctrl the word move from the caret applies instead.
  if (collapseOnly && !Shift.contains(ssCtrl)) {
    const TTextSelection& s = editor_.Selection();
    editor_.MoveCaret(Key == vk::Left ? s.Start() : s.End(), TSelectionMode::Collapse);
    return true;
  }
  editor_.MoveCaret(*target, extend ? TSelectionMode::Extend : TSelectionMode::Collapse);
  return true;
}

// The return type is deduced, so this definition must stand before Target, which calls it. The
// fallback geometry dies on return; Query must not hand out references into it.
template <class TQuery>
auto TTextKeyHandler::WithGeometry(TQuery&& Query) const {
  if (geometry_ != nullptr) return Query(*geometry_);
  const TParagraphGeometry fallback(editor_.Text());
  return Query(fallback);
}

// No value means the key moves nothing here: in a one-line field Up, Down and the page keys end as
// Ignored.
std::optional<std::size_t> TTextKeyHandler::Target(std::uint16_t Key, bool ByWord) {
  const std::string& text = editor_.Text();
  const std::size_t caret = editor_.Caret();
  if (Key == vk::Left) return ByWord ? PreviousWordStart(text, caret) : PreviousGraphemeBoundary(text, caret);
  if (Key == vk::Right) return ByWord ? NextWordStart(text, caret) : NextGraphemeBoundary(text, caret);
  const bool multiLine = editor_.LineMode() == TLineMode::MultiLine;
  if (Key == vk::Home && (ByWord || !multiLine)) return 0;
  if (Key == vk::End && (ByWord || !multiLine)) return text.size();
  if (!multiLine) return std::nullopt;
  return WithGeometry([&](const TCaretGeometry& Geometry) -> std::optional<std::size_t> {
    switch (Key) {
    case vk::Home: return Geometry.LineStart(caret);
    case vk::End: return Geometry.LineEnd(caret);
    case vk::Up: return Vertical(Geometry, -1);
    case vk::Down: return Vertical(Geometry, 1);
    case vk::Prior: return Vertical(Geometry, -Geometry.PageLines());
    case vk::Next: return Vertical(Geometry, Geometry.PageLines());
    default: return std::nullopt;
    }
  });
}

std::size_t TTextKeyHandler::Vertical(const TCaretGeometry& Geometry, int Lines) {
  const std::size_t caret = editor_.Caret();
  // Only the first move of a run measures the column. Starting at column 5, passing through a
  // two-character line, the next move still aims at 5.
  if (!goal_x_) goal_x_ = Geometry.CaretX(caret);
  return Geometry.PositionOnLine(caret, Lines, *goal_x_);
}

void TTextKeyHandler::Copy() {
  if (CanCopy() && clipboard_ != nullptr) clipboard_->SetText(std::string(editor_.SelectedText()));
}

void TTextKeyHandler::Cut() {
  if (!CanCut()) return;
  // Copying has to come first, as deleting empties the selection.
  Copy();
  editor_.DeleteSelection();
}

void TTextKeyHandler::Paste() {
  if (editor_.ReadOnly() || clipboard_ == nullptr) return;
  // Inserted with the default origin, so a paste does not count as typing in the history. Without
  // clipboard text the selection stays.
  if (const std::optional<std::string> text = clipboard_->GetText()) editor_.Insert(*text);
}

} // namespace corvane
