// Lines of a text report, formatted with {fmt}: the format strings are checked
// when compiled, and numbers are written alike in every locale, through Fig.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/span.hpp"
#include "cli/output/figure.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// One report line, without the blanks that empty columns leave at its end.
template <typename... Args>
std::string line(fmt::format_string<Args...> format, Args&&... args) {
  std::string text = fmt::format(format, std::forward<Args>(args)...);
  text.erase(text.find_last_not_of(' ') + 1);
  return text + '\n';
}

// Five significant figures: enough to buy parts by, short enough to read;
// "---" where there is no value.
std::string fig(Fig x);

// "from 65.949 to 79.541 pF", or "---" for no span.
std::string span_text(const std::optional<analysis::Span>& span, std::string_view unit);

// A value as the text writes it in its column's format: a number through Fig,
// "---" for none, a whole number in decimal, yes or no, words joined by ", ".
std::string text_of(const Value& v, TextFormat f = kFigures5);

// "C1 pF": a column's heading, its caption and its unit.
std::string heading_of(const Member& f);

}  // namespace pilnet::cli
