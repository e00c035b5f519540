/*
 * Edits a text with a selection and an undo history, in terms of byte offsets snapped to grapheme
 * boundaries. Input is filtered, cut to the length limit, recorded as an undo step and then
 * applied by Replace, the one place here that changes the text and reports it. Undo and Redo move
 * steps between two stacks and apply them through Replace as well. Recording must come before
 * replacing, because a step stores the selection as it was before the edit.
 */
#include <corvane/platform/TextEditing.h>

#include <corvane/platform/Text.h>

#include <algorithm>

namespace corvane {

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Control characters other than tab and line breaks never become text.
bool IsKeptCharacter(char32_t c) {
  return c == '\t' || c == '\r' || c == '\n' || (c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0x9F));
}

// Maps one code point to one within ASCII, Latin-1, basic Greek and Cyrillic, and leaves the rest
// alone. Both cases of each pair take the same number of UTF-8 bytes, so byte offsets survive a
// conversion. Final sigma (U+03C2) is left out because U+03A2, 0x20 below it, is unassigned.
char32_t ToUpper(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
      (c >= 0x430 && c <= 0x44F))
    return c - 0x20;
  // The second Cyrillic row lies 0x50 from its capitals: U+0451 becomes U+0401.
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

char32_t ToLower(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F))
    return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || IsLineBreak(c); }

} // namespace

std::string ConvertCharCase(std::string_view Text, TEditCharCase Case) {
  if (Case == TEditCharCase::ecNormal) return std::string(Text);
  std::string result;
  result.reserve(Text.size());
  for (std::size_t pos = 0; pos < Text.size();) {
    const TDecodedCodePoint decoded = DecodeUtf8(Text, pos);
    AppendUtf8(result, Case == TEditCharCase::ecUpperCase ? ToUpper(decoded.CodePoint) : ToLower(decoded.CodePoint));
    pos += decoded.Length;
  }
  return result;
}

// ---- Text and options ----

std::string TTextEditor::Filtered(std::string_view Value) const {
  // Repairing the text first lets the steps below rely on whole code points. In single-line mode a
  // value that begins with a line break becomes empty.
  std::string valid = ValidUtf8(Value);
  if (mode_ == TLineMode::SingleLine) {
    // Pasted lines: the first one is kept, as a one-line field can show no more.
    const std::size_t lineEnd = valid.find_first_of("\r\n");
    if (lineEnd != std::string::npos) valid.erase(lineEnd);
  }
  std::string kept;
  kept.reserve(valid.size());
  for (std::size_t pos = 0; pos < valid.size();) {
    const TDecodedCodePoint decoded = DecodeUtf8(valid, pos);
    if (IsKeptCharacter(decoded.CodePoint)) kept.append(valid, pos, decoded.Length);
    pos += decoded.Length;
  }
  return ConvertCharCase(kept, char_case_);
}

// Counts in grapheme clusters, and 0 means no limit. The selection is about to be replaced, so it
// frees its room: with a limit of 10, a text of 8 and 3 selected, 5 are kept and 5 may come in.
std::string TTextEditor::FittingMaxLength(std::string Value) const {
  if (max_length_ == 0) return Value;
  const std::size_t kept = GraphemeCount(text_) - GraphemeCount(SelectedText());
  // SetText does not apply the limit, so the text may already exceed it; without this test the
  // unsigned subtraction would wrap round.
  const std::size_t room = kept < max_length_ ? max_length_ - kept : 0;
  Value.erase(PositionOfGrapheme(Value, room));
  return Value;
}

// Starts afresh: the history is dropped even when the text stays the same, but on_change_ runs
// only for a real change. The caret ends up after the text.
void TTextEditor::SetText(std::string_view Value) {
  std::string filtered = Filtered(Value);
  undo_.clear();
  redo_.clear();
  typing_open_ = false;
  if (filtered == text_) {
    selection_ = {text_.size(), text_.size()};
    return;
  }
  Replace(0, text_.size(), filtered);
}

void TTextEditor::SetCharCase(TEditCharCase Value) {
  if (char_case_ == Value) return;
  char_case_ = Value;
  const std::string converted = ConvertCharCase(text_, Value);
  if (converted == text_) return;
  // SetText moves the caret to the end. The saved offsets still fit afterwards because case
  // conversion keeps byte lengths.
  const TTextSelection keep = selection_;
  SetText(converted);
  Select(keep.Anchor, keep.Caret);
}

// ---- Caret and selection ----

std::size_t TTextEditor::Snapped(std::size_t Pos) const { return GraphemeBoundaryAtOrBefore(text_, Pos); }

std::string_view TTextEditor::SelectedText() const {
  return std::string_view(text_).substr(selection_.Start(), selection_.End() - selection_.Start());
}

// Any explicit caret move closes the current typing step, so later typing gets an undo step of its
// own.
void TTextEditor::Select(std::size_t Anchor, std::size_t Caret) {
  selection_ = {Snapped(Anchor), Snapped(Caret)};
  typing_open_ = false;
}

void TTextEditor::MoveCaret(std::size_t To, TSelectionMode Mode) {
  Select(Mode == TSelectionMode::Extend ? selection_.Anchor : To, To);
}

// ---- Editing ----

bool TTextEditor::Insert(std::string_view Value, TEditOrigin Origin) {
  if (read_only_) return false;
  const std::string inserted = FittingMaxLength(Filtered(Value));
  // Filtered-out input still goes on when there is a selection, which is then deleted.
  if (inserted.empty() && selection_.Empty()) return false;
  const std::size_t pos = selection_.Start();
  // A copy, because SelectedText is a view into text_, which Replace is about to change.
  const std::string removed(SelectedText());
  const bool keepTyping = Origin == TEditOrigin::Typing && removed.empty();
  Record(pos, removed, inserted, Origin);
  Replace(pos, removed.size(), inserted);
  // Replace closes the typing step, so it is reopened only afterwards. Typing over a selection
  // leaves it closed.
  typing_open_ = keepTyping;
  return true;
}

// An empty range changes nothing and leaves no undo step, which covers deleting backward at the
// start or forward at the end.
bool TTextEditor::DeleteRange(std::size_t From, std::size_t To) {
  if (read_only_ || From >= To) return false;
  Record(From, std::string_view(text_).substr(From, To - From), {}, TEditOrigin::Other);
  Replace(From, To - From, {});
  return true;
}

bool TTextEditor::DeleteSelection() { return DeleteRange(selection_.Start(), selection_.End()); }

bool TTextEditor::DeleteBackward(TDeleteUnit Unit) {
  if (HasSelection()) return DeleteSelection();
  const std::size_t caret = selection_.Caret;
  const std::size_t from =
      Unit == TDeleteUnit::Word ? PreviousWordStart(text_, caret) : PreviousGraphemeBoundary(text_, caret);
  return DeleteRange(from, caret);
}

bool TTextEditor::DeleteForward(TDeleteUnit Unit) {
  if (HasSelection()) return DeleteSelection();
  const std::size_t caret = selection_.Caret;
  const std::size_t to = Unit == TDeleteUnit::Word ? NextWordStart(text_, caret) : NextGraphemeBoundary(text_, caret);
  return DeleteRange(caret, to);
}

void TTextEditor::Replace(std::size_t Pos, std::size_t Length, std::string_view Inserted,
                          std::optional<TTextSelection> After) {
  text_.replace(Pos, Length, Inserted);
  const std::size_t caret = Pos + Inserted.size();
  selection_ = After.value_or(TTextSelection{caret, caret});
  typing_open_ = false;
  if (on_change_) on_change_({Pos, Length, Inserted.size()});
}

// ---- History ----

bool TTextEditor::JoinsLastStep(std::size_t Pos, std::string_view Removed, std::string_view Inserted,
                                TEditOrigin Origin) const {
  if (!typing_open_ || Origin != TEditOrigin::Typing || !Removed.empty() || undo_.empty()) return false;
  const TUndoStep& last = undo_.back();
  // The new text must begin exactly where the last typed text ended. Typing "ab cd" one character
  // at a time gives two steps, "ab " and "cd".
  if (last.Origin != TEditOrigin::Typing || last.Pos + last.Inserted.size() != Pos || last.Inserted.empty())
    return false;
  // A word typed after a blank starts a step of its own.
  const bool startsWord = IsBlankByte(last.Inserted.back()) && !Inserted.empty() && !IsBlankByte(Inserted.front());
  return !startsWord;
}

// A new edit discards the redo steps, whose offsets refer to a text that no longer follows. A
// joined step keeps its first saved selection, so undoing it returns the caret to where the typing
// began.
void TTextEditor::Record(std::size_t Pos, std::string_view Removed, std::string_view Inserted, TEditOrigin Origin) {
  redo_.clear();
  if (JoinsLastStep(Pos, Removed, Inserted, Origin)) {
    undo_.back().Inserted += Inserted;
    return;
  }
  undo_.push_back({Pos, std::string(Removed), std::string(Inserted), selection_, Origin});
}

bool TTextEditor::Undo() {
  if (!CanUndo()) return false;
  TUndoStep step = std::move(undo_.back());
  undo_.pop_back();
  // Swaps the inserted text back for the removed one. Steps are undone newest first, so each
  // stored offset fits the text again when its turn comes.
  Replace(step.Pos, step.Inserted.size(), step.Removed, step.Before);
  redo_.push_back(std::move(step));
  return true;
}

bool TTextEditor::Redo() {
  if (!CanRedo()) return false;
  TUndoStep step = std::move(redo_.back());
  redo_.pop_back();
  Replace(step.Pos, step.Removed.size(), step.Inserted);
  undo_.push_back(std::move(step));
  return true;
}

} // namespace corvane
