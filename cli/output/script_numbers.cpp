#include "cli/output/script_numbers.hpp"

#include <cmath>

#include "cli/output/figure.hpp"
#include "formats/number_text.hpp"

namespace pilnet::cli {

nlohmann::ordered_json json_number(double x) {
  if (!std::isfinite(x)) return nullptr;
  return plain(x);
}

std::string csv_number(double x) {
  return formats::shortest_text(x);
}

}  // namespace pilnet::cli
