#pragma once

// Where a caret may stand in UTF-8 text, and where words begin and end. Positions are byte
// offsets into the text; the caret moves by grapheme clusters — what a reader takes for one
// character: a letter with its combining marks, an emoji sequence joined by zero-width
// joiners, a flag (two regional indicators), a Hangul syllable written with conjoining jamo,
// and CR LF. The rules are the extended grapheme cluster rules of Unicode text
// segmentation, without Prepend characters, with tables that cover the scripts in use.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// The code point that starts at Pos (U+FFFD for a malformed sequence) and its length.
struct TDecodedCodePoint {
  char32_t CodePoint;
  std::size_t Length;
};
[[nodiscard]] TDecodedCodePoint DecodeUtf8(std::string_view Text, std::size_t Pos);
// Text with every malformed UTF-8 sequence replaced by U+FFFD.
[[nodiscard]] std::string ValidUtf8(std::string_view Text);

// The next and the previous grapheme boundary; Text.size() and 0 at the ends.
[[nodiscard]] std::size_t NextGraphemeBoundary(std::string_view Text, std::size_t Pos);
[[nodiscard]] std::size_t PreviousGraphemeBoundary(std::string_view Text, std::size_t Pos);
[[nodiscard]] bool IsGraphemeBoundary(std::string_view Text, std::size_t Pos);
// The boundary nearest to Pos at or before it.
[[nodiscard]] std::size_t GraphemeBoundaryAtOrBefore(std::string_view Text, std::size_t Pos);
// Positions as users count them: the number of grapheme clusters before Pos, and back.
[[nodiscard]] std::size_t GraphemeCount(std::string_view Text);
[[nodiscard]] std::size_t GraphemeIndexOf(std::string_view Text, std::size_t Pos);
[[nodiscard]] std::size_t PositionOfGrapheme(std::string_view Text, std::size_t Index);

// Words: runs of letters, digits and marks; blanks and punctuation lie between them.
// Ctrl+Right goes to the start of the next word, Ctrl+Left to the start of this or the
// previous one.
[[nodiscard]] std::size_t NextWordStart(std::string_view Text, std::size_t Pos);
[[nodiscard]] std::size_t PreviousWordStart(std::string_view Text, std::size_t Pos);
// The run of like characters (a word, blanks, or punctuation) at Pos, for a double click.
struct TTextRange {
  std::size_t Start;
  std::size_t End;
};
[[nodiscard]] TTextRange WordRangeAt(std::string_view Text, std::size_t Pos);
[[nodiscard]] bool IsWordCharacter(char32_t CodePoint);

// Paragraphs end at LF, CR or CR LF. The paragraph holding Pos, without its line break.
[[nodiscard]] TTextRange ParagraphRangeAt(std::string_view Text, std::size_t Pos);

} // namespace corvane
