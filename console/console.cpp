#include "console/console.hpp"

#include "console/number_format.hpp"
#include "console/number_read.hpp"
#include "console/program_end.hpp"

namespace pilnet {

Console::Console(Terminal& terminal) : terminal_(terminal) {}

void Console::WINDOW(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > Screen::kColumns || y2 > Screen::kRows || x1 > x2 || y1 > y2) {
    return;  // not a rectangle on the screen: the current window stays
  }
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  screen_.set_cursor(x1_, y1_);
}

void Console::CLRSCR() {
  const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (int r = y1_; r <= y2_; ++r) {
    for (int c = x1_; c <= x2_; ++c) screen_.at(c, r) = blank;
  }
  screen_.set_cursor(x1_, y1_);
}

void Console::GOTOXY(int x, int y) {
  if (x < 1 || y < 1 || x > x2_ - x1_ + 1 || y > y2_ - y1_ + 1) return;
  screen_.set_cursor(x1_ + x - 1, y1_ + y - 1);
}

void Console::TEXTCOLOR(int colour) {
  fg_ = colour & 15;
}
void Console::TEXTBACKGROUND(int colour) {
  bg_ = colour & 7;
}

int Console::WHEREX() const {
  return screen_.cursor_column() - x1_ + 1;
}
int Console::WHEREY() const {
  return screen_.cursor_row() - y1_ + 1;
}

char Console::UPCASE(char key) {
  return (key >= 'a' && key <= 'z') ? static_cast<char>(key - 32) : key;
}

void Console::carriage_return() {
  screen_.set_cursor(x1_, screen_.cursor_row());
}

void Console::line_feed() {
  const int row = screen_.cursor_row();
  if (row < y2_) {
    screen_.set_cursor(screen_.cursor_column(), row + 1);
    return;
  }
  --typed_start_row_;
  for (int r = y1_; r < y2_; ++r) {
    for (int c = x1_; c <= x2_; ++c) screen_.at(c, r) = screen_.at(c, r + 1);
  }
  const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (int c = x1_; c <= x2_; ++c) screen_.at(c, y2_) = blank;
}

void Console::put(std::uint8_t ch) {
  switch (ch) {
    case '\r':
      carriage_return();
      return;
    case '\n':
      line_feed();
      return;
    case 7:  // bell: nothing to draw
      return;
    case kKeyBackspace:
      if (screen_.cursor_column() > x1_) {
        screen_.set_cursor(screen_.cursor_column() - 1, screen_.cursor_row());
      }
      return;
    default:
      break;
  }
  screen_.at(screen_.cursor_column(), screen_.cursor_row()) =
      Cell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  if (screen_.cursor_column() < x2_) {
    screen_.set_cursor(screen_.cursor_column() + 1, screen_.cursor_row());
  } else {
    carriage_return();
    line_feed();
  }
}

void Console::check_break() {
  if (terminal_.take_break()) end_by_break();
}

void Console::end_by_break() {
  for (const char ch : std::string_view("^C\r\n")) put(static_cast<std::uint8_t>(ch));
  throw ProgramEnd{kExitBreak};
}

void Console::write(std::string_view text) {
  check_break();
  for (const char ch : text) put(static_cast<std::uint8_t>(ch));
}

void Console::writeln(std::string_view text) {
  write(text);
  write("\r\n");
}

void Console::write_real(long double value, int width, int decimals) {
  write(format_real(value, width, decimals));
}

Key Console::next_key() {
  check_break();
  terminal_.present(screen_);
  const Key key = terminal_.read_key();
  if (key.kind == Key::Kind::Break) end_by_break();
  return key;
}

char Console::READKEY() {
  if (has_second_code_) {
    has_second_code_ = false;
    return second_code_;
  }
  const Key key = next_key();
  if (key.kind == Key::Kind::Extended) {
    has_second_code_ = true;
    second_code_ = static_cast<char>(key.code);
    return 0;
  }
  return static_cast<char>(key.code);
}

void Console::erase_last_echo() {
  int column = screen_.cursor_column();
  int row = screen_.cursor_row();
  if (column > x1_) {
    --column;
  } else if (row > y1_) {
    --row;
    column = x2_;
  } else {
    return;  // the character went with a row that scrolled away
  }
  screen_.at(column, row) =
      Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  screen_.set_cursor(column, row);
}

void Console::begin_typed_line() {
  typed_.clear();
  prompt_.clear();
  for (int c = x1_; c < screen_.cursor_column(); ++c) {
    prompt_.push_back(screen_.at(c, screen_.cursor_row()));
  }
  typed_start_row_ = screen_.cursor_row();
}

// How many of the typed line's last characters the window shows: all while its
// first is in sight, else those from the window's top left to the cursor.
std::size_t Console::typed_in_sight() const {
  if (typed_start_row_ >= y1_) return typed_.size();
  const int width = x2_ - x1_ + 1;
  return static_cast<std::size_t>((screen_.cursor_row() - y1_) * width +
                                  (screen_.cursor_column() - x1_));
}

// Takes the last characters off the typed line. While its start is in sight the
// erased ones are blanked. Once it has scrolled out, the window is drawn again
// from the line whenever the line fits behind its prompt again, or blanking
// would leave none of it in sight while some is still there: what the user
// sees is always the end of what will be read.
void Console::erase_typed(std::size_t count) {
  const std::size_t in_sight = typed_in_sight();
  typed_.resize(typed_.size() - count);
  if (typed_start_row_ >= y1_ || (count < in_sight && !typed_line_fits())) {
    for (std::size_t i = 0; i < count; ++i) erase_last_echo();
    return;
  }
  draw_typed_line();
}

// The characters the window holds with the cursor still inside it.
std::size_t Console::typed_room() const {
  return static_cast<std::size_t>((x2_ - x1_ + 1) * (y2_ - y1_ + 1) - 1);
}

bool Console::typed_line_fits() const {
  return prompt_.size() + typed_.size() <= typed_room();
}

// The window blank in the current colours, then the prompt and the line when
// both fit, else as many of the line's last characters as fit with the cursor
// still in the window.
void Console::draw_typed_line() {
  const bool fits = typed_line_fits();
  CLRSCR();
  std::string_view shown = typed_;
  if (fits) {
    int column = x1_;
    for (const Cell& cell : prompt_) screen_.at(column++, y1_) = cell;
    screen_.set_cursor(column, y1_);
    typed_start_row_ = y1_;
  } else {
    // Without its prompt the line counts as scrolled out, even when all of it
    // is back in sight.
    if (typed_.size() > typed_room()) shown.remove_prefix(typed_.size() - typed_room());
    typed_start_row_ = y1_ - 1;
  }
  for (const char ch : shown) put(static_cast<std::uint8_t>(ch));
}

void Console::read_line() {
  begin_typed_line();
  for (;;) {
    const Key key = next_key();
    if (key.kind != Key::Kind::Character) continue;  // no character: ignored
    // A Tab, as when a row of a spreadsheet is pasted, separates like a blank.
    const std::uint8_t ch = key.code == kKeyTab ? std::uint8_t{' '} : key.code;
    if (ch == kKeyEnter) {
      pending_ += typed_;
      pending_ += "\r\n";
      typed_.clear();
      write("\r\n");
      return;
    }
    if (ch == kKeyBackspace) {
      if (!typed_.empty()) erase_typed(1);
    } else if (ch == kKeyEscape) {
      if (!typed_.empty()) erase_typed(typed_.size());
    } else if (ch >= 32 && ch != 127 && typed_.size() < kMaxLineLength) {
      typed_ += static_cast<char>(ch);
      put(ch);
    }
  }
}

ReadResult Console::read_real(Real& variable) {
  auto blank = [](char ch) { return static_cast<unsigned char>(ch) <= 32; };
  for (;;) {
    while (pending_pos_ < pending_.size() && blank(pending_[pending_pos_])) ++pending_pos_;
    if (pending_pos_ < pending_.size()) break;
    pending_.clear();
    pending_pos_ = 0;
    read_line();
  }
  const std::size_t start = pending_pos_;
  while (pending_pos_ < pending_.size() && !blank(pending_[pending_pos_])) ++pending_pos_;
  const auto token = std::string_view(pending_).substr(start, pending_pos_ - start);

  const auto value = parse_real(token);
  if (!value) {
    variable = Real();
    status_ = kIoInvalidNumber;
    return ReadResult::NotANumber;
  }
  const auto stored = Real::store(*value);
  if (!stored) {
    variable = Real();
    return ReadResult::BeyondRange;
  }
  variable = *stored;
  return ReadResult::Stored;
}

int Console::INOUTRES() {
  const int status = status_;
  status_ = 0;
  return status;
}

}  // namespace pilnet
