// Paragraphs of text on a screen page, written so that the page never wraps or
// scrolls.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "console/console.hpp"

namespace pilnet {

using Paragraph = std::span<const std::string_view>;

// A line of 80 characters would leave the cursor on the next row, and on a
// window's bottom row that scrolls the window, so a line may fill 79 columns at
// most.
inline constexpr std::size_t kLongestLine = Screen::kColumns - 1;

template <std::size_t N>
constexpr bool fits_a_row(const std::array<std::string_view, N>& lines) {
  for (const std::string_view line : lines) {
    if (line.size() > kLongestLine) return false;
  }
  return true;
}

// Writes the paragraphs from the cursor on with one empty line between them;
// every line ends with a line end except the very last, so that a text ending
// on the window's bottom row leaves it as it is.
void write_paragraphs(Console& con, std::initializer_list<Paragraph> paragraphs);

}  // namespace pilnet
