// A word of the command line as a message echoes it: in quotes, cut to about
// 40 characters, and with every control character written as \xNN, so that a
// bad argument of any length or content names itself in one readable line and
// sends nothing to the terminal but text.
#pragma once

#include <string>
#include <string_view>

namespace pilnet::cli {

inline constexpr std::size_t kEchoedCharacters = 40;

// "'abc'", "'3.00000000000000000000000000000000000...'", "'a\x0ab'".
std::string echoed(std::string_view word);

}  // namespace pilnet::cli
