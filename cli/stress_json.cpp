#include "cli/stress_json.hpp"

#include <cmath>

namespace pilnet::cli {
namespace {

using Json = nlohmann::ordered_json;

Json part(const analysis::PartStress& p) {
  return {{"v_peak", number_or_null(p.v_peak)},
          {"i_rms", number_or_null(p.i_rms)},
          {"kvar", number_or_null(p.kvar)}};
}

}  // namespace

Json number_or_null(double x) {
  if (!std::isfinite(x)) return nullptr;
  return x;
}

Json parts_json(const std::optional<analysis::Stresses>& s) {
  if (!s) return nullptr;
  return {{"C1", part(s->c1)}, {"L1", part(s->l1)}, {"C2", part(s->c2)}, {"L2", part(s->l2)}};
}

Json span_json(const std::optional<analysis::Span>& span) {
  if (!span) return {{"min", nullptr}, {"max", nullptr}};
  return {{"min", number_or_null(span->min)}, {"max", number_or_null(span->max)}};
}

}  // namespace pilnet::cli
