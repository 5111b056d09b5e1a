// Every figure the command line writes goes through here: a text report's
// through the {fmt} formatter of Fig, a script's (JSON, CSV) through
// script_numbers.hpp, and both take the rule for zero from plain(). The
// panel's own texts are the screen's and are written as the screen writes
// them (screens/), not here.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "formats/number_text.hpp"

namespace pilnet::cli {

// x, with a negative zero made 0 (formats/number_text.hpp holds the rule).
constexpr double plain(double x) {
  return formats::without_negative_zero(x);
}

// A figure of a text report: no value (not finite, or none) is "---".
struct Fig {
  constexpr Fig(double x) : value(x), present(true) {}
  constexpr Fig(std::optional<double> x) : value(x.value_or(0)), present(x.has_value()) {}
  double value;
  bool present;
};

// The figure's text: type 'g' precision significant figures, 'f' precision
// decimals, anything else the shortest text that reads back as the same
// double; "---" where there is none. The one place the text's figures are
// made.
std::string figure_text(Fig f, char type, int precision);

}  // namespace pilnet::cli

// "{}" the shortest text that reads back as the same double; "{:.5g}" five
// significant figures; "{:.2f}" two decimals; a width ("{:>12.5g}",
// "{:<9}") pads the text, "---" included, to the right by default.
template <>
struct fmt::formatter<pilnet::cli::Fig> {
  char align = '>';
  int width = 0;
  int precision = -1;
  char type = 0;  // 'g', 'f', or 0 for the shortest

  constexpr auto parse(format_parse_context& ctx) {
    auto it = ctx.begin();
    const auto end = ctx.end();
    if (it != end && (*it == '<' || *it == '>')) align = *it++;
    while (it != end && *it >= '0' && *it <= '9') width = width * 10 + (*it++ - '0');
    if (it != end && *it == '.') {
      precision = 0;
      for (++it; it != end && *it >= '0' && *it <= '9';) precision = precision * 10 + (*it++ - '0');
    }
    if (it != end && (*it == 'g' || *it == 'f')) type = *it++;
    if (it != end && *it != '}') throw format_error("a figure takes [<>][width][.precision][g|f]");
    return it;
  }

  auto format(const pilnet::cli::Fig& f, format_context& ctx) const -> decltype(ctx.out());
};
