#include "console/number_read.hpp"

#include <cstdlib>
#include <string>

namespace pilnet {

// Provisional: to be replaced by the exact syntax.
std::optional<long double> parse_real(std::string_view token) {
  std::string text(token.substr(0, kTokenSignificantChars));
  char* end = nullptr;
  const long double v = std::strtold(text.c_str(), &end);
  if (text.empty() || *end != '\0') return std::nullopt;
  return v;
}

}  // namespace pilnet
