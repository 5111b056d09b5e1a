// The 80x25 cell picture that everything the user sees is drawn into, and the
// cursor. Positions are 1-based (column, row); a position off the grid reads and
// writes a scratch cell, so a stray write is clipped instead of corrupting memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pilnet {

struct Cell {
  std::uint8_t ch = ' ';  // code page 437
  std::uint8_t fg = 7;    // text colour 0-15
  std::uint8_t bg = 0;    // background 0-7
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  Cell& at(int column, int row);
  const Cell& at(int column, int row) const;

  // How often the writable at() was asked for a position off the grid: each one
  // a stray write that the scratch cell absorbed. Tests expect it to stay 0.
  long off_grid_writes() const { return off_grid_writes_; }

  int cursor_column() const { return cursor_column_; }
  int cursor_row() const { return cursor_row_; }
  void set_cursor(int column, int row);

  // The characters of one row as code page 437 bytes, all 80 of them.
  std::string row_text(int row) const;

  // Same cells and cursor.
  friend bool operator==(const Screen& a, const Screen& b);

 private:
  std::array<Cell, kColumns * kRows> cells_{};
  Cell scratch_{};
  long off_grid_writes_ = 0;
  int cursor_column_ = 1;
  int cursor_row_ = 1;
};

}  // namespace pilnet
