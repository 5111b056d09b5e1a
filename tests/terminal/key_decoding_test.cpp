#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "console/curses_keys.hpp"

namespace pilnet {
namespace {

struct KeyCodeCase {
  std::string_view name;
  std::optional<Key> expected;
};

TEST(KeyDecoding, CursesKeyCodesBecomePcKeys) {
  const KeyCodeCase cases[] = {
      {"KEY_UP", Key::extended(72)},
      {"KEY_DOWN", Key::extended(80)},
      {"KEY_LEFT", Key::extended(75)},
      {"KEY_RIGHT", Key::extended(77)},
      {"KEY_HOME", Key::extended(71)},
      {"KEY_END", Key::extended(79)},
      {"KEY_PPAGE", Key::extended(73)},
      {"KEY_NPAGE", Key::extended(81)},
      {"KEY_IC", Key::extended(82)},
      {"KEY_DC", Key::extended(83)},
      {"KEY_A1", Key::extended(71)},  // keypad Home, PgUp, End, PgDn
      {"KEY_A3", Key::extended(73)},
      {"KEY_C1", Key::extended(79)},
      {"KEY_C3", Key::extended(81)},
      {"KEY_BTAB", Key::extended(15)},
      {"KEY_F(1)", Key::extended(59)},
      {"KEY_F(2)", Key::extended(60)},
      {"KEY_F(9)", Key::extended(67)},
      {"KEY_F(10)", Key::extended(68)},
      {"KEY_F(11)", Key::extended(133)},
      {"KEY_F(12)", Key::extended(134)},
      {"KEY_ENTER", Key::character(13)},
      {"KEY_BACKSPACE", Key::character(8)},
      // Keys the program does not know are skipped.
      {"KEY_F(13)", std::nullopt},
      {"KEY_MOUSE", std::nullopt},
      {"KEY_B2", std::nullopt},
      {"KEY_RESIZE", std::nullopt},
  };
  for (const auto& c : cases) {
    const int code = curses_key_code(c.name);
    ASSERT_NE(code, -1) << c.name;
    EXPECT_EQ(decode_curses_input(CursesInput::KeyCode, static_cast<std::uint32_t>(code)),
              c.expected)
        << c.name;
  }
}

struct CharacterCase {
  std::uint32_t typed;  // Unicode code point
  std::optional<Key> expected;
};

TEST(KeyDecoding, TypedCharactersBecomeCodePage437Keys) {
  const CharacterCase cases[] = {
      {'a', Key::character('a')},
      {'Q', Key::character('Q')},
      {'0', Key::character('0')},
      {' ', Key::character(' ')},
      {'~', Key::character('~')},
      {'\r', Key::character(13)},  // Enter in raw mode
      {'\n', Key::character(13)},
      {8, Key::character(8)},    // Ctrl-H
      {127, Key::character(8)},  // the Backspace key of most terminals
      {'\t', Key::character(9)},
      {27, Key::character(27)},
      {3, Key::brk()},                 // Ctrl-C
      {0, Key::extended(3)},           // Ctrl-@, a two-code key on the PC
      {0x00E9, Key::character(0x82)},  // é
      {0x00B5, Key::character(0xE6)},  // µ
      {0x258C, Key::character(0xDD)},  // left half block
      {0x00A0, Key::character(0xFF)},  // no-break space
      {0x20AC, Key::character('?')},   // the euro sign is not in code page 437
      {0x4E2D, Key::character('?')},   // nor CJK, which takes two columns
      {0x1F600, Key::character('?')},
      {0xFFFD, Key::character('?')},  // a byte the locale gives no character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_curses_input(CursesInput::Character, c.typed), c.expected) << c.typed;
  }
}

TEST(KeyDecoding, UnknownKeyNamesAreReported) {
  EXPECT_EQ(curses_key_code("KEY_NOSUCH"), -1);
  EXPECT_EQ(curses_key_code("KEY_F(0)"), -1);
}

}  // namespace
}  // namespace pilnet
