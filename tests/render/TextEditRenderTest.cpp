// Text editing with the real text layout (Pango): the key and mouse table again, caret
// placement in clusters and in a right-to-left word, and reference pictures of edits and
// memos. A missing reference fails; see corvane/testing/ReferenceImage.h to create one.

#include "RenderTestSupport.h"
#include "../platform/TextEditingScript.h"

#include <corvane/platform/Edit.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Memo.h>
#include <corvane/platform/TextBoundaries.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/ReferenceImage.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

const std::filesystem::path ReferenceDir = CORVANE_FIXTURES_DIR "/render";

class TextEditRender : public RenderBackendTest {
protected:
  TForm form{nullptr};

  template <class T>
  T* Add(float Width, float Height) {
    // The form is passed as the owner and the fixture never deletes the field. Focus is given
    // here, so a test that wants an unfocused field has to take it away again.
    auto* field = new T(&form);
    field->SetBounds(0, 0, Width, Height);
    field->SetParent(&form);
    field->SetFocus();
    return field;
  }

  // Paints the control alone, with a margin of 4 on each side: the surface is 8 larger both ways
  // and the canvas is moved by 4, so an edit of 180 x 26 gives a picture of 188 x 34.
  void ExpectPicture(TControl& Control, const std::string& Name) {
    TImageSurface surface(static_cast<int>(Control.Width()) + 8, static_cast<int>(Control.Height()) + 8);
    surface.Clear(0xFFFFFFFF);
    surface.Canvas().BeginScene();
    surface.Canvas().Translate(4, 4);
    Control.PaintTo(surface.Canvas());
    surface.Canvas().EndScene();
    const TReferenceComparison comparison = CompareWithReference(surface, ReferenceDir / (Name + ".png"), ScratchDir());
    // GTEST_SKIP returns from this helper only. The calling test goes on, so a second picture in
    // it is still compared or written.
    if (comparison.Outcome == TReferenceComparison::TOutcome::Written) GTEST_SKIP() << comparison.Message;
    EXPECT_EQ(comparison.Outcome, TReferenceComparison::TOutcome::Matches) << comparison.Message;
  }
};

TEST_F(TextEditRender, KeySequencesLeaveTheExpectedTextCaretAndSelection) { RunEditingCases(PortableEditingCases()); }

// The text has 8 clusters in 42 bytes: an accented e, a family joined from three emoji, a Hangul
// syllable of three parts, a flag of two code points, an exclamation mark and three blanks. The
// caret must therefore stop at exactly 9 places.
TEST_F(TextEditRender, ClicksLandOnlyBetweenClusters) {
  auto* edit = Add<TEdit>(300, 24);
  edit->SetText("e\u0301 \U0001F468\u200D\U0001F469\u200D\U0001F467 \u1100\u1161\u11A8 \U0001F1EB\U0001F1F7!");
  // Goes 4 past the caret at the end of the text, so that the sweep also reaches the last
  // position.
  const float right = edit->CaretBoundsAt(edit->Text().size()).Left + 4;
  std::vector<std::size_t> reached;
  // Steps of half a pixel are fine enough not to jump over a narrow cluster such as a blank.
  for (float x = 0; x < right; x += 0.5F) {
    const TPointF at = edit->LocalToAbsolute({x, 12});
    form.MouseDown(TMouseButton::mbLeft, {}, at.X, at.Y);
    form.MouseUp(TMouseButton::mbLeft, {}, at.X, at.Y);
    const std::size_t caret = edit->Editor().Caret();
    EXPECT_TRUE(IsGraphemeBoundary(edit->Text(), caret)) << "x " << x << " gave byte " << caret;
    // Records a position only when it changes. A caret that went back during the sweep would add
    // an entry and so break the count below.
    if (reached.empty() || reached.back() != caret) reached.push_back(caret);
  }
  EXPECT_EQ(reached.size(), GraphemeCount(edit->Text()) + 1) << "every boundary can be clicked";
}

TEST_F(TextEditRender, CaretsInARightToLeftWordRunFromRightToLeft) {
  auto* edit = Add<TEdit>(300, 24);
  const std::string before = "ab ";
  const std::string word = "\u05E9\u05DC\u05D5\u05DD"; // four Hebrew letters
  edit->SetText(before + word + " cd");
  float previous = 1e9F;
  // The word takes bytes 3 to 11 at two bytes a letter, so the loop visits 5, 7 and 9. Its two
  // ends are left out, because where the direction changes one position can have two places on the
  // line.
  for (std::size_t pos = before.size() + 2; pos < before.size() + word.size(); pos += 2) {
    const TRectF caret = edit->CaretBoundsAt(pos);
    EXPECT_LT(caret.Left, previous) << "byte " << pos;
    previous = caret.Left;
    Play(form, *edit, ClickAt(pos, 0));
    EXPECT_EQ(edit->Editor().Caret(), pos) << "a click at the caret's place finds its position";
  }
  // Byte 12 stands before "cd", and byte 5 has the rightmost caret of those visited in the word.
  EXPECT_GT(edit->CaretBoundsAt(before.size() + word.size() + 1).Left, edit->CaretBoundsAt(before.size() + 2).Left)
      << "the text after the word is on its right";
}

TEST_F(TextEditRender, PictureOfAnEditWithASelectionAndTheCaret) {
  auto* edit = Add<TEdit>(180, 26);
  edit->SetText("Select these words");
  // Start 7 and length 5 select "these". Setting the length to 0 further down turns the same field
  // into the picture with the caret alone.
  edit->SetSelStart(7);
  edit->SetSelLength(5);
  ExpectPicture(*edit, "edit-selection");
  edit->SetSelLength(0);
  ExpectPicture(*edit, "edit-caret");
}

TEST_F(TextEditRender, PictureOfAnEditScrolledToItsCaret) {
  auto* edit = Add<TEdit>(120, 26);
  edit->SetText("A line far longer than the edit is wide");
  // Makes sure that the text really has scrolled; otherwise the picture would show an ordinary
  // edit.
  ASSERT_GT(edit->ScrollOffset().X, 0);
  ExpectPicture(*edit, "edit-scrolled");
}

TEST_F(TextEditRender, PictureOfAMemoScrolledToItsMiddle) {
  auto* memo = Add<TMemo>(160, 90);
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back("Line number " + std::to_string(i));
  memo->SetLines(lines);
  // The offset is looked up in the memo's own text, so it does not depend on how many bytes
  // separate two lines. "Line number 15" occurs once in the thirty lines.
  memo->SetCaretPosition(static_cast<int>(memo->Text().find("Line number 15")));
  bool handled = false;
  memo->MouseWheel({}, -WheelNotch, handled);
  // Stops before the picture if the memo did not take the wheel turn, as it would then show
  // another scroll position.
  ASSERT_TRUE(handled);
  ExpectPicture(*memo, "memo-middle");
}

TEST_F(TextEditRender, PictureOfAPlaceholder) {
  auto* edit = Add<TEdit>(180, 26);
  edit->SetTextPrompt("Your e-mail address");
  // Undoes the focus that Add gave, so the picture is of the prompt in an edit without focus.
  form.SetFocused(nullptr);
  ExpectPicture(*edit, "edit-placeholder");
}

} // namespace
} // namespace corvane::testing
