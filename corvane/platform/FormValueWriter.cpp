/*
 * Spells a property value as form text, choosing the notation by the property's kind.
 * AppendPropertyValue takes the matching alternative out of the variant, so the value must hold
 * the type that belongs to the kind; std::get throws otherwise. Cases that can fail decide so
 * before touching Out, which keeps the promise that false means nothing was appended. The form
 * writer relies on the result to drop the whole line, name included.
 */
#include <corvane/platform/FormValueWriter.h>

#include <corvane/platform/Component.h>

#include <fmt/format.h>

#include <cmath>

namespace corvane {

namespace {

constexpr std::size_t kStringPieceLength = 64; // bytes of text per line of a long string
constexpr std::size_t kBinaryLineBytes = 32;

bool IsQuotable(unsigned char c) { return c >= ' ' && c != 0x7F; }

// 'text' pieces with #NN for control characters; UTF-8 stays as it is inside the quotes.
void AppendString(std::string& Out, std::string_view Text, int Indent) {
  if (Text.empty()) {
    Out += "''";
    return;
  }
  bool quoted = false;
  std::size_t pieceLength = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const auto c = static_cast<unsigned char>(Text[i]);
    // UTF-8 continuation bytes have the form 10xxxxxx, so a line break never lands inside a
    // character. If a two-byte character begins at byte 63 of a piece, its second byte still joins
    // that piece, which ends at 65 bytes.
    const bool startsCharacter = (c & 0xC0) != 0x80;
    if (pieceLength >= kStringPieceLength && startsCharacter) {
      if (quoted) Out += '\'';
      Out += " +\n";
      Out.append(static_cast<std::size_t>(Indent) + 2, ' ');
      quoted = false;
      pieceLength = 0;
    }
    if (IsQuotable(c)) {
      if (!quoted) Out += '\'';
      quoted = true;
      Out += static_cast<char>(c);
      // A quote inside the text is doubled, so it's is written 'it''s'.
      if (c == '\'') Out += '\'';
    } else {
      // A control character must stand outside the quotes, so an open one is closed first: a, line
      // feed, b becomes 'a'#10'b'.
      if (quoted) Out += '\'';
      quoted = false;
      Out += fmt::format("#{}", c);
    }
    ++pieceLength;
  }
  if (quoted) Out += '\'';
}

void AppendBinary(std::string& Out, const std::vector<std::uint8_t>& Bytes, int Indent) {
  Out += '{';
  // Up to 32 bytes stay on the line of the property. Longer data starts on a new line: 40 bytes
  // give one line of 32 and one of 8, with the brace right after the last byte.
  const bool multiline = Bytes.size() > kBinaryLineBytes;
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    if (multiline && i % kBinaryLineBytes == 0) {
      Out += '\n';
      Out.append(static_cast<std::size_t>(Indent) + 2, ' ');
    }
    Out += fmt::format("{:02X}", Bytes[i]);
  }
  Out += '}';
}

// The name by which Root's reader finds Component: its own name for Root's components,
// Owner.Name for a component of another named owner.
std::string ReferenceName(const TComponent& Component, const TComponent& Root) {
  // An empty result means that no name can reach the component, and the caller then leaves the
  // property out.
  if (Component.Name().empty()) return {};
  if (&Component == &Root || Component.Owner() == &Root) return Component.Name();
  const TComponent* owner = Component.Owner();
  if (owner == nullptr || owner->Name().empty()) return {};
  return fmt::format("{}.{}", owner->Name(), Component.Name());
}

} // namespace

std::string FormatFormFloat(double Value) {
  if (std::isnan(Value)) return "NaN";
  if (std::isinf(Value)) return Value > 0 ? "Inf" : "-Inf";
  // A value that survives the trip through float is printed with float's shortest digits; one that
  // needs double precision is printed as double. NaN and infinities are handled above, so they get
  // the spellings of the form notation.
  const auto single = static_cast<float>(Value);
  if (static_cast<double>(single) == Value) return fmt::format("{}", single);
  return fmt::format("{}", Value);
}

bool AppendPropertyValue(std::string& Out, const TPropertyInfo& Property, const TPropertyValue& Value,
                         const TComponent& Root, int Indent) {
  switch (Property.Kind) {
  case TPropertyKind::Integer:
    Out += fmt::format("{}", std::get<std::int64_t>(Value));
    return true;
  case TPropertyKind::Float:
    Out += FormatFormFloat(std::get<double>(Value));
    return true;
  case TPropertyKind::Boolean:
    Out += std::get<bool>(Value) ? "True" : "False";
    return true;
  case TPropertyKind::String:
    AppendString(Out, std::get<std::string>(Value), Indent);
    return true;
  case TPropertyKind::Enumeration: {
    const auto ordinal = std::get<std::int64_t>(Value);
    // An ordinal without a name has no spelling, so the property is left out.
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= Property.EnumNames.size()) return false;
    Out += Property.EnumNames[static_cast<std::size_t>(ordinal)];
    return true;
  }
  case TPropertyKind::Set: {
    const auto bits = std::get<std::int64_t>(Value);
    std::string members;
    // Bit i stands for name i, the same layout that ReadSet builds: 5 writes the first and third
    // names. Bits beyond the last name are not written.
    for (std::size_t i = 0; i < Property.EnumNames.size(); ++i)
      if ((bits >> i) & 1) members += fmt::format("{}{}", members.empty() ? "" : ", ", Property.EnumNames[i]);
    Out += fmt::format("[{}]", members);
    return true;
  }
  case TPropertyKind::Color:
    Out += fmt::format("x{:08X}", static_cast<std::uint32_t>(std::get<std::int64_t>(Value)));
    return true;
  case TPropertyKind::Component: {
    // A null reference is written as nil, which keeps it apart from a component that has no usable
    // name and makes the call fail.
    const auto* component = dynamic_cast<const TComponent*>(std::get<TObject*>(Value));
    const std::string name = component == nullptr ? "nil" : ReferenceName(*component, Root);
    if (name.empty()) return false;
    Out += name;
    return true;
  }
  case TPropertyKind::Binary:
    AppendBinary(Out, std::get<std::vector<std::uint8_t>>(Value), Indent);
    return true;
  case TPropertyKind::Event: {
    const std::string& handler = std::get<std::string>(Value);
    if (handler.empty()) return false;
    Out += handler;
    return true;
  }
  case TPropertyKind::Object:
    break;
  }
  return false;
}

} // namespace corvane
