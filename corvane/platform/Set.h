#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace corvane {

// A small set of enumerators of a scoped enum with at most 32 members, the counterpart of
// the component model's set types (TAnchors, TCorners, TFontStyles, component state).
template <class Enum>
class TSet {
  static_assert(std::is_enum_v<Enum>);

public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<Enum> members) {
    for (Enum member : members) insert(member);
  }

  static constexpr TSet FromBits(std::uint32_t bits) {
    TSet result;
    result.bits_ = bits;
    return result;
  }

  [[nodiscard]] constexpr bool contains(Enum member) const { return (bits_ & Bit(member)) != 0; }
  constexpr TSet& insert(Enum member) {
    bits_ |= Bit(member);
    return *this;
  }
  constexpr TSet& erase(Enum member) {
    bits_ &= ~Bit(member);
    return *this;
  }
  [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }
  [[nodiscard]] constexpr std::uint32_t bits() const { return bits_; }

  constexpr TSet operator|(TSet other) const { return FromBits(bits_ | other.bits_); }
  constexpr TSet operator&(TSet other) const { return FromBits(bits_ & other.bits_); }
  constexpr bool operator==(const TSet&) const = default;

private:
  static constexpr std::uint32_t Bit(Enum member) {
    return std::uint32_t{1} << static_cast<std::uint32_t>(member);
  }
  std::uint32_t bits_ = 0;

public:
  using EnumType = Enum;
};

} // namespace corvane
