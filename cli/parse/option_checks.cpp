#include "cli/parse/option_checks.hpp"

#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/parse/echoed_word.hpp"
#include "cli/parse/number_argument.hpp"

namespace pilnet::cli {

std::optional<int> decimal_number(const std::string& text) {
  // from_chars takes no blank and no base prefix; its sign is refused here.
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-') {
    return std::nullopt;
  }
  return n;
}

namespace {

// The two texts of "MIN-MAX", split at a minus that can be no number's own:
// neither the first character (MIN's sign) nor an exponent's sign. Of two
// such ("10--5"), the one that leaves two numbers. None where no minus, or
// more than one, splits the text so, or where a side is empty.
std::optional<std::pair<std::string, std::string>> span_parts(const std::string& text) {
  std::vector<std::size_t> at;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '-' && text[i - 1] != 'e' && text[i - 1] != 'E') at.push_back(i);
  }
  const auto split = [&](std::size_t i) {
    return std::pair{text.substr(0, i), text.substr(i + 1)};
  };
  if (at.size() == 1) return split(at[0]);
  std::optional<std::pair<std::string, std::string>> numbers;
  for (const std::size_t i : at) {
    auto parts = split(i);
    if (!number_problem(parts.first).empty() || !number_problem(parts.second).empty()) continue;
    if (numbers) return std::nullopt;
    numbers = std::move(parts);
  }
  return numbers;
}

std::string span_problem(const std::string& text) {
  const auto parts = span_parts(text);
  if (!parts) return echoed(text) + " is not MIN-MAX, two numbers joined by a minus";
  for (const std::string& side : {parts->first, parts->second}) {
    if (std::string problem = number_problem(side); !problem.empty()) return problem;
    if (number_value(side) < 0) return echoed(side) + " is below 0";
  }
  if (!(number_value(parts->first) < number_value(parts->second))) {
    return echoed(text) + " does not have MIN below MAX";
  }
  return {};
}

}  // namespace

Check number_above_to(long double lo, long double hi) {
  const std::string range = "above " + short_decimal(lo) + " and at most " + short_decimal(hi);
  return [lo, hi, range](const std::string& text) -> std::string {
    const long double x = number_value(text);
    if (!(x > lo && x <= hi)) return echoed(text) + " is not " + range;
    return {};
  };
}

Check number_span() {
  return span_problem;
}

analysis::Span number_span_value(const std::string& text) {
  const auto parts = span_parts(text);
  if (!parts) return {};
  // Plus zero for a MIN written -0: a capacitance, never -0 pF.
  return {static_cast<double>(number_value(parts->first)) + 0.0,
          static_cast<double>(number_value(parts->second))};
}

Check number_from_to(long double lo, long double hi) {
  const std::string range = short_decimal(lo) + " to " + short_decimal(hi);
  return [lo, hi, range](const std::string& text) -> std::string {
    const long double x = number_value(text);
    if (x < lo || x > hi) return echoed(text) + " is not from " + range;
    return {};
  };
}

Check number_at_least(long double lo) {
  const std::string bound = short_decimal(lo);
  return [lo, bound](const std::string& text) -> std::string {
    if (number_value(text) < lo) return echoed(text) + " is below " + bound;
    return {};
  };
}

Check number_above(double lo) {
  const std::string bound = short_decimal(lo);
  return [lo, bound](const std::string& text) -> std::string {
    if (!(static_cast<double>(number_value(text)) > lo)) {
      return echoed(text) + " is not above " + bound;
    }
    return {};
  };
}

Check whole_number_from_to(int lo, int hi) {
  const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  return [lo, hi, range](const std::string& text) -> std::string {
    const std::optional<int> n = decimal_number(text);
    if (!n || *n < lo || *n > hi) return echoed(text) + " is not a whole number from " + range;
    return {};
  };
}

int whole_number(const std::string& text) {
  return decimal_number(text).value_or(0);
}

Setter span_into(std::optional<analysis::Span>& span) {
  return [&span](const std::string& text) { span = number_span_value(text); };
}

Setter whole_number_into(int& n) {
  return [&n](const std::string& text) { n = whole_number(text); };
}

}  // namespace pilnet::cli
