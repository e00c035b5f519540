/*
 * Finds the places in UTF-8 text where a caret may stand, and the words and paragraphs around a
 * position. Text is decoded one code point at a time, each code point is mapped to a break class,
 * and a small scanner decides whether the next one joins the current cluster. Moving forward runs
 * that scanner from a known boundary; moving backward retreats to a certain cluster start and then
 * runs forward again. The word functions step by whole clusters and classify each by its first
 * code point, while paragraphs are found by searching for line break bytes. Nothing is cached, so
 * every call works from the text it is given.
 */
#include <corvane/platform/TextBoundaries.h>

#include <corvane/platform/Text.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace corvane {

namespace {

// ---- UTF-8 ----

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsContinuation(unsigned char Byte) { return (Byte & 0xC0) == 0x80; }

// ---- Grapheme break classes ----

enum class TBreakClass : std::uint8_t {
  Other,
  CR,
  LF,
  Control,
  Extend,
  ZWJ,
  RegionalIndicator,
  SpacingMark,
  L,   // Hangul leading jamo
  V,   // Hangul vowel jamo
  T,   // Hangul trailing jamo
  LV,  // Hangul syllable without a trailing consonant
  LVT, // Hangul syllable with one
  Pictographic,
};

// Both ends are inclusive. The lookup is a binary search, so a new entry must go in its sorted
// place and overlap no neighbour.
struct TClassRange {
  char32_t First;
  char32_t Last;
  TBreakClass Class;
};

using enum TBreakClass;

// Sorted, disjoint. Hangul syllables (LV and LVT) are computed, not listed.
constexpr TClassRange BreakClassTable[] = {
    {0x0000, 0x0009, Control}, {0x000A, 0x000A, LF}, {0x000B, 0x000C, Control}, {0x000D, 0x000D, CR},
    {0x000E, 0x001F, Control}, {0x007F, 0x009F, Control}, {0x00A9, 0x00A9, Pictographic},
    {0x00AD, 0x00AD, Control}, {0x00AE, 0x00AE, Pictographic}, {0x0300, 0x036F, Extend},
    {0x0483, 0x0489, Extend}, {0x0591, 0x05BD, Extend}, {0x05BF, 0x05BF, Extend}, {0x05C1, 0x05C2, Extend},
    {0x05C4, 0x05C5, Extend}, {0x05C7, 0x05C7, Extend}, {0x0610, 0x061A, Extend}, {0x064B, 0x065F, Extend},
    {0x0670, 0x0670, Extend}, {0x06D6, 0x06DC, Extend}, {0x06DF, 0x06E4, Extend}, {0x06E7, 0x06E8, Extend},
    {0x06EA, 0x06ED, Extend}, {0x0711, 0x0711, Extend}, {0x0730, 0x074A, Extend}, {0x07A6, 0x07B0, Extend},
    {0x07EB, 0x07F3, Extend}, {0x08D3, 0x08E1, Extend}, {0x08E3, 0x0902, Extend}, {0x0903, 0x0903, SpacingMark},
    {0x093A, 0x093A, Extend}, {0x093B, 0x093B, SpacingMark}, {0x093C, 0x093C, Extend},
    {0x093E, 0x0940, SpacingMark}, {0x0941, 0x0948, Extend}, {0x0949, 0x094C, SpacingMark},
    {0x094D, 0x094D, Extend}, {0x094E, 0x094F, SpacingMark}, {0x0951, 0x0957, Extend}, {0x0962, 0x0963, Extend},
    {0x0981, 0x0981, Extend}, {0x0982, 0x0983, SpacingMark}, {0x09BC, 0x09BC, Extend},
    {0x09BF, 0x09C0, SpacingMark}, {0x09C1, 0x09C4, Extend}, {0x09CD, 0x09CD, Extend}, {0x09E2, 0x09E3, Extend},
    {0x0A01, 0x0A02, Extend}, {0x0A3C, 0x0A3C, Extend}, {0x0A41, 0x0A51, Extend}, {0x0A70, 0x0A71, Extend},
    {0x0A75, 0x0A75, Extend}, {0x0A81, 0x0A82, Extend}, {0x0ABC, 0x0ABC, Extend}, {0x0AC1, 0x0AC8, Extend},
    {0x0ACD, 0x0ACD, Extend}, {0x0B01, 0x0B01, Extend}, {0x0B3C, 0x0B3C, Extend}, {0x0B3F, 0x0B3F, Extend},
    {0x0B41, 0x0B44, Extend}, {0x0B4D, 0x0B4D, Extend}, {0x0BC0, 0x0BC0, Extend}, {0x0BCD, 0x0BCD, Extend},
    {0x0C3E, 0x0C40, Extend}, {0x0C46, 0x0C56, Extend}, {0x0CBC, 0x0CBC, Extend}, {0x0CCC, 0x0CCD, Extend},
    {0x0D41, 0x0D44, Extend}, {0x0D4D, 0x0D4D, Extend}, {0x0DCA, 0x0DCA, Extend}, {0x0E31, 0x0E31, Extend},
    {0x0E33, 0x0E33, SpacingMark}, {0x0E34, 0x0E3A, Extend}, {0x0E47, 0x0E4E, Extend}, {0x0EB1, 0x0EB1, Extend},
    {0x0EB3, 0x0EB3, SpacingMark}, {0x0EB4, 0x0EBC, Extend}, {0x0EC8, 0x0ECD, Extend}, {0x0F18, 0x0F19, Extend},
    {0x0F35, 0x0F35, Extend}, {0x0F37, 0x0F37, Extend}, {0x0F39, 0x0F39, Extend}, {0x0F71, 0x0F7E, Extend},
    {0x0F80, 0x0F84, Extend}, {0x0F86, 0x0F87, Extend}, {0x102D, 0x1030, Extend}, {0x1032, 0x1037, Extend},
    {0x1039, 0x103A, Extend}, {0x1100, 0x115F, L}, {0x1160, 0x11A7, V}, {0x11A8, 0x11FF, T},
    {0x17B4, 0x17B5, Extend}, {0x17B7, 0x17BD, Extend}, {0x17C6, 0x17C6, Extend}, {0x17C9, 0x17D3, Extend},
    {0x180B, 0x180D, Extend}, {0x1AB0, 0x1AFF, Extend}, {0x1DC0, 0x1DFF, Extend}, {0x200B, 0x200B, Control},
    {0x200C, 0x200C, Extend}, {0x200D, 0x200D, ZWJ}, {0x200E, 0x200F, Control}, {0x2028, 0x202E, Control},
    {0x203C, 0x203C, Pictographic}, {0x2049, 0x2049, Pictographic}, {0x2060, 0x206F, Control},
    {0x20D0, 0x20F0, Extend}, {0x2122, 0x2122, Pictographic}, {0x2139, 0x2139, Pictographic},
    {0x2194, 0x2199, Pictographic}, {0x21A9, 0x21AA, Pictographic}, {0x231A, 0x231B, Pictographic},
    {0x2328, 0x2328, Pictographic}, {0x23CF, 0x23CF, Pictographic}, {0x23E9, 0x23F3, Pictographic},
    {0x23F8, 0x23FA, Pictographic}, {0x24C2, 0x24C2, Pictographic}, {0x25AA, 0x25AB, Pictographic},
    {0x25B6, 0x25B6, Pictographic}, {0x25C0, 0x25C0, Pictographic}, {0x25FB, 0x25FE, Pictographic},
    {0x2600, 0x27BF, Pictographic}, {0x2934, 0x2935, Pictographic}, {0x2B05, 0x2B07, Pictographic},
    {0x2B1B, 0x2B1C, Pictographic}, {0x2B50, 0x2B50, Pictographic}, {0x2B55, 0x2B55, Pictographic},
    {0x2CEF, 0x2CF1, Extend}, {0x2DE0, 0x2DFF, Extend}, {0x302A, 0x302F, Extend}, {0x3030, 0x3030, Pictographic},
    {0x303D, 0x303D, Pictographic}, {0x3099, 0x309A, Extend}, {0x3297, 0x3297, Pictographic},
    {0x3299, 0x3299, Pictographic}, {0xA66F, 0xA672, Extend}, {0xA674, 0xA67D, Extend}, {0xA960, 0xA97C, L},
    {0xD7B0, 0xD7C6, V}, {0xD7CB, 0xD7FB, T}, {0xFB1E, 0xFB1E, Extend}, {0xFE00, 0xFE0F, Extend},
    {0xFE20, 0xFE2F, Extend}, {0xFEFF, 0xFEFF, Control}, {0xFF9E, 0xFF9F, Extend}, {0xFFF0, 0xFFFB, Control},
    {0x1F000, 0x1F0FF, Pictographic}, {0x1F10D, 0x1F10F, Pictographic}, {0x1F12F, 0x1F12F, Pictographic},
    {0x1F16C, 0x1F171, Pictographic}, {0x1F17E, 0x1F17F, Pictographic}, {0x1F18E, 0x1F18E, Pictographic},
    {0x1F191, 0x1F19A, Pictographic}, {0x1F1AD, 0x1F1E5, Pictographic}, {0x1F1E6, 0x1F1FF, RegionalIndicator},
    {0x1F201, 0x1F20F, Pictographic}, {0x1F21A, 0x1F21A, Pictographic}, {0x1F22F, 0x1F22F, Pictographic},
    {0x1F232, 0x1F23A, Pictographic}, {0x1F23C, 0x1F23F, Pictographic}, {0x1F249, 0x1F3FA, Pictographic},
    {0x1F3FB, 0x1F3FF, Extend}, {0x1F400, 0x1F53D, Pictographic}, {0x1F546, 0x1F64F, Pictographic},
    {0x1F680, 0x1F6FF, Pictographic}, {0x1F774, 0x1F77F, Pictographic}, {0x1F7D5, 0x1F7FF, Pictographic},
    {0x1F80C, 0x1F80F, Pictographic}, {0x1F848, 0x1F84F, Pictographic}, {0x1F85A, 0x1F85F, Pictographic},
    {0x1F888, 0x1F88F, Pictographic}, {0x1F8AE, 0x1F8FF, Pictographic}, {0x1F90C, 0x1F93A, Pictographic},
    {0x1F93C, 0x1F945, Pictographic}, {0x1F947, 0x1FAFF, Pictographic}, {0x1FC00, 0x1FFFD, Pictographic},
    {0xE0001, 0xE0001, Control}, {0xE0020, 0xE007F, Extend}, {0xE0100, 0xE01EF, Extend},
};

constexpr char32_t HangulSyllablesFirst = 0xAC00;
constexpr char32_t HangulSyllablesLast = 0xD7A3;
// Precomposed syllables come in blocks of 28: one without a trailing consonant, then 27 with one.
// So U+AC00 (offset 0) is LV, U+AC01 (offset 1) is LVT and U+AC1C (offset 28) is LV again.
constexpr char32_t HangulTrailingCount = 28;

// Finds the first range that starts after c; only the range before that one can hold c. For U+0301
// the search stops at 0x0483, and the range before it, 0x0300 to 0x036F, gives Extend. U+0370
// reaches the same range but lies past its end, so it is Other.
TBreakClass BreakClassOf(char32_t c) {
  if (c >= HangulSyllablesFirst && c <= HangulSyllablesLast)
    return (c - HangulSyllablesFirst) % HangulTrailingCount == 0 ? LV : LVT;
  const auto* it = std::upper_bound(std::begin(BreakClassTable), std::end(BreakClassTable), c,
                                    [](char32_t value, const TClassRange& range) { return value < range.First; });
  if (it == std::begin(BreakClassTable)) return Other;
  --it;
  return c <= it->Last ? it->Class : Other;
}

bool IsLineBreakClass(TBreakClass c) { return c == Control || c == CR || c == LF; }

// Walks a cluster forward, keeping the context that the emoji and flag rules need.
class TClusterScanner {
public:
  // The first code point has no context before it, so a scanner must be started at a real cluster
  // boundary. Started in the middle of a flag, it would pair the regional indicators wrongly.
  explicit TClusterScanner(TBreakClass First)
      : previous_(First), regional_run_(First == RegionalIndicator ? 1 : 0), pictographic_(First == Pictographic) {}

  // Whether a cluster boundary lies between the code points seen so far and Next; when not,
  // Next joins the cluster.
  bool BreaksBefore(TBreakClass Next) {
    // The state changes only when Next joins. After a break the scanner still describes the
    // finished cluster, so the next cluster needs a new scanner.
    const bool breaks = Breaks(Next);
    if (!breaks) Join(Next);
    return breaks;
  }

private:
  // The tests run in order and the first match decides; pairs that no test covers are separated by
  // the final return.
  [[nodiscard]] bool Breaks(TBreakClass Next) const {
    // Must come before the line break test below, which would otherwise split CR LF.
    if (previous_ == CR && Next == LF) return false;
    if (IsLineBreakClass(previous_) || IsLineBreakClass(Next)) return true;
    // Conjoining jamo build a syllable in the order leading, vowel, trailing. The sequence U+1100,
    // U+1161, U+11A8 (L, V, T) passes this test and then the next one, and so stays one cluster.
    if (previous_ == L && (Next == L || Next == V || Next == LV || Next == LVT)) return false;
    if ((previous_ == LV || previous_ == V) && (Next == V || Next == T)) return false;
    if ((previous_ == LVT || previous_ == T) && Next == T) return false;
    if (Next == Extend || Next == ZWJ || Next == SpacingMark) return false;
    // A joiner glues only when a pictograph stands before it as well as after it. A letter, a
    // joiner and an emoji make two clusters: the joiner attaches to the letter and the emoji
    // starts anew.
    if (previous_ == ZWJ && Next == Pictographic && joined_pictographic_) return false;
    // Flags are pairs. With one indicator seen the run is odd and the second joins; with two seen
    // it is even and a third starts the next flag.
    if (previous_ == RegionalIndicator && Next == RegionalIndicator) return regional_run_ % 2 == 0;
    return true;
  }

  void Join(TBreakClass Next) {
    // Reads pictographic_ as it was before Next, so this line must stay above the one that updates
    // it.
    joined_pictographic_ = Next == ZWJ && pictographic_;
    // Extenders such as a skin tone or a variation selector keep the pictograph open for a joiner.
    // The joiner itself clears this flag, and a pictograph after it sets it again, so chains of
    // several joined emoji hold together.
    pictographic_ = Next == Pictographic || (pictographic_ && Next == Extend);
    regional_run_ = Next == RegionalIndicator ? regional_run_ + 1 : 0;
    previous_ = Next;
  }

  TBreakClass previous_;
  // Consecutive regional indicators at the end of the cluster so far; any other class resets it to
  // 0.
  int regional_run_;
  bool pictographic_;              // the cluster so far is a pictograph with its extenders
  bool joined_pictographic_ = false; // ... followed by a zero-width joiner
};

// Whether a cluster always begins before this class, whatever precedes it (Prepend aside);
// not so a line feed, which joins a carriage return before it.
bool StartsClusterAlways(TBreakClass c) { return c == Other || c == Control || c == CR; }

// Steps back over continuation bytes to the lead byte, so in well-formed text it lands where
// DecodeUtf8 can start. It stops at 0 at the latest.
std::size_t PreviousCodePoint(std::string_view Text, std::size_t Pos) {
  if (Pos == 0) return 0;
  --Pos;
  while (Pos > 0 && IsContinuation(static_cast<unsigned char>(Text[Pos]))) --Pos;
  return Pos;
}

// ---- Words ----

enum class TCharKind : std::uint8_t { Blank, Word, Punctuation };

// Pos must lie inside the text, because DecodeUtf8 reads the byte there without a check. Called at
// a cluster's start, it judges the whole cluster by its base character.
TCharKind KindAt(std::string_view Text, std::size_t Pos) {
  const char32_t c = DecodeUtf8(Text, Pos).CodePoint;
  if (IsWordCharacter(c)) return TCharKind::Word;
  // The word test has already turned these code points down, so the spaces listed here, such as
  // the no-break space and the ideographic space, are not taken for punctuation.
  if (c <= 0x20 || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B)) return TCharKind::Blank;
  return TCharKind::Punctuation;
}

} // namespace

// Pos must be less than Text.size(). Every malformed case reports a length of 1, so callers that
// loop move on and can pick up again at the very next byte. For E2 28, the E2 yields U+FFFD and
// the 28 is then read as an ordinary "(".
TDecodedCodePoint DecodeUtf8(std::string_view Text, std::size_t Pos) {
  const auto lead = static_cast<unsigned char>(Text[Pos]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  // The smallest value that needs this many bytes. It rejects overlong forms: C0 80 decodes to 0,
  // which is below 0x80.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1FU, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0FU, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07U, minimum = 0x10000;
  } else {
    return {ReplacementCharacter, 1};
  }
  // A sequence cut off by the end of the text counts as malformed; this check also keeps the loop
  // below within bounds.
  if (Pos + length > Text.size()) return {ReplacementCharacter, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(Text[Pos + i]);
    if (!IsContinuation(byte)) return {ReplacementCharacter, 1};
    value = (value << 6) | (byte & 0x3FU);
  }
  // Surrogates belong to UTF-16 and are not valid code points in UTF-8.
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < minimum || value > 0x10FFFF || surrogate) return {ReplacementCharacter, 1};
  return {value, length};
}

std::string ValidUtf8(std::string_view Text) {
  std::string result;
  result.reserve(Text.size());
  for (std::size_t pos = 0; pos < Text.size();) {
    const TDecodedCodePoint decoded = DecodeUtf8(Text, pos);
    // The length tells a malformed byte from a U+FFFD really present in the text, which takes
    // three bytes and is copied like other characters. Each malformed byte gets its own
    // replacement, so the result can be longer than the input.
    if (decoded.CodePoint == ReplacementCharacter && decoded.Length == 1)
      AppendUtf8(result, ReplacementCharacter);
    else
      result.append(Text.substr(pos, decoded.Length));
    pos += decoded.Length;
  }
  return result;
}

// Pos should be a cluster boundary, since the scan knows nothing of what precedes it. For "e"
// followed by U+0301, a call at 0 reads one byte, then two that join, and returns 3. Below the end
// of the text the result is always greater than Pos, which the loops built on it rely on.
std::size_t NextGraphemeBoundary(std::string_view Text, std::size_t Pos) {
  if (Pos >= Text.size()) return Text.size();
  TDecodedCodePoint decoded = DecodeUtf8(Text, Pos);
  TClusterScanner scanner(BreakClassOf(decoded.CodePoint));
  Pos += decoded.Length;
  while (Pos < Text.size()) {
    decoded = DecodeUtf8(Text, Pos);
    if (scanner.BreaksBefore(BreakClassOf(decoded.CodePoint))) break;
    Pos += decoded.Length;
  }
  return Pos;
}

// A cluster cannot be recognised backward in general: whether two regional indicators belong
// together depends on how many stand before them. With four of them (16 bytes) and Pos 16, the
// search goes back to 0, then walks forward over 0 and 8 and returns 8. If Pos lies inside a
// cluster, the result is that cluster's start.
std::size_t PreviousGraphemeBoundary(std::string_view Text, std::size_t Pos) {
  Pos = std::min(Pos, Text.size());
  if (Pos == 0) return 0;
  // Back to a code point that surely starts a cluster, then forward over whole clusters.
  std::size_t start = PreviousCodePoint(Text, Pos);
  // The retreat is usually short, since ordinary letters stop it, but a long run of emoji or
  // Hangul is walked back to its beginning.
  while (start > 0 && !StartsClusterAlways(BreakClassOf(DecodeUtf8(Text, start).CodePoint)))
    start = PreviousCodePoint(Text, start);
  std::size_t boundary = start;
  for (std::size_t next = NextGraphemeBoundary(Text, start); next < Pos; next = NextGraphemeBoundary(Text, next))
    boundary = next;
  return boundary;
}

// The previous boundary is strictly before Pos unless Pos is 0. If the cluster starting there ends
// exactly at Pos, Pos is itself a boundary; otherwise Pos lies inside that cluster and moves back
// to its start.
std::size_t GraphemeBoundaryAtOrBefore(std::string_view Text, std::size_t Pos) {
  if (Pos >= Text.size()) return Text.size();
  const std::size_t previous = PreviousGraphemeBoundary(Text, Pos);
  return NextGraphemeBoundary(Text, previous) == Pos ? Pos : previous;
}

// A position past the end is not a boundary, because the lookup answers with Text.size() instead.
bool IsGraphemeBoundary(std::string_view Text, std::size_t Pos) {
  return Pos == 0 || Pos == Text.size() || GraphemeBoundaryAtOrBefore(Text, Pos) == Pos;
}

std::size_t GraphemeCount(std::string_view Text) { return GraphemeIndexOf(Text, Text.size()); }

// Walks from the start of the text, so the cost grows with Pos. A Pos inside a cluster counts that
// cluster too: in a cluster of three bytes, position 1 already gives 1.
std::size_t GraphemeIndexOf(std::string_view Text, std::size_t Pos) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < Pos && at < Text.size(); at = NextGraphemeBoundary(Text, at)) ++count;
  return count;
}

// An Index beyond the last cluster gives Text.size().
std::size_t PositionOfGrapheme(std::string_view Text, std::size_t Index) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < Index && pos < Text.size(); ++i) pos = NextGraphemeBoundary(Text, pos);
  return pos;
}

// Above ASCII a code point is a word character unless it is ruled out here. Accented letters,
// combining marks and ideographs therefore all count, and a run of ideographs without punctuation
// is one word.
bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  const bool generalPunctuation = c >= 0x2000 && c <= 0x206F;
  // Rules out everything up to U+00BF, as well as the multiplication and division signs that sit
  // among the Latin-1 letters.
  const bool latin1Signs = c <= 0xBF || c == 0xD7 || c == 0xF7;
  const bool cjkPunctuation = c >= 0x3000 && c <= 0x303F;
  return !generalPunctuation && !latin1Signs && !cjkPunctuation && BreakClassOf(c) != Pictographic;
}

// Leaves the run at Pos, then skips the blanks after it. A punctuation run is a stop of its own:
// in "foo, bar" the stops from 0 are 3, 5 and 8. Starting on a blank, only the blanks are skipped.
std::size_t NextWordStart(std::string_view Text, std::size_t Pos) {
  const TCharKind start = Pos < Text.size() ? KindAt(Text, Pos) : TCharKind::Blank;
  while (Pos < Text.size() && start != TCharKind::Blank && KindAt(Text, Pos) == start)
    Pos = NextGraphemeBoundary(Text, Pos);
  while (Pos < Text.size() && KindAt(Text, Pos) == TCharKind::Blank) Pos = NextGraphemeBoundary(Text, Pos);
  return Pos;
}

// Skips blanks to the left first, then the run of one kind before them. In "foo, bar" the stops
// from 8 are 5, 3 and 0.
std::size_t PreviousWordStart(std::string_view Text, std::size_t Pos) {
  auto kindBefore = [&](std::size_t at) { return KindAt(Text, PreviousGraphemeBoundary(Text, at)); };
  while (Pos > 0 && kindBefore(Pos) == TCharKind::Blank) Pos = PreviousGraphemeBoundary(Text, Pos);
  if (Pos == 0) return 0;
  const TCharKind kind = kindBefore(Pos);
  while (Pos > 0 && kindBefore(Pos) == kind) Pos = PreviousGraphemeBoundary(Text, Pos);
  return Pos;
}

TTextRange WordRangeAt(std::string_view Text, std::size_t Pos) {
  if (Text.empty()) return {0, 0};
  // Clamping and snapping first means that the kind tests below start from whole clusters, even
  // when Pos falls inside one.
  Pos = GraphemeBoundaryAtOrBefore(Text, std::min(Pos, Text.size()));
  // At the end of a word, the click meant the word just before.
  if (Pos == Text.size() || (Pos > 0 && KindAt(Text, Pos) == TCharKind::Blank &&
                             KindAt(Text, PreviousGraphemeBoundary(Text, Pos)) == TCharKind::Word))
    Pos = PreviousGraphemeBoundary(Text, Pos);
  // Pos is now less than Text.size(), since a position at the end was moved back one cluster. In
  // "foo  bar", position 3 was moved into the word and gives {0, 3}, while position 4 stays on the
  // blanks and gives {3, 5}.
  const TCharKind kind = KindAt(Text, Pos);
  // A tab, line break or other control character yields an empty range, so nothing is selected
  // there.
  if (kind == TCharKind::Blank && DecodeUtf8(Text, Pos).CodePoint < 0x20) return {Pos, Pos};
  std::size_t start = Pos;
  while (start > 0 && KindAt(Text, PreviousGraphemeBoundary(Text, start)) == kind)
    start = PreviousGraphemeBoundary(Text, start);
  std::size_t end = Pos;
  while (end < Text.size() && KindAt(Text, end) == kind) end = NextGraphemeBoundary(Text, end);
  return {start, end};
}

// The result leaves out the line break and is empty for an empty line: "a\n\nb" at 2 gives {2, 2}.
// In "ab\r\ncd", position 3 is moved to 2 and gives {0, 2}.
TTextRange ParagraphRangeAt(std::string_view Text, std::size_t Pos) {
  Pos = std::min(Pos, Text.size());
  // A position between CR and LF belongs to the line the CR ends.
  if (Pos > 0 && Pos < Text.size() && Text[Pos - 1] == '\r' && Text[Pos] == '\n') --Pos;
  std::size_t start = 0;
  if (Pos > 0) {
    // Searching from Pos - 1 ignores a break at Pos itself, which ends this paragraph rather than
    // the one before. At Pos 0 the subtraction would wrap round and search the whole text, hence
    // the guard.
    const std::size_t before = Text.find_last_of("\r\n", Pos - 1);
    if (before != std::string_view::npos) start = before + 1;
  }
  const std::size_t end = Text.find_first_of("\r\n", Pos);
  return {start, end == std::string_view::npos ? Text.size() : end};
}

} // namespace corvane
