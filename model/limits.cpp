#include "model/limits.hpp"

namespace pilnet {

void apply_lower(DesignState& s, const Limit& limit) {
  Real& v = s.*limit.value;
  if (limit.lower && v < *limit.lower) v = *limit.lower;
}

void apply_upper(DesignState& s, const Limit& limit) {
  Real& v = s.*limit.value;
  if (limit.upper && v > *limit.upper) v = *limit.upper;
}

void apply_limit(DesignState& s, const Limit& limit, TestOrder order) {
  if (order == TestOrder::LowerFirst) {
    apply_lower(s, limit);
    apply_upper(s, limit);
  } else {
    apply_upper(s, limit);
    apply_lower(s, limit);
  }
}

}  // namespace pilnet
