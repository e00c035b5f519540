/*
 * Cuts form text into tokens on demand. Next skips blanks, notes the position and picks a Lex
 * function by the first character; that function sets the kind and moves pos_ past the token,
 * after which Next slices the token's text out of the input. The functions share pos_, line_ and
 * column_, which have to move together. One token_ and one buffer_ are reused, so a caller that
 * needs a token after the following Next must copy it. Malformed text leaves through Fail as an
 * EFormError.
 */
#include <corvane/platform/FormLexer.h>

#include <corvane/platform/Text.h>

#include <fmt/format.h>

namespace corvane {

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The unsigned cast keeps bytes from 0x80 up from comparing as negative and passing for blanks.
// NUL is excluded, so one embedded in the text reaches Next and is reported as character #0.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' ' && c != '\0'; }

constexpr char32_t kReplacementCharacter = 0xFFFD;
bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
} // namespace

bool TFormToken::IsKeyword(std::string_view Keyword) const {
  return Kind == TFormTokenKind::Identifier && SameTextAscii(Text, Keyword);
}

std::string DescribeToken(const TFormToken& Token) {
  switch (Token.Kind) {
  case TFormTokenKind::EndOfFile: return "the end of the file";
  case TFormTokenKind::Identifier: return fmt::format("'{}'", Token.Text);
  case TFormTokenKind::Integer: return fmt::format("the integer {}", Token.Text);
  case TFormTokenKind::Float: return fmt::format("the number {}", Token.Text);
  case TFormTokenKind::String: return "a string";
  case TFormTokenKind::Binary: return "binary data";
  case TFormTokenKind::Symbol: return fmt::format("'{}'", Token.Text);
  }
  return "a token";
}

// Copies the file name and message into strings, so the error can outlive the text that was being
// read.
EFormError::EFormError(std::string_view FileName, int Line, int Column, std::string_view Message)
    : Exception(fmt::format("{}:{}:{}: {}", FileName, Line, Column, Message)),
      file_(FileName), line_(Line), column_(Column), message_(Message) {}

TFormLexer::TFormLexer(std::string_view Text, std::string_view FileName, std::size_t MaxStringBytes)
    : text_(Text), file_(FileName), max_string_bytes_(MaxStringBytes) {
  // Moves pos_ directly rather than through Advance, so the first character after the mark is
  // still at column 1.
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3; // a UTF-8 byte order mark
}

void TFormLexer::Fail(TFormPosition At, std::string_view Message) const {
  throw EFormError(file_, At.Line, At.Column, Message);
}

// Must not be called at the end of the text, since it reads text_[pos_] before moving.
void TFormLexer::Advance() {
  const char c = text_[pos_++];
  if (c == '\n') {
    ++line_;
    column_ = 1;
  } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
    ++column_; // continuation bytes of a UTF-8 sequence belong to the same character
  }
}

void TFormLexer::SkipBlanks() {
  // Indentation is most of a deep file: count it without a call per character.
  const std::size_t size = text_.size();
  while (pos_ < size) {
    const char c = text_[pos_];
    if (c == ' ' || c == '\t') {
      ++pos_;
      ++column_;
    } else if (c == '\n') {
      ++pos_;
      ++line_;
      column_ = 1;
    } else if (IsBlank(c)) {
      Advance();
    } else {
      return;
    }
  }
}

const TFormToken& TFormLexer::Next() {
  SkipBlanks();
  token_.Position = Here();
  token_.Value = {};
  const std::size_t start = pos_;
  if (AtEnd()) {
    token_.Kind = TFormTokenKind::EndOfFile;
    token_.Text = {};
    return token_;
  }
  const char c = Peek();
  if (IsLetter(c)) {
    LexIdentifier();
  } else if (IsDigit(c) || c == '-' || c == '$') {
    LexNumber();
  } else if (c == '\'' || c == '#') {
    LexString();
  } else if (c == '{') {
    LexBinary();
    // Returns early because LexBinary has already set Text to what is between the braces; the
    // slice below would put the braces back in.
    return token_;
  } else if (std::string_view("=:,[]()<>").find(c) != std::string_view::npos) {
    token_.Kind = TFormTokenKind::Symbol;
    Advance();
  } else {
    const auto code = static_cast<unsigned char>(c);
    // A byte outside printable ASCII is shown by number, as it may be only part of a UTF-8
    // character: "é" is reported as #195, its first byte.
    Fail(Here(), code > ' ' && code < 0x7F ? fmt::format("unexpected character '{}'", c)
                                           : fmt::format("unexpected character #{}", code));
  }
  token_.Text = text_.substr(start, pos_ - start);
  return token_;
}

void TFormLexer::LexIdentifier() {
  token_.Kind = TFormTokenKind::Identifier;
  while (true) {
    while (!AtEnd() && (IsLetter(Peek()) || IsDigit(Peek()))) Advance();
    // A dot joins the name only when a letter follows. "Margins.Left" is one token, while "Foo.1"
    // ends at "Foo" and the dot then fails in Next.
    if (Peek() != '.' || !IsLetter(Peek(1))) return;
    Advance();
  }
}

void TFormLexer::LexNumber() {
  const TFormPosition start = Here();
  token_.Kind = TFormTokenKind::Integer;
  if (Peek() == '$') {
    Advance();
    if (!IsHexDigit(Peek())) Fail(start, "expected hexadecimal digits after '$'");
    while (IsHexDigit(Peek())) Advance();
    return;
  }
  if (Peek() == '-') {
    Advance();
    // Only the negative form needs a case here: a plain Inf starts with a letter and becomes an
    // identifier.
    if (text_.substr(pos_).starts_with("Inf")) {
      for (int i = 0; i < 3; ++i) Advance();
      token_.Kind = TFormTokenKind::Float;
      return;
    }
    if (!IsDigit(Peek())) Fail(start, "expected a number after '-'");
  }
  while (IsDigit(Peek())) Advance();
  if (Peek() == '.' && IsDigit(Peek(1))) {
    token_.Kind = TFormTokenKind::Float;
    Advance();
    while (IsDigit(Peek())) Advance();
  }
  if (Peek() == 'e' || Peek() == 'E') {
    // Looks ahead before taking the exponent. For "1e-5" sign is 1, the digit is found at Peek(2),
    // and the loop below takes both 'e' and '-'. For "1e" nothing is taken, leaving the integer 1
    // followed by the identifier e.
    const std::size_t sign = (Peek(1) == '+' || Peek(1) == '-') ? 1 : 0;
    if (IsDigit(Peek(1 + sign))) {
      token_.Kind = TFormTokenKind::Float;
      for (std::size_t i = 0; i <= sign; ++i) Advance();
      while (IsDigit(Peek())) Advance();
    }
  }
}

void TFormLexer::LexString() {
  const TFormPosition start = Here();
  token_.Kind = TFormTokenKind::String;
  buffer_.clear();
  pending_high_surrogate_ = 0;
  while (true) {
    // Tested after each piece, the last one included, so a single quoted piece is decoded whole
    // before its size is compared. A string of exactly the limit passes.
    if (buffer_.size() > max_string_bytes_)
      Fail(start, fmt::format("the string is longer than {} bytes, the limit of one string", max_string_bytes_));
    if (Peek() == '\'')
      LexQuoted();
    else if (Peek() == '#')
      LexCharacterEscape();
    else {
      // 'one' + 'two' continues the literal, typically over a line break.
      const std::size_t save_pos = pos_;
      const int save_line = line_, save_column = column_;
      SkipBlanks();
      if (Peek() == '+') {
        const TFormPosition plus = Here();
        Advance();
        SkipBlanks();
        if (Peek() == '\'' || Peek() == '#') continue;
        Fail(plus, "expected a string after '+'");
      }
      // No '+' followed, so the blanks are given back; otherwise Next would include them in the
      // literal's Text.
      pos_ = save_pos;
      line_ = save_line;
      column_ = save_column;
      break;
    }
  }
  if (pending_high_surrogate_ != 0) AppendUtf8(buffer_, kReplacementCharacter);
  // Set only once the buffer is complete, because appending may move its storage and leave an
  // earlier view dangling.
  token_.Value = buffer_;
}

void TFormLexer::LexQuoted() {
  const TFormPosition start = Here();
  // A quoted piece, even an empty one, cannot supply the second half of a surrogate pair, so the
  // waiting half becomes U+FFFD.
  if (pending_high_surrogate_ != 0) {
    AppendUtf8(buffer_, kReplacementCharacter);
    pending_high_surrogate_ = 0;
  }
  Advance(); // the opening quote
  while (true) {
    if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(start, "unterminated string");
    const char c = Peek();
    Advance();
    if (c != '\'') {
      buffer_ += c;
    } else if (Peek() == '\'') {
      buffer_ += '\'';
      Advance();
    } else {
      return;
    }
  }
}

void TFormLexer::LexCharacterEscape() {
  const TFormPosition start = Here();
  Advance(); // '#'
  const bool hex = Peek() == '$';
  if (hex) Advance();
  auto digit = [hex](char c) { return hex ? IsHexDigit(c) : IsDigit(c); };
  if (!digit(Peek())) Fail(start, "expected a character code after '#'");
  std::uint64_t code = 0;
  while (digit(Peek())) {
    const char c = Peek();
    const int value = IsDigit(c) ? c - '0' : ToLowerAscii(c) - 'a' + 10;
    code = code * (hex ? 16 : 10) + static_cast<std::uint64_t>(value);
    // Checked at every digit, so code is at most 0x10FFFF before the next multiplication and
    // cannot overflow however many digits follow.
    if (code > 0x10FFFF) Fail(start, "character code out of range");
    Advance();
  }
  // Escapes are UTF-16 code units in the component model: a pair of surrogates is one
  // character, a lone surrogate is not a character at all.
  auto c = static_cast<char32_t>(code);
  if (pending_high_surrogate_ != 0) {
    if (IsLowSurrogate(c)) {
      // For #$D83D#$DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The halves may also be
      // joined by '+', since the pending one is kept between escapes.
      AppendUtf8(buffer_, 0x10000 + ((pending_high_surrogate_ - 0xD800) << 10) + (c - 0xDC00));
      pending_high_surrogate_ = 0;
      return;
    }
    AppendUtf8(buffer_, kReplacementCharacter);
    pending_high_surrogate_ = 0;
  }
  if (IsHighSurrogate(c))
    pending_high_surrogate_ = c;
  else
    AppendUtf8(buffer_, IsLowSurrogate(c) ? kReplacementCharacter : c);
}

void TFormLexer::LexBinary() {
  const TFormPosition start = Here();
  token_.Kind = TFormTokenKind::Binary;
  Advance(); // '{'
  const std::size_t first = pos_;
  while (!AtEnd() && Peek() != '}') Advance();
  if (AtEnd()) Fail(start, "unterminated binary value");
  token_.Text = text_.substr(first, pos_ - first);
  Advance(); // '}'
}

} // namespace corvane
