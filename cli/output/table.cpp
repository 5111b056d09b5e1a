#include "cli/output/table.hpp"

#include <stdexcept>
#include <string>

namespace pilnet::cli {

std::optional<double> Value::number() const {
  if (const auto* x = std::get_if<double>(&v)) return *x;
  if (const auto* n = std::get_if<long long>(&v)) return static_cast<double>(*n);
  return std::nullopt;
}

const Node& Node::at(std::string_view key) const {
  for (const Member& f : fields) {
    if (f.key == key) return f.node;
  }
  throw std::logic_error("no field " + std::string(key));
}

namespace {

struct SpanRow {
  double min, max;
};

constexpr Table<SpanRow, 2> kSpanTable{{
    {"min", "", "from", [](const SpanRow& s) { return Value(s.min); }},
    {"max", "", "to", [](const SpanRow& s) { return Value(s.max); }},
}};

}  // namespace

Node span_node(const std::optional<analysis::Span>& span) {
  const SpanRow row{span ? span->min : 0, span ? span->max : 0};
  Node n = record(kSpanTable, span ? &row : nullptr);
  // A span that is not there still has its two ends, each none: {min: null, max: null}.
  n.present = true;
  return n;
}

}  // namespace pilnet::cli
