// What the keys that curses delivers mean to the program: the PC keyboard's
// characters and two-code keys. Defined with the real terminal
// (ncurses_terminal.cpp), the one file that sees curses' key codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/key.hpp"

namespace pilnet {

enum class CursesInput {
  Character,  // a typed character, as a Unicode code point
  KeyCode,    // one of curses' KEY_ codes
};

// The key, or none for keys the program does not know (unknown function keys,
// mouse events), which are skipped. A character missing from code page 437 is
// the key "?".
std::optional<Key> decode_curses_input(CursesInput kind, std::uint32_t value);

// The value of a curses key code named as in its header ("KEY_UP", "KEY_F(11)"),
// or -1 for a name it does not know. For tests, which must not see curses.
int curses_key_code(std::string_view name);

}  // namespace pilnet
