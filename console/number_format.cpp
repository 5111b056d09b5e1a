#include "console/number_format.hpp"

#include <cmath>
#include <cstdio>

namespace pilnet {

// Provisional: fixed-point only, to be replaced by the exact rule.
std::string format_real(long double value, int width, int decimals) {
  std::string text;
  if (std::isnan(value)) {
    text = "---";
  } else {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
    text = buffer;
  }
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace pilnet
