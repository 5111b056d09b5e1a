// One coil tapped for several inductances, as a band switch does, at low
// frequency: n_a turns from the hot end are used and the other n_b = N - n_a
// are shorted.
//
// The shorted turns are a shorted secondary closely coupled to the used ones:
// with I_b = -I_a M / L_b the used section presents
//   L_eff = L_a - M^2 / L_b,   M = (L_N - L_a - L_b) / 2,
// L_a, L_b and L_N the inductances of n_a, n_b and N turns at the same pitch
// (inductance_uh), M their mutual inductance. The field model places the
// taps at radio frequencies (field_tap.hpp) and starts from this one.
#pragma once

#include <optional>

#include "coil/solved.hpp"
#include "coil/winding.hpp"

namespace pilnet::coil {

struct TapInductance {
  double l_used_uh = 0;     // L_a
  double l_shorted_uh = 0;  // L_b, 0 with no shorted turns
  double m_uh = 0;          // M
  double l_eff_uh = 0;      // L_a - M^2 / L_b, or L_a with no shorted turns
};

// The inductances at a tap of `used_turns` (0 ... whole_turns) turns from the
// hot end of a coil of `whole_turns` turns of w.
TapInductance tap_inductance(const Winding& w, double whole_turns, double used_turns);

struct Tap {
  double turns = 0;            // n_a from the hot end: tap_inductance gives l_uh here
  double turns_quarter = 0;    // the nearest quarter turn, kMinTurns ... whole_turns
  double l_uh_quarter = 0;     // L_eff at turns_quarter
  double l_error_pct = 0;      // of l_uh_quarter against the wanted L
  double shorted_turns = 0;    // n_b
  TapInductance at;            // at `turns`
  double shorted_i_ratio = 0;  // |I_b / I_a| = M / L_b; 0 with no shorted turns
};

// The tap of a coil of `whole_turns` turns of w whose used section has l_uh.
// An l_uh equal to the whole coil's (to 1e-12) taps the whole coil. Faults:
// the winding's own; TurnsOutOfRange for whole_turns; NotPositive for l_uh;
// TapAboveWhole for l_uh above the whole coil's.
Solved<Tap> tap_for(const Winding& w, double whole_turns, double l_uh);

// A resonance is near a frequency within this part of it.
inline constexpr double kNearMargin = 0.1;
// The highest harmonic a resonance is judged beside.
inline constexpr int kHighestNearHarmonic = 5;

// A resonance at srf_mhz lies within kNearMargin of f_mhz.
bool near_frequency(double srf_mhz, double f_mhz);

// A resonance at srf_mhz lies within kNearMargin of n f_mhz for some n = 1 ...
// kHighestNearHarmonic: F or one of its harmonics.
bool near_harmonic(double srf_mhz, double f_mhz);

}  // namespace pilnet::coil
