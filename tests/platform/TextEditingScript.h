/*
 * Plays scripted keys and mouse input on a text field inside a form and compares the text, caret
 * and selection it ends with. A table row gives its start and expected states as marked text:
 * SetMarked turns the start into a selection, Play sends the steps through the form's key and
 * mouse methods, and Marked writes the result back for the comparison. Offsets are bytes of UTF-8
 * throughout, so a position after an accented letter is not its character count. Each case gets a
 * new form and field, but the clipboard belongs to the application and carries over from one case
 * to the next.
 */
#pragma once

// Key and mouse sequences played on an edit or a memo in a form, and the state they leave,
// written as text with markers: '|' is the caret and '^' the other end of the selection.
// The same table runs with the fixed test metrics and with the real text layout: clicks
// name the position they aim at, and the point is found from the control's own layout.

#include <corvane/platform/Edit.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Memo.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {

// One input. Text types its characters one by one (key 0); Key presses a virtual key;
// ClickAt presses the left button at the boundary Pos (a byte offset into the text)
// moved by DX pixels; Drag presses at Pos and releases at ToPos.
struct TInputStep {
  // The kind decides which fields Play reads. Text uses Text and Shift, Key uses Key and Shift,
  // ClickAt uses Pos, DX and Shift, and Drag uses Pos and ToPos but ignores Shift and DX.
  enum class TKind { Text, Key, ClickAt, Drag } Kind = TKind::Key;
  std::string Text;
  std::uint16_t Key = 0;
  TShiftState Shift;
  std::size_t Pos = 0;
  float DX = 0;
  // The builders below fill this struct by position, so moving a field or adding one in the middle
  // shifts their arguments. A new field fits at the end, with a default value.
  std::size_t ToPos = 0;
};

inline TInputStep Type(std::string Text) { return {TInputStep::TKind::Text, std::move(Text), 0, {}}; }
inline TInputStep Press(std::uint16_t Key, TShiftState Shift = {}) {
  return {TInputStep::TKind::Key, {}, Key, Shift};
}
// Sets Ctrl alone, so a chord such as Ctrl+Shift+Z has to be written with Press and CtrlShift.
inline TInputStep Ctrl(char Letter) { return Press(vk::Letter(Letter), {TShiftStateFlag::ssCtrl}); }
// DX lets a click land just beside a boundary: with "hello", offset 3 and DX of 1 or -1 both have
// to give "hel|lo".
inline TInputStep ClickAt(std::size_t Pos, float DX, TShiftState Shift = {}) {
  return {TInputStep::TKind::ClickAt, {}, 0, Shift, Pos, DX};
}
inline TInputStep Drag(std::size_t From, std::size_t To) { return {TInputStep::TKind::Drag, {}, 0, {}, From, 0, To}; }

inline constexpr TShiftState ShiftKey{TShiftStateFlag::ssShift};
inline constexpr TShiftState CtrlKey{TShiftStateFlag::ssCtrl};
inline constexpr TShiftState CtrlShift{TShiftStateFlag::ssCtrl, TShiftStateFlag::ssShift};

// Mode also picks the control: SingleLine runs on a TEdit, the other mode on a TMemo. Start must
// hold a '|', while '^' is needed only when something is selected.
struct TEditingCase {
  const char* Name;
  TLineMode Mode;
  std::string Start; // the text with its markers
  std::vector<TInputStep> Steps;
  std::string Expected;
};

// The text with the caret and anchor markers of a field's state.
inline std::string Marked(const TCustomTextInput& Field) {
  const TTextSelection& s = Field.Editor().Selection();
  std::string text = Field.Text();
  // The marker that stands later in the text goes in first, so the second insertion does not shift
  // it. For "abcd" with anchor 3 and caret 0, '^' goes in at 3 to give "abc^d", then '|' at 0 to
  // give "|abc^d". With the anchor before the caret, '|' goes first. An empty selection gets '|'
  // alone.
  if (s.Anchor != s.Caret && s.Anchor > s.Caret) text.insert(s.Anchor, "^");
  text.insert(s.Caret, "|");
  if (s.Anchor != s.Caret && s.Anchor < s.Caret) text.insert(s.Anchor, "^");
  return text;
}

// Gives Field the marked text and selection.
inline void SetMarked(TCustomTextInput& Field, std::string Marked) {
  // The first '|' and the first '^' are taken as markers, so the text of a case cannot contain
  // these characters itself. Without a '|' the erase of the caret mark gets an offset past the end
  // and throws.
  const std::size_t caretMark = Marked.find('|');
  std::size_t anchorMark = Marked.find('^');
  std::string text = Marked;
  std::size_t caret = caretMark;
  if (anchorMark != std::string::npos) {
    // Taking out one marker moves whatever stands after it down by one byte. "a^bc|d" has marks at
    // 1 and 4: once '^' is gone the caret is at 3. In "a|bc^d" the anchor mark at 4 becomes 3
    // instead, to allow for the '|' that is erased next.
    text.erase(anchorMark, 1);
    if (anchorMark < caret) --caret;
    else --anchorMark;
  }
  text.erase(caret, 1);
  // The text has to be set first, because the offsets passed to Select count in the text without
  // markers.
  Field.SetText(text);
  const std::size_t anchor = anchorMark != std::string::npos ? anchorMark : caret;
  Field.Select(anchor, caret);
}

// Sends a step to the form rather than to the field. Text and keys therefore go to the control
// that has the focus, which must already be Field; Field itself is used to work out where mouse
// steps aim.
inline void Play(TForm& Form, TCustomTextInput& Field, const TInputStep& Step) {
  const auto pointOf = [&](std::size_t Pos, float DX) {
    // Aims at the middle of the caret's height, so the point falls inside the right line of a
    // memo, then converts from the field's coordinates to those the form's mouse methods take.
    const TRectF caret = Field.CaretBoundsAt(Pos);
    return Field.LocalToAbsolute({caret.Left + DX, caret.CenterPoint().Y});
  };
  switch (Step.Kind) {
  case TInputStep::TKind::Text:
    // Advances by the decoded length, so a character of several bytes arrives as one key press,
    // while "e" with a combining accent arrives as two.
    for (std::size_t i = 0; i < Step.Text.size();) {
      const TDecodedCodePoint c = DecodeUtf8(Step.Text, i);
      std::uint16_t key = 0;
      char32_t ch = c.CodePoint;
      Form.KeyDown(key, ch, Step.Shift);
      i += c.Length;
    }
    break;
  case TInputStep::TKind::Key: {
    std::uint16_t key = Step.Key;
    char32_t ch = 0;
    Form.KeyDown(key, ch, Step.Shift);
    break;
  }
  case TInputStep::TKind::ClickAt: {
    const TPointF at = pointOf(Step.Pos, Step.DX);
    Form.MouseDown(TMouseButton::mbLeft, Step.Shift, at.X, at.Y);
    Form.MouseUp(TMouseButton::mbLeft, Step.Shift, at.X, at.Y);
    break;
  }
  case TInputStep::TKind::Drag: {
    // Both points are found before the press, so they come from the same layout even if the press
    // or the move scrolls the field.
    const TPointF from = pointOf(Step.Pos, 0);
    const TPointF to = pointOf(Step.ToPos, 0);
    Form.MouseDown(TMouseButton::mbLeft, {}, from.X, from.Y);
    // The move carries ssLeft to say that the button is held. One move straight to the target
    // stands for the whole drag.
    Form.MouseMove({TShiftStateFlag::ssLeft}, to.X, to.Y);
    Form.MouseUp(TMouseButton::mbLeft, {}, to.X, to.Y);
    break;
  }
  }
}

// Runs every case on a focused edit or memo of a form and compares the marked state.
inline void RunEditingCases(const std::vector<TEditingCase>& Cases) {
  for (const TEditingCase& c : Cases) {
    // Names the case in a failure message. The comparison below is an EXPECT, so the remaining
    // cases still run after a mismatch.
    SCOPED_TRACE(c.Name);
    // The form owns the field created below and frees it at the end of the iteration, so nothing
    // here deletes it.
    TForm form(nullptr);
    form.SetSize(400, 300);
    TCustomTextInput* field = nullptr;
    if (c.Mode == TLineMode::SingleLine)
      field = new TEdit(&form);
    else
      field = new TMemo(&form);
    field->SetParent(&form);
    field->SetBounds(10, 10, 300, c.Mode == TLineMode::SingleLine ? 24 : 200);
    field->SetFocus();
    SetMarked(*field, c.Start);
    for (const TInputStep& step : c.Steps) Play(form, *field, step);
    EXPECT_EQ(Marked(*field), c.Expected);
  }
}

// The cases that hold whatever the text's metrics. Positions in clicks are byte offsets.
inline std::vector<TEditingCase> PortableEditingCases() {
  using enum TLineMode;
  const std::string acute = "e\u0301";           // e with a combining acute: one cluster
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467"; // one emoji
  const std::string flags = "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA";   // two flags
  const std::string hangul = "\u1100\u1161\u11A8";                          // one syllable
  // Pairs of states on either side of one cluster: 0 and 1, 2 and 3, 4 and 5, 6 and 7. The rows
  // below refer to them by index, so new entries go at the end.
  const std::vector<std::string> texts = {"caf|" + acute + "s", "caf" + acute + "|s", "a|" + family + "b", "a" + family + "|b",
           "|" + flags,          flags + "|",         "x" + hangul + "|",  "x|" + hangul};
  // Two rows are worth tracing. In the redo row the text goes "one two", "one ", "", "one ", "",
  // "one ". In "Up keeps the column" the caret starts at column 3, is held to column 2 by the
  // short "ab", and returns to 3 on the longer line above, so the wanted column must outlive the
  // short line.
  return {
      {"typing inserts at the caret", SingleLine, "Lon|don", {Type("gg")}, "Longg|don"},
      {"typing replaces the selection", SingleLine, "a^bc|d", {Type("X")}, "aX|d"},
      {"Left three times then Backspace", SingleLine, "Paris|", {Press(vk::Left), Press(vk::Left), Press(vk::Left), Press(vk::Back)}, "P|ris"},
      {"Delete removes after the caret", SingleLine, "ab|cd", {Press(vk::Delete)}, "ab|d"},
      {"Home and End", SingleLine, "ab|cd", {Press(vk::Home), Type("<"), Press(vk::End), Type(">")}, "<abcd>|"},
      {"Shift+Home selects to the start", SingleLine, "abc|d", {Press(vk::Home, ShiftKey)}, "|abc^d"},
      {"Shift+Right twice", SingleLine, "a|bcd", {Press(vk::Right, ShiftKey), Press(vk::Right, ShiftKey)}, "a^bc|d"},
      {"Left collapses a selection to its start", SingleLine, "a^bc|d", {Press(vk::Left)}, "a|bcd"},
      {"Right collapses a selection to its end", SingleLine, "a|bc^d", {Press(vk::Right)}, "abc|d"},
      {"Ctrl+Right goes to the next word", SingleLine, "|one two three", {Press(vk::Right, CtrlKey), Press(vk::Right, CtrlKey)}, "one two |three"},
      {"Ctrl+Left goes to the word start", SingleLine, "one two thr|ee", {Press(vk::Left, CtrlKey), Press(vk::Left, CtrlKey)}, "one |two three"},
      {"Ctrl+Shift+Left selects a word", SingleLine, "one two|", {Press(vk::Left, CtrlShift)}, "one |two^"},
      {"Ctrl+Backspace removes a word", SingleLine, "one two|", {Press(vk::Back, CtrlKey)}, "one |"},
      {"Ctrl+Delete removes a word", SingleLine, "|one two", {Press(vk::Delete, CtrlKey)}, "|two"},
      {"Ctrl+A selects all", SingleLine, "ab|c", {Ctrl('A')}, "^abc|"},
      {"Ctrl+A then typing replaces all", SingleLine, "ab|c", {Ctrl('A'), Type("z")}, "z|"},
      {"Ctrl+C then Ctrl+V duplicates", SingleLine, "^ab|", {Ctrl('C'), Press(vk::End), Ctrl('V')}, "abab|"},
      {"Ctrl+X then Ctrl+V moves text", SingleLine, "^ab|cd", {Ctrl('X'), Press(vk::End), Ctrl('V')}, "cdab|"},
      {"Ctrl+Insert and Shift+Insert", SingleLine, "^ab|c", {Press(vk::Insert, CtrlKey), Press(vk::End), Press(vk::Insert, ShiftKey)}, "abcab|"},
      {"Shift+Delete cuts", SingleLine, "^ab|c", {Press(vk::Delete, ShiftKey), Press(vk::End), Press(vk::Insert, ShiftKey)}, "cab|"},
      {"Ctrl+Z undoes a word at a time", SingleLine, "|", {Type("one two"), Ctrl('Z')}, "one |"},
      {"Ctrl+Y and Ctrl+Shift+Z redo", SingleLine, "|", {Type("one two"), Ctrl('Z'), Ctrl('Z'), Ctrl('Y'), Ctrl('Z'), Press(vk::Letter('Z'), CtrlShift)}, "one |"},
      {"undo brings back a removed selection", SingleLine, "a^bc|d", {Press(vk::Back), Ctrl('Z')}, "a^bc|d"},
      {"Return does not enter an edit", SingleLine, "ab|", {Press(vk::Return)}, "ab|"},
      {"Right steps over a combining mark", SingleLine, texts[0], {Press(vk::Right)}, texts[1]},
      {"Backspace removes a whole emoji sequence", SingleLine, texts[3], {Press(vk::Back)}, "a|b"},
      {"Right steps over a joined emoji", SingleLine, texts[2], {Press(vk::Right)}, texts[3]},
      {"flags move as pairs", SingleLine, texts[4], {Press(vk::Right), Press(vk::Right)}, texts[5]},
      {"Hangul jamo make one syllable", SingleLine, texts[6], {Press(vk::Left)}, texts[7]},
      {"Return starts a new line in a memo", MultiLine, "ab|cd", {Press(vk::Return)}, "ab\n|cd"},
      {"Up keeps the column", MultiLine, "abcd\nab\nabc|d", {Press(vk::Up), Press(vk::Up)}, "abc|d\nab\nabcd"},
      {"Down at the last line goes to the end", MultiLine, "a|b\ncd", {Press(vk::Down), Press(vk::Down)}, "ab\ncd|"},
      {"Home and End of a memo line", MultiLine, "ab\nc|d\nef", {Press(vk::Home), Type("<"), Press(vk::End), Type(">")}, "ab\n<cd>|\nef"},
      {"Ctrl+Home and Ctrl+End", MultiLine, "ab\nc|d\nef", {Press(vk::End, CtrlKey), Type("!"), Press(vk::Home, CtrlKey)}, "|ab\ncd\nef!"},
      {"Shift+Down extends by a line", MultiLine, "a|b\ncd", {Press(vk::Down, ShiftKey)}, "a^b\nc|d"},
      {"Backspace joins lines", MultiLine, "ab\n|cd", {Press(vk::Back)}, "ab|cd"},
      {"Tab leaves a memo without WantTabs", MultiLine, "a|b", {Press(vk::Tab)}, "a|b"},
      {"a click places the caret", SingleLine, "|hello", {ClickAt(3, 1)}, "hel|lo"},
      {"a click left of a boundary", SingleLine, "|hello", {ClickAt(3, -1)}, "hel|lo"},
      {"a click after the text goes to the end", SingleLine, "|hi", {ClickAt(2, 50)}, "hi|"},
      {"Shift+click extends", SingleLine, "h|ello", {ClickAt(4, 0, ShiftKey)}, "h^ell|o"},
      {"a drag selects", SingleLine, "|hello world", {Drag(1, 4)}, "h^ell|o world"},
      {"a click on a second line", MultiLine, "|ab\ncdef", {ClickAt(5, 0)}, "ab\ncd|ef"},
  };
}

} // namespace corvane::testing
