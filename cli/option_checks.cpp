#include "cli/option_checks.hpp"

#include <charconv>
#include <string>

#include "cli/number_argument.hpp"

namespace pilnet::cli {

CLI::Validator number_from_to(double lo, double hi) {
  const std::string range = short_decimal(lo) + " to " + short_decimal(hi);
  return CLI::Validator(
      [lo, hi, range](const std::string& text) -> std::string {
        const long double x = number_value(text);
        if (x < lo || x > hi) return "'" + text + "' is not from " + range;
        return {};
      },
      range);
}

CLI::Validator number_at_least(double lo) {
  const std::string bound = short_decimal(lo);
  return CLI::Validator(
      [lo, bound](const std::string& text) -> std::string {
        if (number_value(text) < lo) return "'" + text + "' is below " + bound;
        return {};
      },
      ">= " + bound);
}

CLI::Validator whole_number_from_to(int lo, int hi) {
  const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  return CLI::Validator(
      [lo, hi, range](const std::string& text) -> std::string {
        int n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (error != std::errc() || end != text.data() + text.size() || n < lo || n > hi) {
          return "'" + text + "' is not a whole number from " + range;
        }
        return {};
      },
      range);
}

}  // namespace pilnet::cli
