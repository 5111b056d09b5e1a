#include "coil/taps.hpp"

#include <algorithm>
#include <cmath>

#include "coil/inductance.hpp"
#include "coil/root.hpp"
#include "coil/turns.hpp"

namespace pilnet::coil {
namespace {

// The wanted L counts as the whole coil's within this relative difference.
constexpr double kSameInductance = 1e-12;

// The tap of n_a turns, solved; fills everything but the turns.
Tap tap_at(const Winding& w, double whole, double used, double l_uh) {
  Tap t;
  t.turns = used;
  t.shorted_turns = whole - used;
  t.at = tap_inductance(w, whole, used);
  t.turns_quarter = std::min(whole, quarter_turns(used));
  t.l_uh_quarter = tap_inductance(w, whole, t.turns_quarter).l_eff_uh;
  t.l_error_pct = (t.l_uh_quarter - l_uh) / l_uh * 100;
  if (t.shorted_turns > 0) t.shorted_i_ratio = t.at.m_uh / t.at.l_shorted_uh;
  return t;
}

}  // namespace

TapInductance tap_inductance(const Winding& w, double whole_turns, double used_turns) {
  TapInductance t;
  t.l_used_uh = inductance_uh(w, used_turns);
  const double shorted = whole_turns - used_turns;
  if (!(shorted > 0)) {
    t.l_eff_uh = t.l_used_uh;
    return t;
  }
  t.l_shorted_uh = inductance_uh(w, shorted);
  t.m_uh = (inductance_uh(w, whole_turns) - t.l_used_uh - t.l_shorted_uh) / 2;
  t.l_eff_uh = t.l_used_uh - t.m_uh * t.m_uh / t.l_shorted_uh;
  return t;
}

bool near_frequency(double srf_mhz, double f_mhz) {
  return std::abs(srf_mhz - f_mhz) <= kNearMargin * f_mhz;
}

bool near_harmonic(double srf_mhz, double f_mhz) {
  for (int n = 1; n <= kHighestNearHarmonic; ++n) {
    if (near_frequency(srf_mhz, n * f_mhz)) return true;
  }
  return false;
}

Solved<Tap> tap_for(const Winding& w, double whole_turns, double l_uh) {
  if (const auto fault = winding_fault(w)) return *fault;
  if (!(whole_turns >= kMinTurns && whole_turns <= kMaxTurns)) return Fault::TurnsOutOfRange;
  if (!finite_positive(l_uh)) return Fault::NotPositive;
  const double whole_l = inductance_uh(w, whole_turns);
  if (l_uh > whole_l * (1 + kSameInductance)) return Fault::TapAboveWhole;
  if (l_uh >= whole_l * (1 - kSameInductance)) return tap_at(w, whole_turns, whole_turns, l_uh);

  // L_eff rises from 0 with no turns used to L_N with all of them; the ends
  // are known, so the solver looks only inside.
  const auto excess = [&](double n) { return tap_inductance(w, whole_turns, n).l_eff_uh - l_uh; };
  const double used = root_between(excess, 0.0, whole_turns, -l_uh, whole_l - l_uh);
  return tap_at(w, whole_turns, used, l_uh);
}

}  // namespace pilnet::coil
