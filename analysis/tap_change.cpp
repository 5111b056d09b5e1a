#include "analysis/tap_change.hpp"

#include <cmath>

#include "coil/turns.hpp"

namespace pilnet::analysis {

coil::Solved<TapChange> tap_change(const coil::Winding& w, double fitted_uh, double design_uh) {
  const auto now = coil::turns_for(w, fitted_uh);
  if (!now) return now.fault();
  const auto wanted = coil::turns_for(w, design_uh);
  if (!wanted) return wanted.fault();
  TapChange t;
  t.turns_now = now->turns;
  t.turns_wanted = wanted->turns;
  t.change = t.turns_wanted - t.turns_now;
  t.change_quarter = std::round(4 * t.change) / 4;
  return t;
}

}  // namespace pilnet::analysis
