#include "console/screen.hpp"

namespace pilnet {
namespace {

bool on_grid(int column, int row) {
  return column >= 1 && column <= Screen::kColumns && row >= 1 && row <= Screen::kRows;
}

std::size_t index(int column, int row) {
  return static_cast<std::size_t>((row - 1) * Screen::kColumns + (column - 1));
}

}  // namespace

Cell& Screen::at(int column, int row) {
  if (!on_grid(column, row)) {
    ++off_grid_writes_;
    return scratch_ = Cell{};
  }
  return cells_[index(column, row)];
}

const Cell& Screen::at(int column, int row) const {
  static const Cell kBlank{};
  if (!on_grid(column, row)) return kBlank;
  return cells_[index(column, row)];
}

void Screen::set_cursor(int column, int row) {
  if (!on_grid(column, row)) return;
  cursor_column_ = column;
  cursor_row_ = row;
}

std::string Screen::row_text(int row) const {
  std::string text(kColumns, ' ');
  for (int c = 1; c <= kColumns; ++c)
    text[static_cast<std::size_t>(c - 1)] = static_cast<char>(at(c, row).ch);
  return text;
}

bool operator==(const Screen& a, const Screen& b) {
  return a.cells_ == b.cells_ && a.cursor_column_ == b.cursor_column_ &&
         a.cursor_row_ == b.cursor_row_;
}

}  // namespace pilnet
