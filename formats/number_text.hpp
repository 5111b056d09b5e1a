// Numbers as files and scripts carry them: the shortest text that reads back
// as the same double, and zero always 0, never -0 (a rounding's sign is no
// figure, and "-0" would read as a value below zero). The one place of the
// rule for zero: the command line's figures take it from here.
#pragma once

#include <string>

namespace pilnet::formats {

// x, with a negative zero made 0.
constexpr double without_negative_zero(double x) {
  return x == 0 ? 0.0 : x;
}

// "3.5", "1e-05"; empty where x is not finite.
std::string shortest_text(double x);

}  // namespace pilnet::formats
