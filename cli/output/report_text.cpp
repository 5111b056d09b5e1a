#include "cli/output/report_text.hpp"

namespace pilnet::cli {

std::string fig(Fig x) {
  return fmt::format("{:.5g}", x);
}

std::string span_text(const std::optional<analysis::Span>& span, std::string_view unit) {
  if (!span) return "---";
  return fmt::format("from {} to {} {}", fig(span->min), fig(span->max), unit);
}

std::string text_of(const Value& value, TextFormat f) {
  return std::visit(
      [f](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "---";
        } else if constexpr (std::is_same_v<T, double>) {
          return figure_text(v, f.type, f.precision);
        } else if constexpr (std::is_same_v<T, long long>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "yes" : "no";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          std::string joined;
          for (const std::string& w : v) joined += (joined.empty() ? "" : ", ") + w;
          return joined;
        }
      },
      value.v);
}

std::string heading_of(const Member& f) {
  if (f.unit.empty()) return std::string(f.caption);
  return std::string(f.caption) + ' ' + std::string(f.unit);
}

}  // namespace pilnet::cli
