#include "cli/output/script_numbers.hpp"

#include <charconv>
#include <cmath>

#include "cli/output/figure.hpp"

namespace pilnet::cli {

nlohmann::ordered_json json_number(double x) {
  if (!std::isfinite(x)) return nullptr;
  return plain(x);
}

std::string csv_number(double x) {
  if (!std::isfinite(x)) return {};
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, plain(x)).ptr};
}

}  // namespace pilnet::cli
