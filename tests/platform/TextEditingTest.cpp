// Text editing in edits and memos: where the caret may stand, the editing model, and key
// and mouse sequences played through a form with the fixed test metrics.

#include "TextEditingScript.h"

#include <corvane/platform/Application.h>
#include <corvane/platform/EventHandlers.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/Menu.h>
#include <corvane/platform/Text.h>
#include <corvane/platform/TextBoundaries.h>
#include <corvane/platform/TextEditing.h>
#include <corvane/testing/FixedTextMetrics.h>
#include <corvane/testing/VirtualClock.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

// ---- Boundaries ----

struct TBoundaryCase {
  const char* Name;
  std::string Text;
  // Byte offsets from 0 to the text's size, so a text of n clusters has n + 1 entries.
  std::vector<std::size_t> Boundaries; // every grapheme boundary, ends included
};

// Walks each text from both ends and wants the same stops, because Left and Right must agree on
// where the caret may stand.
TEST(TextBoundaries, ClustersAreWhatReadersTakeForOneCharacter) {
  // The offsets follow from UTF-8 lengths. The family is three emoji of 4 bytes and two joiners of
  // 3, so its end is at 18 and the "!" ends at 19. Regional indicators take 4 bytes and pair up
  // from the start of the run, so of three the first two end at 8 and the last stands alone up to
  // 12.
  const TBoundaryCase cases[] = {
      {"ASCII", "abc", {0, 1, 2, 3}},
      {"combining acute", "e\u0301x", {0, 3, 4}},
      {"two combining marks", "a\u0301\u0323", {0, 5}},
      {"CR LF is one", "a\r\nb", {0, 1, 3, 4}},
      {"ZWJ family", "\U0001F468\u200D\U0001F469\u200D\U0001F467!", {0, 18, 19}},
      {"skin tone", "\U0001F44D\U0001F3FD", {0, 8}},
      {"two flags", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", {0, 8, 16}},
      {"three regional indicators", "\U0001F1EB\U0001F1F7\U0001F1E9", {0, 8, 12}},
      {"Hangul jamo", "\u1100\u1161\u11A8a", {0, 9, 10}},
      {"Hangul syllable and trailing jamo", "\uAC00\u11A8", {0, 6}},
      {"Devanagari spacing mark", "\u0915\u093F", {0, 6}},
      {"variation selector", "\u2764\uFE0F.", {0, 6, 7}},
      {"ZWJ after a letter joins only the ZWJ", "a\u200D\U0001F468", {0, 4, 8}},
  };
  for (const TBoundaryCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::size_t> forward{0};
    // The assignment inside the call both records the boundary and advances the loop, which ends
    // only because the function returns a position past the one it was given.
    for (std::size_t pos = 0; pos < c.Text.size();) forward.push_back(pos = NextGraphemeBoundary(c.Text, pos));
    EXPECT_EQ(forward, c.Boundaries);
    std::vector<std::size_t> backward{c.Text.size()};
    // Inserting at the front keeps the list ascending, so it can be compared with the same
    // expected list.
    for (std::size_t pos = c.Text.size(); pos > 0;) backward.insert(backward.begin(), pos = PreviousGraphemeBoundary(c.Text, pos));
    EXPECT_EQ(backward, c.Boundaries);
    EXPECT_EQ(GraphemeCount(c.Text), c.Boundaries.size() - 1);
  }
}

TEST(TextBoundaries, MalformedUtf8BecomesReplacementCharacters) {
  // A broken sequence is replaced byte by byte. The lone \xC3 gives one U+FFFD and the "(" after
  // it survives, and the cut-off \xF0\x9F gives two, not one for the pair.
  EXPECT_EQ(ValidUtf8("a\xC3(b\xF0\x9F"), "a\uFFFD(b\uFFFD\uFFFD");
  EXPECT_EQ(ValidUtf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD"); // an encoded surrogate
  EXPECT_EQ(DecodeUtf8("\xC0\xAF", 0).CodePoint, U'\uFFFD');  // an overlong slash
}

TEST(TextBoundaries, WordsAndParagraphs) {
  // The comma is at 3, "two" covers 5 to 8 and "three" starts at 10 after two spaces. From 3 the
  // next word start skips the comma and the space to reach 5, and from 10 the previous one skips
  // both spaces and the word to reach 5 as well.
  const std::string text = "one, two  three";
  EXPECT_EQ(NextWordStart(text, 0), 3u);  // the comma is a run of its own
  EXPECT_EQ(NextWordStart(text, 3), 5u);
  EXPECT_EQ(PreviousWordStart(text, 10), 5u);
  EXPECT_EQ(PreviousWordStart(text, 3), 0u);
  EXPECT_EQ(WordRangeAt(text, 6).Start, 5u);
  EXPECT_EQ(WordRangeAt(text, 6).End, 8u);
  EXPECT_EQ(WordRangeAt(text, 8).Start, 5u) << "a click just after a word takes the word";
  EXPECT_EQ(WordRangeAt("na\u00EFve", 2).End, 6u) << "accented letters are word characters";
  // The CR is at 2, the first LF at 3 and the second at 6. A paragraph ends before its line break,
  // and offset 3, between CR and LF, still belongs to the first one. Offset 9 is the end of the
  // text and belongs to the last.
  const std::string lines = "ab\r\ncd\nef";
  EXPECT_EQ(ParagraphRangeAt(lines, 3).Start, 0u);
  EXPECT_EQ(ParagraphRangeAt(lines, 3).End, 2u);
  EXPECT_EQ(ParagraphRangeAt(lines, 4).Start, 4u);
  EXPECT_EQ(ParagraphRangeAt(lines, 9).Start, 7u);
}

// ---- The model ----

TEST(TextEditor, TypingIsUndoneWordByWordAndRedoneAgain) {
  TTextEditor editor(TLineMode::SingleLine);
  // Inserted one character at a time with the Typing origin, which lets neighbouring insertions
  // merge into one undo step. The space closes the first word's step, so the first Undo leaves
  // "two " with its space.
  for (const char* part : {"t", "w", "o", " ", "w", "o", "r", "d", "s"}) editor.Insert(part, TEditOrigin::Typing);
  EXPECT_TRUE(editor.Undo());
  EXPECT_EQ(editor.Text(), "two ");
  EXPECT_TRUE(editor.Undo());
  EXPECT_EQ(editor.Text(), "");
  EXPECT_FALSE(editor.Undo());
  EXPECT_TRUE(editor.Redo());
  EXPECT_TRUE(editor.Redo());
  EXPECT_EQ(editor.Text(), "two words");
  EXPECT_FALSE(editor.Redo());
}

TEST(TextEditor, MovingTheCaretEndsATypingStepAndANewEditForgetsRedo) {
  TTextEditor editor(TLineMode::SingleLine);
  editor.Insert("a", TEditOrigin::Typing);
  // Without this move "b" could join the undo step of "a". The text becomes "ba", and Undo takes
  // away just the "b".
  editor.MoveCaret(0, TSelectionMode::Collapse);
  editor.Insert("b", TEditOrigin::Typing);
  editor.Undo();
  EXPECT_EQ(editor.Text(), "a");
  // Typing after an Undo drops the undone "b", so there is no longer anything to redo.
  editor.Insert("c", TEditOrigin::Typing);
  EXPECT_FALSE(editor.CanRedo());
}

TEST(TextEditor, MaxLengthCountsClustersAndCutsPastedText) {
  TTextEditor editor(TLineMode::SingleLine);
  editor.SetMaxLength(4);
  editor.Insert("ab");
  // "ab" leaves room for two clusters. The accented e, 3 bytes long, and the "f" fill it, and "gh"
  // is cut. The limit of 4 is met although the text has 6 bytes.
  editor.Insert("e\u0301fgh");
  EXPECT_EQ(editor.Text(), "abe\u0301f");
  EXPECT_FALSE(editor.Insert("x"));
  // Bytes 0 to 2 are "ab". Replacing them leaves two clusters in place and room for two more, so
  // "xyz" is cut to "xy" and Insert still returns true.
  editor.Select(0, 2);
  EXPECT_TRUE(editor.Insert("xyz")) << "typing over a selection frees its room";
  EXPECT_EQ(editor.Text(), "xye\u0301f");
}

TEST(TextEditor, FiltersLineBreaksCaseAndControlCharacters) {
  TTextEditor edit(TLineMode::SingleLine);
  // A single-line editor keeps what stands before the first line break and drops the rest, rather
  // than joining the lines.
  edit.Insert("first\r\nsecond");
  EXPECT_EQ(edit.Text(), "first");
  TTextEditor memo(TLineMode::MultiLine);
  memo.SetCharCase(TEditCharCase::ecUpperCase);
  // Four rules meet here: the sharp s stays as it is instead of growing into two letters, the
  // control character \x01 is dropped, the line break is kept, and the stray byte \xFF becomes
  // U+FFFD.
  memo.Insert("stra\u00DFe \u00E9t\u00E9\x01\nok\xFF");
  EXPECT_EQ(memo.Text(), "STRA\u00DFE \u00C9T\u00C9\nOK\uFFFD");
  // Changing the case setting converts the text already present, not just later input.
  memo.SetCharCase(TEditCharCase::ecLowerCase);
  EXPECT_EQ(memo.Text(), "stra\u00DFe \u00E9t\u00E9\nok\uFFFD");
}

TEST(TextEditor, ReadOnlyRefusesEditsButSelects) {
  TTextEditor editor(TLineMode::SingleLine);
  editor.SetText("fixed");
  editor.SetReadOnly(true);
  editor.SelectAll();
  // The refused insertion must also leave the selection alone: if the selected text were removed
  // before the check, SelectedText below would no longer be "fixed".
  EXPECT_FALSE(editor.Insert("x"));
  EXPECT_FALSE(editor.DeleteBackward(TDeleteUnit::Character));
  EXPECT_EQ(editor.SelectedText(), "fixed");
}

TEST(TextEditor, SelectionNeverLandsInsideACluster) {
  TTextEditor editor(TLineMode::SingleLine);
  // Boundaries are at 0, 3 and 4. Offsets 2 and 1 both lie inside the first cluster and move back
  // to its start, not on to 3, and 99 is limited to the text's end at 4.
  editor.SetText("e\u0301!");
  editor.Select(2, 1);
  EXPECT_EQ(editor.Selection().Anchor, 0u);
  EXPECT_EQ(editor.Selection().Caret, 0u);
  editor.Select(99, 99);
  EXPECT_EQ(editor.Caret(), 4u);
}

// ---- Keys and mouse through a form ----

class TextFields : public ::testing::Test {
protected:
  // Members are built in this order and destroyed in reverse, so the metrics exist before the form
  // and outlive it.
  TFixedTextMetrics metrics;
  // SetClipboard returns the service it replaces. It is kept here and handed back in the
  // destructor, so tests share no clipboard contents and later tests get the earlier service back.
  std::unique_ptr<TClipboardService> previous_clipboard = Application().SetClipboard(std::make_unique<TMemoryClipboard>());
  ~TextFields() override { Application().SetClipboard(std::move(previous_clipboard)); }

  TForm form{nullptr};
  template <class T>
  T* Add(const std::string& Name, int TabOrder) {
    // The form owns the field, so callers use the returned pointer without deleting it. TabOrder
    // also sets the row: 0 covers 10 to 40 and 1 covers 50 to 80, so fields with different orders
    // do not overlap.
    auto* field = new T(&form);
    field->SetName(Name);
    field->SetTabOrder(TabOrder);
    field->SetBounds(10, 10 + 40.0F * static_cast<float>(TabOrder), 200, 30);
    field->SetParent(&form);
    return field;
  }
  // Goes through the form, so the key lands on the focused control. The character is 0; text to be
  // typed goes through Type.
  void Key(std::uint16_t Key, TShiftState Shift = {}) {
    char32_t ch = 0;
    form.KeyDown(Key, ch, Shift);
  }
  // Needs a focused text field: the focused control is cast without a check and then dereferenced.
  // The namespace in testing::Type is required because this member hides the free function of the
  // same name.
  void Type(const std::string& Text) { Play(form, *static_cast<TCustomTextInput*>(form.Focused()), testing::Type(Text)); }
  // A memo 200 x 60 with forty short lines, far more than it shows, the caret at the end.
  TMemo* AddFocusedMemoOf40Lines() {
    TMemo* memo = Add<TMemo>("Memo", 0);
    // Replaces the bounds that Add gave. With the memo at 0, 0 its own coordinates match those of
    // the form.
    memo->SetBounds(0, 0, 200, 60);
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) lines.push_back("line " + std::to_string(i));
    memo->SetLines(lines);
    memo->SetFocus();
    return memo;
  }
};

// The table builds its own forms and leaves the fixture's form unused. What it takes from the
// fixture is the fixed metrics and the in-memory clipboard.
TEST_F(TextFields, KeySequencesLeaveTheExpectedTextCaretAndSelection) { RunEditingCases(PortableEditingCases()); }

TEST_F(TextFields, FixedMetricsPlaceClicksByColumn) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  edit->SetText("abcdef");
  edit->SetFocus();
  // With the fixed metrics a character is half the font size wide. The click 2.6 widths in is past
  // the middle of the third character, so the caret goes to the nearer boundary, 3.
  const float charWidth = 0.5F * edit->TextSettings().Font().Size();
  const TRectF start = edit->CaretBoundsAt(0);
  const TPointF at = edit->LocalToAbsolute({start.Left + charWidth * 2.6F, start.CenterPoint().Y});
  form.MouseDown(TMouseButton::mbLeft, {}, at.X, at.Y);
  EXPECT_EQ(edit->CaretPosition(), 3);
  EXPECT_FLOAT_EQ(edit->CaretBounds().Left, start.Left + 3 * charWidth);
}

TEST_F(TextFields, DoubleClickSelectsAWordAndATripleClickTheLine) {
  // The clock moves only when told to, so whether presses count as one series does not depend on
  // how fast the test runs.
  TScopedVirtualClock clock;
  TMemo* memo = Add<TMemo>("Memo", 0);
  memo->SetBounds(10, 10, 300, 100);
  memo->SetText("first line\nsecond words here");
  memo->SetFocus();
  // "first line" and its line break take 11 bytes, so "second" covers 11 to 17.
  const TRectF caret = memo->CaretBoundsAt(14); // inside "second"
  const TPointF at = memo->LocalToAbsolute(caret.CenterPoint());
  form.MouseDown(TMouseButton::mbLeft, {}, at.X, at.Y);
  form.MouseUp(TMouseButton::mbLeft, {}, at.X, at.Y);
  // The test sets ssDouble itself, as the form is called directly here.
  form.MouseDown(TMouseButton::mbLeft, {TShiftStateFlag::ssDouble}, at.X, at.Y);
  EXPECT_EQ(memo->SelText(), "second");
  form.MouseUp(TMouseButton::mbLeft, {}, at.X, at.Y);
  // The third press comes 100 ms later and carries no ssDouble, so the memo has to count it from
  // the time since the double click. It selects the line under the pointer, not the whole text.
  clock->Advance(100);
  form.MouseDown(TMouseButton::mbLeft, {}, at.X, at.Y);
  EXPECT_EQ(memo->SelText(), "second words here");
  form.MouseUp(TMouseButton::mbLeft, {}, at.X, at.Y);
  clock->Advance(1000);
  form.MouseDown(TMouseButton::mbLeft, {}, at.X, at.Y);
  EXPECT_EQ(memo->SelLength(), 0) << "a press long after is a new single click";
}

TEST_F(TextFields, PropertiesCountGraphemeClusters) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  // Seven clusters: the flag, the space, c, a, f, the precomposed accented letter, and the e with
  // its combining accent. SetText leaves the caret after the last one.
  edit->SetText("\U0001F1EB\U0001F1F7 caf\u00E9e\u0301");
  EXPECT_EQ(edit->CaretPosition(), 7);
  // These properties count clusters, whereas Select and CaretBoundsAt take byte offsets. Start 2
  // skips the flag and the space, and length 4 takes "caf" and the first accented letter.
  edit->SetSelStart(2);
  edit->SetSelLength(4);
  EXPECT_EQ(edit->SelText(), "caf\u00E9");
  edit->SetSelText("tea");
  EXPECT_EQ(edit->Text(), "\U0001F1EB\U0001F1F7 teae\u0301");
  edit->SelectAll();
  // Six after the change, since four clusters were replaced by three.
  EXPECT_EQ(edit->SelLength(), 6);
}

TEST_F(TextFields, ClipboardPasswordAndReadOnly) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  edit->SetFocus();
  Application().Clipboard().SetText("one\ntwo");
  Key(vk::Letter('V'), CtrlKey);
  EXPECT_EQ(edit->Text(), "one") << "an edit keeps the first line of what is pasted";
  edit->SetPassword(true);
  Key(vk::Letter('A'), CtrlKey);
  Key(vk::Letter('C'), CtrlKey);
  // Cut must not remove what it refuses to copy, so the text is checked below along with the
  // clipboard.
  Key(vk::Letter('X'), CtrlKey);
  EXPECT_EQ(Application().Clipboard().GetText(), "one\ntwo") << "a password is never copied";
  EXPECT_EQ(edit->Text(), "one");
  edit->SetPassword(false);
  edit->SetReadOnly(true);
  // The selection made by Ctrl+A above is still there, so this copies "one".
  Key(vk::Letter('C'), CtrlKey);
  EXPECT_EQ(Application().Clipboard().GetText(), "one") << "read-only text can be copied";
  Type("x");
  Key(vk::Back);
  Key(vk::Letter('V'), CtrlKey);
  EXPECT_EQ(edit->Text(), "one");
}

TEST_F(TextFields, MaxLengthStopsTypingAndPasting) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  edit->SetFocus();
  edit->SetMaxLength(5);
  Type("abc");
  // Three characters are in and the limit is 5, so the paste is cut to "de" rather than refused as
  // a whole. The "z" then finds no room.
  Application().Clipboard().SetText("defgh");
  Key(vk::Letter('V'), CtrlKey);
  Type("z");
  EXPECT_EQ(edit->Text(), "abcde");
}

TEST_F(TextFields, PasswordShowsBulletsAndClicksCountThem) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  edit->SetPassword(true);
  // Six characters in 8 bytes. The caret after the last byte must be 6 widths along, one bullet
  // per character.
  edit->SetText("s\u00E9cr\u00E8t");
  edit->SetFocus();
  const float charWidth = 0.5F * edit->TextSettings().Font().Size();
  EXPECT_FLOAT_EQ(edit->CaretBoundsAt(edit->Text().size()).Left - edit->CaretBoundsAt(0).Left, 6 * charWidth);
  // Offset 1 is a byte offset into the real text, just after the "s". Shift+Right then has to
  // select the whole 2-byte letter, which shows that bullets are mapped back to the right bytes.
  Play(form, *edit, ClickAt(1, 0)); // between the first two bullets
  Key(vk::Right, ShiftKey);
  EXPECT_EQ(edit->SelText(), "\u00E9");
}

TEST_F(TextFields, TabMovesThroughEditsAndMemosInTabOrder) {
  // Created before Name although it comes later in tab order, so a walk in creation order would
  // fail the test.
  TMemo* notes = Add<TMemo>("Notes", 1);
  TEdit* name = Add<TEdit>("Name", 0);
  TMemo* code = Add<TMemo>("Code", 2);
  code->SetWantTabs(true);
  TEdit* city = Add<TEdit>("City", 3);
  name->SetFocus();
  std::vector<std::string> visited{form.Focused()->Name()};
  for (int i = 0; i < 3; ++i) {
    Key(vk::Tab);
    visited.push_back(form.Focused()->Name());
  }
  // The third Tab does not leave Code, where it becomes a character, so Code is listed twice.
  EXPECT_EQ(visited, (std::vector<std::string>{"Name", "Notes", "Code", "Code"}));
  EXPECT_EQ(code->Text(), "\t") << "a memo with WantTabs types the tab";
  EXPECT_EQ(notes->Text(), "");
  Key(vk::Tab, CtrlKey);
  EXPECT_EQ(form.Focused(), city) << "Ctrl+Tab leaves even a memo that wants tabs";
  Key(vk::Tab, ShiftKey);
  EXPECT_EQ(form.Focused(), code);
}

TEST_F(TextFields, ChangeEventsFollowTypingAndCommitting) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  TEdit* other = Add<TEdit>("Other", 1);
  std::vector<std::string> log;
  edit->SetOnChangeTracking([&](TObject*) { log.push_back("tracking " + edit->Text()); });
  edit->SetOnTyping([&](TObject*) { log.push_back("typing"); });
  edit->SetOnChange([&](TObject*) { log.push_back("change " + edit->Text()); });
  // The handler gets the text by reference and may change it before it is committed.
  edit->SetOnValidate([&](TObject*, std::string& Text) { Text = Trim(Text); });
  edit->SetFocus();
  Type("a ");
  Key(vk::Return);
  // Each typed character gives tracking and then typing, while change waits for Return. The commit
  // trims "a " to "a", and as that alters the text, tracking fires once more ahead of change.
  EXPECT_EQ(log, (std::vector<std::string>{"tracking a", "typing", "tracking a ", "typing", "tracking a", "change a"}));
  log.clear();
  Key(vk::Return);
  EXPECT_TRUE(log.empty()) << "nothing new to commit";
  Type("b");
  // Losing the focus commits just as Return does. Trimming leaves "ab" as it is, so there is no
  // extra tracking event this time.
  other->SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"tracking ab", "typing", "change ab"}));
}

TEST_F(TextFields, KillFocusByReturnLeavesTheField) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  // Without this option Return keeps the focus in the field, which the change-event test relies on
  // when it types again after Return.
  edit->SetKillFocusByReturn(true);
  edit->SetFocus();
  Key(vk::Return);
  EXPECT_EQ(form.Focused(), nullptr);
}

TEST_F(TextFields, TheCaretBlinksOnTheClockAndStaysWhileTyping) {
  TScopedVirtualClock clock;
  TEdit* edit = Add<TEdit>("Edit", 0);
  EXPECT_FALSE(edit->CaretShown()) << "no caret without focus";
  edit->SetFocus();
  EXPECT_TRUE(edit->CaretShown());
  clock->Advance(600);
  EXPECT_FALSE(edit->CaretShown());
  Type("x");
  EXPECT_TRUE(edit->CaretShown());
  // The two waits of 400 add up to 800 since the "x", longer than the 600 that hid the caret
  // before. It still shows because "y" came between them.
  clock->Advance(400);
  Type("y");
  clock->Advance(400);
  EXPECT_TRUE(edit->CaretShown()) << "each key starts the wait again";
  clock->Advance(200);
  EXPECT_FALSE(edit->CaretShown());
  form.SetFocused(nullptr);
  // Waits once more, so that a blink still running after the focus is gone would have time to
  // bring the caret back.
  clock->Advance(600);
  EXPECT_FALSE(edit->CaretShown());
}

TEST_F(TextFields, AnEditScrollsSidewaysToKeepTheCaretInView) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  edit->SetBounds(0, 0, 60, 24);
  edit->SetFocus();
  Type("a long line that cannot fit");
  // These bounds already allow for the scroll, so they can be compared with the width of the edit,
  // 60.
  const TRectF caret = edit->CaretBounds();
  EXPECT_GT(edit->ScrollOffset().X, 0);
  EXPECT_LE(caret.Right, 60 - 4);
  Key(vk::Home);
  EXPECT_EQ(edit->ScrollOffset().X, 0);
}

TEST_F(TextFields, AMemoScrollsWithTheCaretAndTheWheel) {
  TMemo* memo = AddFocusedMemoOf40Lines();
  EXPECT_GT(memo->ScrollOffset().Y, 0) << "the caret at the end is in view";
  EXPECT_LE(memo->CaretBounds().Bottom, 60);
  Key(vk::Home, CtrlKey);
  EXPECT_EQ(memo->ScrollOffset().Y, 0);
  bool handled = false;
  // A negative turn scrolls down. The flag is cleared before each later turn, so what it shows
  // comes from that call alone.
  memo->MouseWheel({}, -WheelNotch, handled);
  EXPECT_TRUE(handled);
  EXPECT_GT(memo->ScrollOffset().Y, 0);
  handled = false;
  // Far more than was scrolled down, to check that the offset stops at 0 and does not go negative.
  memo->MouseWheel({}, 10 * WheelNotch, handled);
  EXPECT_EQ(memo->ScrollOffset().Y, 0);
  handled = false;
  memo->MouseWheel({}, WheelNotch, handled);
  EXPECT_FALSE(handled) << "at the top the turn goes on to the parents";
  Key(vk::Next);
  EXPECT_GT(memo->CaretPosition(), 0);
}

TEST_F(TextFields, AMemosScrollBarPagesOnItsTrackAndFollowsADraggedThumb) {
  TMemo* memo = AddFocusedMemoOf40Lines();
  Key(vk::Home, CtrlKey);
  const std::size_t caret = memo->CaretPosition();
  // A point 6 pixels in from the right edge of the memo, over its scroll bar. Presses go straight
  // to the memo in its own coordinates.
  const float barX = 200 - 6;
  const auto press = [&](float Y) { memo->MouseDown(TMouseButton::mbLeft, {TShiftStateFlag::ssLeft}, barX, Y); };
  const auto release = [&](float Y) { memo->MouseUp(TMouseButton::mbLeft, {}, barX, Y); };

  press(50); // on the track below the thumb, which sits at the top
  release(50);
  const float paged = memo->ScrollOffset().Y;
  EXPECT_GT(paged, 0);
  EXPECT_LT(paged, 60) << "a page is less than the box's height";
  EXPECT_EQ(memo->CaretPosition(), caret) << "a press on the bar places no caret";

  // The caret is already at the start, yet the key must still bring the view back to it, because
  // paging moved the view alone.
  Key(vk::Home, CtrlKey);
  // An ASSERT, because the next press hits the thumb only if the thumb is back at the top.
  ASSERT_EQ(memo->ScrollOffset().Y, 0);
  press(4); // the thumb, at the top of the track
  // Y is far below the 60 pixel box, so the drag has to stop at the end of the track. Returning to
  // 4, where the press was made, must bring the offset back to exactly 0.
  memo->MouseMove({TShiftStateFlag::ssLeft}, barX, 500);
  const float bottom = memo->ScrollOffset().Y;
  EXPECT_GT(bottom, paged) << "dragged to the end of the track";
  memo->MouseMove({TShiftStateFlag::ssLeft}, barX, 4);
  EXPECT_EQ(memo->ScrollOffset().Y, 0) << "and back";
  release(4);
  // Sent without ssLeft after the release. If the memo still held the thumb, this would scroll it
  // to the bottom again.
  memo->MouseMove({}, barX, 500);
  EXPECT_EQ(memo->ScrollOffset().Y, 0) << "after the release a move drags nothing";
  EXPECT_EQ(memo->SelLength(), 0);
  EXPECT_EQ(memo->CaretPosition(), caret);
}

TEST_F(TextFields, WrappedMemoMovesDownThroughWrappedLines) {
  TMemo* memo = Add<TMemo>("Memo", 0);
  memo->SetBounds(0, 0, 80, 100); // about ten characters a line
  memo->SetWordWrap(true);
  // There are 19 characters and no line break, so the lines Down moves through come from wrapping
  // alone. A result below 19 shows that the caret went to the next wrapped line and not to the end
  // of the paragraph.
  memo->SetText("aaaa bbbb cccc dddd");
  memo->SetFocus();
  Key(vk::Home, CtrlKey);
  Key(vk::Down);
  EXPECT_GT(memo->CaretPosition(), 0);
  EXPECT_LT(memo->CaretPosition(), 19) << "Down stays inside the one paragraph";
  Key(vk::End);
  // End stops on the wrapped line the caret is in, so the caret stays lower than the first line.
  EXPECT_GT(memo->CaretBounds().Top, memo->CaretBoundsAt(0).Top);
}

TEST_F(TextFields, TheContextMenuOffersWhatApplies) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  edit->SetText("words");
  edit->MouseDown(TMouseButton::mbRight, {}, 5, 5);
  ASSERT_NE(edit->ContextMenu(), nullptr);
  EXPECT_TRUE(edit->ContextMenu()->IsOpen());
  std::vector<std::string> enabled;
  for (TMenuItem* item : edit->ContextMenu()->Items())
    if (item->Enabled()) enabled.push_back(item->Text());
  // Nothing is selected, the clipboard is empty and there is no edit to undo, so the other
  // commands are disabled.
  EXPECT_EQ(enabled, (std::vector<std::string>{"Select All"}));
  edit->ContextMenu()->Items().back()->Click();
  Application().Clipboard().SetText("!");
  // The menu is opened again so that its items reflect the selection and the new clipboard text.
  // Undo stays disabled, since selecting is not an edit.
  edit->MouseDown(TMouseButton::mbRight, {}, 5, 5);
  enabled.clear();
  for (TMenuItem* item : edit->ContextMenu()->Items())
    if (item->Enabled()) enabled.push_back(item->Text());
  EXPECT_EQ(enabled, (std::vector<std::string>{"Cut", "Copy", "Paste", "Delete", "Select All"}));
  // Items are reached by index: Undo is 0, Cut is 1 and Select All is the last, so a change in the
  // menu's order has to be followed here.
  edit->ContextMenu()->Items()[1]->Click(); // Cut
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(Application().Clipboard().GetText(), "words");
  edit->MouseDown(TMouseButton::mbRight, {}, 5, 5);
  EXPECT_TRUE(edit->ContextMenu()->Items()[0]->Enabled()) << "now there is something to undo";
  edit->ContextMenu()->Items()[0]->Click(); // Undo
  EXPECT_EQ(edit->Text(), "words");
}

TEST_F(TextFields, InputMethodTextArrivesWhole) {
  TEdit* edit = Add<TEdit>("Edit", 0);
  edit->SetFocus();
  // Both syllables arrive in one call. They count as two for the caret but as one step for Undo,
  // which empties the edit.
  edit->TypeText("\uD55C\uAE00");
  EXPECT_EQ(edit->CaretPosition(), 2);
  Key(vk::Letter('Z'), CtrlKey);
  EXPECT_EQ(edit->Text(), "");
}

TEST(TextFieldForms, OptionsAndEventsAreStoredWhereUsersSetThem) {
  std::vector<std::string> calls;
  // The form text holds handler names, and this registry ties them to functions. It belongs to the
  // application, and the functions refer to the local calls list, so the names must be
  // unregistered before the test ends.
  Application().EventHandlers().Register("NameChanged", [&](TObject*) { calls.push_back("changed"); });
  Application().EventHandlers().Register("NameTracked", [&](TObject*) { calls.push_back("tracked"); });
  const std::string text = "object Form1: TForm\n"
                           "  object Name: TEdit\n"
                           "    Text = 'ada'\n"
                           "    TextPrompt = 'Your name'\n"
                           "    MaxLength = 20\n"
                           "    Password = True\n"
                           "    CharCase = ecUpperCase\n"
                           "    KillFocusByReturn = True\n"
                           "    OnChange = NameChanged\n"
                           "    OnChangeTracking = NameTracked\n"
                           "  end\n"
                           "  object Notes: TMemo\n"
                           "    WantTabs = True\n"
                           "  end\n"
                           "end\n";
  auto root = ReadForm(text, "fields.fmx");
  auto* name = dynamic_cast<TEdit*>(root->FindComponent("Name"));
  auto* notes = dynamic_cast<TMemo*>(root->FindComponent("Notes"));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(notes, nullptr);
  // CharCase comes after Text in the form text, and the text is converted all the same.
  EXPECT_EQ(name->Text(), "ADA");
  EXPECT_EQ(name->MaxLength(), 20);
  EXPECT_TRUE(name->Password());
  EXPECT_TRUE(name->KillFocusByReturn());
  EXPECT_TRUE(notes->WantTabs());
  name->SetText("grace");
  // Exactly one pair of calls: reading the form with its initial text fired neither event. Setting
  // the text from code fires both at once, while typed text holds back change until it is
  // committed.
  EXPECT_EQ(calls, (std::vector<std::string>{"tracked", "changed"}));
  const std::string written = WriteForm(*root);
  for (const char* line : {"MaxLength = 20", "Password = True", "CharCase = ecUpperCase", "KillFocusByReturn = True",
                           "OnChange = NameChanged", "OnChangeTracking = NameTracked", "WantTabs = True"})
    EXPECT_NE(written.find(line), std::string::npos) << line << " missing in\n" << written;
  EXPECT_EQ(written.find("SelStart"), std::string::npos) << "the selection is not stored";
  // The form goes first, so no field that uses these handlers is left when their names are
  // removed.
  root.reset();
  Application().EventHandlers().Unregister("NameChanged");
  Application().EventHandlers().Unregister("NameTracked");
}

} // namespace
} // namespace corvane::testing
