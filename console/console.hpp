// The text console the screens are written against: a current window with a
// cursor and a colour pair on an 80x25 Screen, text and number output with the
// wrap, line-end and scroll rules of a PC text console, single keys, and numbers
// read from echoed, typed lines.
//
// Rules kept exactly:
// - WINDOW selects a rectangle (absolute, 1-based corners) and puts the cursor at
//   its top left; contents and colours stay. GOTOXY is relative to the window, and
//   a position outside it is ignored.
// - A character written in the window's last column moves the cursor to column 1
//   of the next row; a line end (CR LF) does the same from any column. Moving down
//   from the bottom row scrolls the window alone up one row, the new row blank in
//   the current colours.
// - READKEY returns a key's character; a key without one returns 0, and the next
//   call returns its second code at once.
// - Typed lines are echoed at the cursor, at most 126 characters; Backspace erases
//   the last, Esc the whole line; Tab is stored and echoed as a blank, other
//   control keys and keys without a character are ignored; Enter stores the line
//   with CR LF and writes the line end. What a number read leaves of a line stays
//   pending for the next number read, however many single keys are read in
//   between.
// - What the window shows of a typed line is always its end: when Backspace or
//   Esc reaches characters that have scrolled out of the window, the window is
//   drawn again from the line, with its prompt when prompt and line fit.
// - The break key (or an interrupt) ends the program at the next key read or
//   output, after writing "^C" and a line end: ProgramEnd with code 255.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "model/real.hpp"

namespace pilnet {

// I/O status of a number that could not be read.
inline constexpr int kIoInvalidNumber = 106;

enum class ReadResult {
  Stored,       // the number was read and stored
  NotANumber,   // the token is not a number (I/O status 106, variable 0)
  BeyondRange,  // a valid number too large for the 6-byte real (variable 0, status 0)
};

class Console {
 public:
  static constexpr std::size_t kMaxLineLength = 126;

  explicit Console(Terminal& terminal);

  void WINDOW(int x1, int y1, int x2, int y2);
  void CLRSCR();
  void GOTOXY(int x, int y);
  void TEXTCOLOR(int colour);
  void TEXTBACKGROUND(int colour);
  char READKEY();
  static char UPCASE(char key);

  // Text output at the cursor, with no field width.
  void write(std::string_view text);
  void writeln(std::string_view text = {});

  // A real right-aligned in a field of the given width with the given decimals;
  // an undefined value shows as "---".
  void write_real(long double value, int width, int decimals);

  // Reads one number from the typed input into the variable.
  ReadResult read_real(Real& variable);

  // The status of the last failed read (0: none); fetching it resets it to 0.
  int INOUTRES();

  // The line being typed, not yet ended by Enter.
  std::string_view typed_line() const { return typed_; }

  // Cursor position inside the current window.
  int WHEREX() const;
  int WHEREY() const;

  struct Rect {
    int x1, y1, x2, y2;
  };
  Rect window() const { return {x1_, y1_, x2_, y2_}; }
  int text_colour() const { return fg_; }
  int background() const { return bg_; }

  const Screen& screen() const { return screen_; }
  // For cell-level repairs that must not move the cursor.
  Screen& screen() { return screen_; }

 private:
  void put(std::uint8_t ch);
  void carriage_return();
  void line_feed();
  void erase_last_echo();
  void begin_typed_line();
  std::size_t typed_in_sight() const;
  void erase_typed(std::size_t count);
  std::size_t typed_room() const;
  bool typed_line_fits() const;
  void draw_typed_line();
  void read_line();
  Key next_key();
  [[noreturn]] void end_by_break();
  void check_break();

  Terminal& terminal_;
  Screen screen_;
  int x1_ = 1, y1_ = 1, x2_ = Screen::kColumns, y2_ = Screen::kRows;
  int fg_ = 7, bg_ = 0;
  int status_ = 0;
  bool has_second_code_ = false;
  char second_code_ = 0;
  std::string pending_;  // typed characters not yet taken by a number read
  std::size_t pending_pos_ = 0;
  std::string typed_;         // the line being typed
  std::vector<Cell> prompt_;  // the cells of its row before it, to draw again
  // The row of the typed line's first character; it moves up as the window
  // scrolls, and lies above the window once that character has scrolled out.
  int typed_start_row_ = 1;
};

}  // namespace pilnet
