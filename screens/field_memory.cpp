#include "screens/field_memory.hpp"

#include <utility>

namespace pilnet {

std::size_t FieldMemory::index(int column, int row) {
  return static_cast<std::size_t>((row - 1) * Screen::kColumns + (column - 1));
}

void FieldMemory::remember_panel(const Screen& screen, int top, int bottom) {
  for (int r = top; r <= bottom; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      panels_.at(c, r) = screen.at(c, r);
      owner_[index(c, r)] = Field::None;
    }
  }
  const std::size_t first = index(1, top);
  const std::size_t last = index(Screen::kColumns, bottom);
  for (auto& cells : covered_) {
    std::erase_if(cells, [&](std::size_t cell) { return cell >= first && cell <= last; });
  }
}

void FieldMemory::write(Console& con, Field field, std::string_view text) {
  // The cells the text will cover, following the console's wrap rule. A text
  // that would scroll the window is tracked only up to the window's end.
  const Console::Rect w = con.window();
  std::vector<std::size_t> covered;
  int column = con.screen().cursor_column();
  int row = con.screen().cursor_row();
  for (std::size_t i = 0; i < text.size() && row <= w.y2; ++i) {
    covered.push_back(index(column, row));
    if (++column > w.x2) {
      column = w.x1;
      ++row;
    }
  }

  con.write(text);

  auto& previous = covered_[static_cast<std::size_t>(field)];
  for (const std::size_t cell : previous) {
    if (owner_[cell] == field) owner_[cell] = Field::None;
  }
  for (const std::size_t cell : covered) owner_[cell] = field;
  Screen& screen = con.screen();
  for (const std::size_t cell : previous) {
    if (owner_[cell] != Field::None) continue;  // covered again, or by another field since
    const int c = static_cast<int>(cell % Screen::kColumns) + 1;
    const int r = static_cast<int>(cell / Screen::kColumns) + 1;
    screen.at(c, r) = panels_.at(c, r);
  }
  previous = std::move(covered);
}

}  // namespace pilnet
