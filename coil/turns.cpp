#include "coil/turns.hpp"

#include <algorithm>
#include <cmath>

#include "coil/inductance.hpp"
#include "coil/root.hpp"

namespace pilnet::coil {

double quarter_turns(double turns) {
  return std::max(kMinTurns, std::round(4 * turns) / 4);
}

Solved<Turns> turns_for(const Winding& w, double l_uh) {
  if (const auto fault = winding_fault(w)) return *fault;
  if (!finite_positive(l_uh)) return Fault::NotPositive;
  const auto excess = [&](double n) { return inductance_uh(w, n) - l_uh; };
  const double low = excess(kMinTurns), high = excess(kMaxTurns);
  if (!(low <= 0 && high >= 0)) return Fault::NoTurns;

  double n = low == 0 ? kMinTurns : kMaxTurns;
  if (low != 0 && high != 0) n = root_between(excess, kMinTurns, kMaxTurns, low, high);
  const double q = quarter_turns(n);
  return Turns{n, q, inductance_uh(w, q)};
}

}  // namespace pilnet::coil
