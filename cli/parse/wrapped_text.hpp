// Text wrapped for a terminal of 80 columns, as --help writes it.
#pragma once

#include <string>
#include <string_view>

namespace pilnet::cli {

// The widest line --help writes: one short of 80, so that no terminal wraps it.
inline constexpr std::size_t kHelpColumns = 79;

// The text's words in lines of at most width characters (a longer word stands
// on a line of its own), each line after the first begun by indent blanks,
// without a line end after the last.
std::string wrapped(std::string_view text, std::size_t width, std::size_t indent = 0);

}  // namespace pilnet::cli
