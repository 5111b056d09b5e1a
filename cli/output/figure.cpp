#include "cli/output/figure.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

namespace pilnet::cli {

std::string figure_text(Fig f, char type, int precision) {
  if (!f.present || !std::isfinite(f.value)) return "---";
  // Room for any double in fixed notation: 309 digits before the point.
  char buffer[512];
  const double x = plain(f.value);
  std::to_chars_result r;
  if (type == 'f') {
    r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, precision);
  } else if (type == 'g') {
    r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, precision);
  } else {
    r = std::to_chars(buffer, buffer + sizeof buffer, x);
  }
  std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
  // A small negative rounded to nothing ("-0.00") is zero, written without its sign.
  if (text.starts_with('-') && text.find_first_of("123456789") == std::string_view::npos) {
    text.remove_prefix(1);
  }
  return std::string(text);
}

}  // namespace pilnet::cli

auto fmt::formatter<pilnet::cli::Fig>::format(const pilnet::cli::Fig& f, format_context& ctx) const
    -> decltype(ctx.out()) {
  const char t = type != 0 ? type : (precision >= 0 ? 'g' : 's');
  const std::string text = pilnet::cli::figure_text(f, t, precision < 0 ? 6 : precision);
  const std::size_t pad = static_cast<std::size_t>(width) > text.size()
                              ? static_cast<std::size_t>(width) - text.size()
                              : 0;
  auto out = ctx.out();
  if (align == '>') out = std::fill_n(out, pad, ' ');
  out = std::copy(text.begin(), text.end(), out);
  if (align == '<') out = std::fill_n(out, pad, ' ');
  return out;
}
