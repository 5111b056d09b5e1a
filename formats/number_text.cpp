#include "formats/number_text.hpp"

#include <charconv>
#include <cmath>

namespace pilnet::formats {

std::string shortest_text(double x) {
  if (!std::isfinite(x)) return {};
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, without_negative_zero(x)).ptr};
}

}  // namespace pilnet::formats
