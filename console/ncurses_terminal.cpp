#include "console/ncurses_terminal.hpp"

#include <curses.h>

#include <clocale>

namespace pilnet {

// Provisional minimal backend.
struct NcursesTerminal::Impl {};

NcursesTerminal::NcursesTerminal() : impl_(std::make_unique<Impl>()) {
  std::setlocale(LC_CTYPE, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
}

NcursesTerminal::~NcursesTerminal() {
  endwin();
}

void NcursesTerminal::present(const Screen& screen) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) mvaddch(r - 1, c - 1, screen.at(c, r).ch);
  }
  move(screen.cursor_row() - 1, screen.cursor_column() - 1);
  refresh();
}

Key NcursesTerminal::read_key() {
  const int ch = getch();
  if (ch == 3) return Key::brk();
  if (ch == '\n') return Key::character(13);
  if (ch == KEY_BACKSPACE || ch == 127) return Key::character(8);
  if (ch >= 0 && ch < 256) return Key::character(static_cast<std::uint8_t>(ch));
  return Key::extended(0);
}

bool NcursesTerminal::take_break() {
  return false;
}

}  // namespace pilnet
