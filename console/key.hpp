// One key as the program sees it, in the form of a PC keyboard: a character,
// or a key without one (cursor and function keys) that carries its second code,
// or the break key.
#pragma once

#include <cstdint>

namespace pilnet {

struct Key {
  enum class Kind { Character, Extended, Break };
  Kind kind = Kind::Character;
  std::uint8_t code = 0;  // the character, or the second code of an extended key

  static constexpr Key character(std::uint8_t c) { return {Kind::Character, c}; }
  static constexpr Key extended(std::uint8_t second) { return {Kind::Extended, second}; }
  static constexpr Key brk() { return {Kind::Break, 0}; }
  friend bool operator==(const Key&, const Key&) = default;
};

// Control characters as the keyboard delivers them.
inline constexpr std::uint8_t kKeyBackspace = 8;
inline constexpr std::uint8_t kKeyTab = 9;
inline constexpr std::uint8_t kKeyEnter = 13;
inline constexpr std::uint8_t kKeyEscape = 27;

// Second codes of the extended keys.
inline constexpr std::uint8_t kKeyUp = 72;
inline constexpr std::uint8_t kKeyDown = 80;
inline constexpr std::uint8_t kKeyLeft = 75;
inline constexpr std::uint8_t kKeyRight = 77;
inline constexpr std::uint8_t kKeyHome = 71;
inline constexpr std::uint8_t kKeyEnd = 79;
inline constexpr std::uint8_t kKeyPageUp = 73;
inline constexpr std::uint8_t kKeyPageDown = 81;
inline constexpr std::uint8_t kKeyInsert = 82;
inline constexpr std::uint8_t kKeyDelete = 83;
inline constexpr std::uint8_t kKeyF1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t kKeyF11 = 133;
inline constexpr std::uint8_t kKeyF12 = 134;

}  // namespace pilnet
