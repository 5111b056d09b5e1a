#include "coil/taps.hpp"

#include <algorithm>
#include <cmath>

#include "coil/inductance.hpp"
#include "coil/resistance.hpp"
#include "coil/root.hpp"
#include "coil/self_capacitance.hpp"
#include "coil/turns.hpp"

namespace pilnet::coil {
namespace {

// The wanted L counts as the whole coil's within this relative difference.
constexpr double kSameInductance = 1e-12;
constexpr int kHarmonics = 5;
constexpr double kHarmonicMargin = 0.1;

// The tap of n_a turns, solved and named; fills everything but the turns.
Tap tap_at(const Winding& w, double whole, double used, double l_uh, double f_mhz) {
  Tap t;
  t.turns = used;
  t.shorted_turns = whole - used;
  t.at = tap_inductance(w, whole, used);
  t.turns_quarter = std::min(whole, quarter_turns(used));
  t.l_uh_quarter = tap_inductance(w, whole, t.turns_quarter).l_eff_uh;
  t.l_error_pct = (t.l_uh_quarter - l_uh) / l_uh * 100;

  const AcResistance ra = ac_resistance(w, used, f_mhz);
  t.r_ac_ohm = ra.ohm;
  bool outside = ra.proximity.outside_table;
  if (t.shorted_turns > 0) {
    const AcResistance rb = ac_resistance(w, t.shorted_turns, f_mhz);
    outside = outside || rb.proximity.outside_table;
    t.r_shorted_ohm = rb.ohm;
    t.shorted_i_ratio = t.at.m_uh / t.at.l_shorted_uh;
    t.r_ac_ohm += t.shorted_i_ratio * t.shorted_i_ratio * rb.ohm;
    t.shorted_srf_mhz = srf_mhz(t.at.l_shorted_uh, self_capacitance_pf(w, t.shorted_turns));
  }
  t.q = q_of(t.at.l_eff_uh, t.r_ac_ohm, f_mhz);

  if (outside) t.flags.push_back(Flag::ProximityOutsideTable);
  if (wire_thin_for_skin_depth(w, f_mhz)) {
    t.flags.push_back(Flag::WireThinForSkinDepth);
  }
  if (t.shorted_srf_mhz && near_harmonic(*t.shorted_srf_mhz, f_mhz)) {
    t.flags.push_back(Flag::ShortedSrfNearHarmonic);
  }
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

bool near_harmonic(double srf, double f_mhz) {
  for (int n = 1; n <= kHarmonics; ++n) {
    if (std::abs(srf - n * f_mhz) <= kHarmonicMargin * n * f_mhz) return true;
  }
  return false;
}

Solved<Tap> tap_for(const Winding& w, double whole_turns, double l_uh, double f_mhz) {
  if (const auto fault = winding_fault(w)) return *fault;
  if (!(whole_turns >= kMinTurns && whole_turns <= kMaxTurns)) return Fault::TurnsOutOfRange;
  if (!finite_positive(l_uh) || !finite_positive(f_mhz)) return Fault::NotPositive;
  const double whole_l = inductance_uh(w, whole_turns);
  if (l_uh > whole_l * (1 + kSameInductance)) return Fault::TapAboveWhole;
  if (l_uh >= whole_l * (1 - kSameInductance)) {
    return tap_at(w, whole_turns, whole_turns, l_uh, f_mhz);
  }

  // L_eff rises from 0 with no turns used to L_N with all of them; the ends
  // are known, so the solver looks only inside.
  const auto excess = [&](double n) { return tap_inductance(w, whole_turns, n).l_eff_uh - l_uh; };
  const double used = root_between(excess, 0.0, whole_turns, -l_uh, whole_l - l_uh);
  return tap_at(w, whole_turns, used, l_uh, f_mhz);
}

}  // namespace pilnet::coil
