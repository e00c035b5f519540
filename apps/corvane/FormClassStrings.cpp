/*
 * Scans a form file's tokens for string literals assigned to a CSSClasses property and records
 * each value with its place. Only the sequence of name, equals sign and string counts, so no
 * object is created.
 */
#include "FormClassStrings.h"

#include <corvane/platform/FormLexer.h>
#include <corvane/platform/Text.h>

namespace corvane::host {

namespace {

bool NamesClassString(std::string_view Identifier) {
  constexpr std::string_view property = "CSSClasses";
  if (Identifier.size() < property.size()) return false;
  const std::string_view tail = Identifier.substr(Identifier.size() - property.size());
  if (!SameTextAscii(tail, property)) return false;
  // The name must stand alone or follow a dot: CorvaneCSS.CSSClasses matches, MyCSSClasses does
  // not.
  return Identifier.size() == property.size() || Identifier[Identifier.size() - property.size() - 1] == '.';
}

bool IsPlainLiteral(const TFormToken& Token) {
  // Comparing the raw text with the decoded value rules out escapes: 'it''s' decodes to it's, so
  // its offsets no longer match columns.
  const std::string_view text = Token.Text;
  return text.size() >= 2 && text.front() == '\'' && text.back() == '\'' && text.substr(1, text.size() - 2) == Token.Value;
}

// Characters (not bytes) in a UTF-8 prefix: columns count characters.
int CharacterCount(std::string_view Text) {
  int count = 0;
  for (const char c : Text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

} // namespace

TFormPosition TClassStringSite::PositionOf(std::size_t Offset) const {
  if (!Plain) return Position;
  // The 1 steps over the opening quote: a literal at column 10 puts offset 3 of ASCII text at
  // column 14.
  return {Position.Line, Position.Column + 1 + CharacterCount(std::string_view(Value).substr(0, Offset))};
}

std::vector<TClassStringSite> FindClassStrings(std::string_view Text, std::string_view FileName,
                                               std::size_t MaxStringBytes) {
  std::vector<TClassStringSite> sites;
  TFormLexer lexer(Text, FileName, MaxStringBytes);
  // The last two tokens before the current one: an identifier naming a class string, then '='.
  bool afterName = false;
  bool afterEquals = false;
  for (const TFormToken* token = &lexer.Next(); token->Kind != TFormTokenKind::EndOfFile; token = &lexer.Next()) {
    if (afterEquals && token->Kind == TFormTokenKind::String)
      sites.push_back({std::string(token->Value), token->Position, IsPlainLiteral(*token)});
    // Must come before the next line, which overwrites what afterName says about the previous
    // token.
    afterEquals = afterName && token->Is('=');
    afterName = token->Kind == TFormTokenKind::Identifier && NamesClassString(token->Text);
  }
  return sites;
}

} // namespace corvane::host
