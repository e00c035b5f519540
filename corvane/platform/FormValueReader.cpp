/*
 * Converts the tokens of one property value into a TPropertyValue, choosing the parser by the
 * property's kind and not by how the value looks. ReadPropertyValue passes the lexer's current
 * token to the helper for that kind. Only ReadSet moves the lexer, and it stops on the closing
 * bracket, so a successful read ends on the value's last token. Bad values are reported through
 * Lexer.Fail at the position of the offending token, and FailWrongKind gives the wrong-kind errors
 * one wording.
 */
#include <corvane/platform/FormValueReader.h>

#include <corvane/platform/Text.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cstdint>

namespace corvane {

namespace {

// Must not return: ReadColor ends with this call, and in ReadPropertyValue the Boolean case would
// otherwise run on into the String case.
[[noreturn]] void FailWrongKind(const TFormLexer& Lexer, const TFormToken& Token, const TPropertyInfo& Property,
                                const TPropertyTarget& Target) {
  Lexer.Fail(Token.Position, fmt::format("{} expects {}, found {}", DescribeTarget(Target),
                                         DescribePropertyKind(Property.Kind), DescribeValueStart(Token)));
}

std::string ValidNames(const TPropertyInfo& Property) {
  return fmt::format("{}", fmt::join(Property.EnumNames, ", "));
}

// A decimal or $hexadecimal integer token; false when it does not fit in 64 bits.
bool ParseInteger(std::string_view Text, std::int64_t& Value) {
  const bool hex = Text.starts_with('$');
  if (hex) Text.remove_prefix(1);
  if (hex) {
    // Read as unsigned so that all 64 bits can be written; a signed read would refuse anything
    // above $7FFFFFFFFFFFFFFF. It also refuses a minus sign after the $.
    std::uint64_t bits = 0;
    auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), bits, 16);
    if (error != std::errc() || end != Text.data() + Text.size()) return false;
    Value = static_cast<std::int64_t>(bits); // $FFFFFFFFFFFFFFFF is -1, as in the component model
    return true;
  }
  auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // from_chars stops at the first character it cannot use and still reports success, so without
  // the end check 12x would pass as 12.
  return error == std::errc() && end == Text.data() + Text.size();
}

std::int64_t ReadInteger(TFormLexer& Lexer, const TFormToken& Token, const TPropertyInfo& Property,
                         const TPropertyTarget& Target) {
  std::int64_t value = 0;
  // ParseInteger comes first, so value is compared only after a successful parse. A number too big
  // for 64 bits gets the same message as one outside the property's bounds, which are inclusive:
  // with 0..10, 10 is accepted and 11 refused.
  if (!ParseInteger(Token.Text, value) || value < Property.MinValue || value > Property.MaxValue)
    Lexer.Fail(Token.Position, fmt::format("{}: {} is out of range ({}..{})", DescribeTarget(Target), Token.Text,
                                           Property.MinValue, Property.MaxValue));
  return value;
}

double ReadFloat(TFormLexer& Lexer, const TFormToken& Token, const TPropertyInfo& Property,
                 const TPropertyTarget& Target) {
  // from_chars reads these two words itself, in any letter case, so they share the conversion
  // below; other identifiers are refused as the wrong kind.
  const bool word = Token.Kind == TFormTokenKind::Identifier &&
                    (SameTextAscii(Token.Text, "NaN") || SameTextAscii(Token.Text, "Inf"));
  // The floating-point from_chars knows no $ prefix, so hexadecimal takes the integer path, where
  // the property's bounds apply: $10 gives 16.0.
  if (Token.Kind == TFormTokenKind::Integer && Token.Text.starts_with('$'))
    return static_cast<double>(ReadInteger(Lexer, Token, Property, Target));
  if (Token.Kind != TFormTokenKind::Integer && Token.Kind != TFormTokenKind::Float && !word)
    FailWrongKind(Lexer, Token, Property, Target);
  double value = 0;
  auto [end, error] = std::from_chars(Token.Text.data(), Token.Text.data() + Token.Text.size(), value);
  if (error != std::errc() || end != Token.Text.data() + Token.Text.size())
    Lexer.Fail(Token.Position, fmt::format("{}: {} is out of range", DescribeTarget(Target), Token.Text));
  return value;
}

// Colours are written xAARRGGBB; $AARRGGBB and decimal integers are read too.
std::int64_t ReadColor(TFormLexer& Lexer, const TFormToken& Token, const TPropertyInfo& Property,
                       const TPropertyTarget& Target) {
  if (Token.Kind == TFormTokenKind::Integer) return ReadInteger(Lexer, Token, Property, Target);
  const std::string_view digits = Token.Text.substr(1);
  // Eight digits at most, so the value fits in 32 bits. Fewer digits fill the low end: xFF0000
  // gives 16711680, with the AA part zero.
  const bool hexWord = Token.Kind == TFormTokenKind::Identifier && (Token.Text[0] == 'x' || Token.Text[0] == 'X') &&
                       !digits.empty() && digits.size() <= 8;
  std::uint32_t value = 0;
  if (hexWord) {
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Widening from unsigned keeps the result non-negative: xFF000000 becomes 4278190080. A word
    // with another letter in it, such as xFG, drops through to the error.
    if (error == std::errc() && end == digits.data() + digits.size()) return value;
  }
  FailWrongKind(Lexer, Token, Property, Target);
}

std::int64_t ReadEnumeration(TFormLexer& Lexer, const TFormToken& Token, const TPropertyInfo& Property,
                             const TPropertyTarget& Target) {
  if (Token.Kind != TFormTokenKind::Identifier) FailWrongKind(Lexer, Token, Property, Target);
  const int ordinal = Property.EnumOrdinal(Token.Text);
  // A negative ordinal means an unknown name. It has to stop here, because ReadSet uses the result
  // as a shift count.
  if (ordinal < 0)
    Lexer.Fail(Token.Position, fmt::format("{} has no value {}; valid values: {}", DescribeTarget(Target),
                                           Token.Text, ValidNames(Property)));
  return ordinal;
}

// Each name sets the bit at its ordinal, so order does not matter and a repeated name changes
// nothing: ordinals 0 and 2 give 1 | 4 = 5. An empty [] gives 0.
std::int64_t ReadSet(TFormLexer& Lexer, const TPropertyInfo& Property, const TPropertyTarget& Target) {
  if (!Lexer.Current().Is('[')) FailWrongKind(Lexer, Lexer.Current(), Property, Target);
  std::int64_t bits = 0;
  const TFormToken* token = &Lexer.Next();
  if (token->Is(']')) return bits;
  while (true) {
    bits |= std::int64_t{1} << ReadEnumeration(Lexer, *token, Property, Target);
    token = &Lexer.Next();
    if (token->Is(']')) return bits;
    if (!token->Is(','))
      Lexer.Fail(token->Position, fmt::format("expected ',' or ']' in a set, found {}", DescribeToken(*token)));
    // After a comma the loop expects another name, so a trailing comma as in [a,] fails in
    // ReadEnumeration, which is handed the ].
    token = &Lexer.Next();
  }
}

// Joins digits in pairs, the first being the high half: 3F gives 3 * 16 + 15 = 63. high keeps the
// first digit of an open pair and is -1 between pairs, so blanks and line breaks may stand
// anywhere, even inside a pair.
std::vector<std::uint8_t> ReadBinary(TFormLexer& Lexer, const TFormToken& Token) {
  std::vector<std::uint8_t> bytes;
  int high = -1;
  for (char c : Token.Text) {
    // Compared as unsigned because bytes from 0x80 up can be negative as plain char; they would
    // then be skipped as blanks instead of refused.
    if (static_cast<unsigned char>(c) <= ' ') continue;
    int nibble = -1;
    if (c >= '0' && c <= '9') nibble = c - '0';
    if (c >= 'a' && c <= 'f') nibble = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') nibble = c - 'A' + 10;
    if (nibble < 0) Lexer.Fail(Token.Position, fmt::format("binary data holds '{}', which is not a hexadecimal digit", c));
    if (high < 0) {
      high = nibble;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + nibble));
      high = -1;
    }
  }
  if (high >= 0) Lexer.Fail(Token.Position, "binary data has an odd number of hexadecimal digits");
  return bytes;
}

} // namespace

std::string DescribeTarget(const TPropertyTarget& Target) {
  return fmt::format("property {} of {}", Target.Path, Target.ClassName);
}

std::string DescribeValueStart(const TFormToken& Token) {
  if (Token.Is('[')) return "a set";
  if (Token.Is('<')) return "an item list";
  if (Token.Is('(')) return "a list";
  return DescribeToken(Token);
}

TPropertyValue ReadPropertyValue(TFormLexer& Lexer, const TPropertyInfo& Property, const TPropertyTarget& Target) {
  const TFormToken& token = Lexer.Current();
  switch (Property.Kind) {
  case TPropertyKind::Integer:
    if (token.Kind != TFormTokenKind::Integer) FailWrongKind(Lexer, token, Property, Target);
    return ReadInteger(Lexer, token, Property, Target);
  case TPropertyKind::Float:
    return ReadFloat(Lexer, token, Property, Target);
  case TPropertyKind::Boolean:
    if (token.IsKeyword("True")) return true;
    if (token.IsKeyword("False")) return false;
    FailWrongKind(Lexer, token, Property, Target);
  case TPropertyKind::String:
    if (token.Kind != TFormTokenKind::String) FailWrongKind(Lexer, token, Property, Target);
    return std::string(token.Value);
  case TPropertyKind::Enumeration:
    return ReadEnumeration(Lexer, token, Property, Target);
  case TPropertyKind::Set:
    return ReadSet(Lexer, Property, Target);
  case TPropertyKind::Color:
    return ReadColor(Lexer, token, Property, Target);
  case TPropertyKind::Binary:
    if (token.Kind != TFormTokenKind::Binary) FailWrongKind(Lexer, token, Property, Target);
    return ReadBinary(Lexer, token);
  case TPropertyKind::Event:
    // Bound to the application's handler by the property's setter, which names an unknown one.
    if (token.Kind != TFormTokenKind::Identifier || token.Text.find('.') != std::string_view::npos)
      FailWrongKind(Lexer, token, Property, Target);
    return std::string(token.Text);
  case TPropertyKind::Object:
  case TPropertyKind::Component:
    break;
  }
  // Object and Component properties end here with an error, since neither has a value that this
  // function can read.
  FailWrongKind(Lexer, token, Property, Target);
}

} // namespace corvane
