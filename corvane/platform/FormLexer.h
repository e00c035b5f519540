#pragma once

// Splits a form file into tokens. Token texts are views into the file's text; only string
// literals, which may carry #NNN escapes and + continuations, are decoded into a buffer
// that the lexer reuses for every string.

#include <corvane/platform/FormError.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

enum class TFormTokenKind : std::uint8_t {
  EndOfFile,  // no more text
  Identifier, // a name, possibly dotted (Margins.Left, Form1.Button1)
  Integer,    // decimal, optionally negative, or $hexadecimal
  Float,      // a number with a fraction or an exponent (also -Inf)
  String,     // quoted pieces and #NNN escapes, joined; the decoded text is in Value
  Binary,     // {hex digits}; Text holds what is between the braces
  Symbol,     // one of = : , [ ] ( ) < >
};

struct TFormToken {
  TFormTokenKind Kind = TFormTokenKind::EndOfFile;
  std::string_view Text;  // the token as written (for strings: the whole literal)
  std::string_view Value; // String: the decoded text, valid until the next token
  TFormPosition Position;

  [[nodiscard]] bool Is(char Symbol) const {
    return Kind == TFormTokenKind::Symbol && Text.size() == 1 && Text[0] == Symbol;
  }
  // "end", "object"... compared ASCII case-insensitively, as the notation's keywords are.
  [[nodiscard]] bool IsKeyword(std::string_view Keyword) const;
};

// How a token reads in an error message: "'='", "the identifier Foo", "the end of the file".
std::string DescribeToken(const TFormToken& Token);

// The longest decoded string a form file may hold unless its reader allows more: text far
// longer than any label or memo would otherwise cost gigabytes when it is laid out.
inline constexpr std::size_t DefaultMaxFormStringBytes = std::size_t{1} << 20;

class TFormLexer {
public:
  // A string literal longer than MaxStringBytes once decoded is an error.
  TFormLexer(std::string_view Text, std::string_view FileName,
             std::size_t MaxStringBytes = DefaultMaxFormStringBytes);

  // Moves to the next token and returns it; throws EFormError on malformed text.
  const TFormToken& Next();
  [[nodiscard]] const TFormToken& Current() const { return token_; }
  [[nodiscard]] std::string_view FileName() const { return file_; }

  [[noreturn]] void Fail(TFormPosition At, std::string_view Message) const;

private:
  [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
  [[nodiscard]] char Peek(std::size_t Ahead = 0) const {
    return pos_ + Ahead < text_.size() ? text_[pos_ + Ahead] : '\0';
  }
  void Advance();
  void SkipBlanks();
  void LexIdentifier();
  void LexNumber();
  void LexString();
  void LexQuoted();
  void LexCharacterEscape();
  void LexBinary();
  [[nodiscard]] TFormPosition Here() const { return {line_, column_}; }

  std::string_view text_;
  std::string_view file_;
  std::size_t max_string_bytes_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  TFormToken token_;
  std::string buffer_; // decoded text of the current string token
  char32_t pending_high_surrogate_ = 0;
};

} // namespace corvane
