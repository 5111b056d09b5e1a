// One coil tapped for several inductances, as a band switch does: n_a turns
// from the hot end are used and the other n_b = N - n_a are shorted.
//
// The shorted turns are a shorted secondary closely coupled to the used ones:
// with I_b = -I_a M / L_b the used section presents
//   L_eff = L_a - M^2 / L_b,   M = (L_N - L_a - L_b) / 2,
// L_a, L_b and L_N the inductances of n_a, n_b and N turns at the same pitch
// (inductance_uh), M their mutual inductance. The shorted turns' loss,
// |I_b|^2 R_b, is carried to the used section as (M / L_b)^2 R_b.
#pragma once

#include <optional>

#include "coil/flag.hpp"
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
  double turns = 0;                       // n_a from the hot end: tap_inductance gives l_uh here
  double turns_quarter = 0;               // the nearest quarter turn, kMinTurns ... whole_turns
  double l_uh_quarter = 0;                // L_eff at turns_quarter
  double l_error_pct = 0;                 // of l_uh_quarter against the wanted L
  double shorted_turns = 0;               // n_b
  TapInductance at;                       // at `turns`
  double r_shorted_ohm = 0;               // R_b, the shorted section's own resistance
  double r_ac_ohm = 0;                    // R_a + (M / L_b)^2 R_b, as the used section presents it
  double q = 0;                           // 2 pi f L_eff / r_ac_ohm: the used section's Q
  double shorted_i_ratio = 0;             // |I_b / I_a| = M / L_b; 0 with no shorted turns
  std::optional<double> shorted_srf_mhz;  // the shorted section's own; none with none shorted
  Flags flags;  // ProximityOutsideTable (either section), WireThinForSkinDepth,
                // ShortedSrfNearHarmonic
};

// The tap of a coil of `whole_turns` turns of w whose used section has l_uh,
// with its figures at f_mhz. An l_uh equal to the whole coil's (to 1e-12) taps
// the whole coil. Resistances follow ac_resistance for each section's own
// length; self-capacitance and self-resonance of the shorted section follow
// self_capacitance_pf and srf_mhz for its own length. Faults: the winding's
// own; TurnsOutOfRange for whole_turns; NotPositive for l_uh or f_mhz;
// TapAboveWhole for l_uh above the whole coil's.
Solved<Tap> tap_for(const Winding& w, double whole_turns, double l_uh, double f_mhz);

// A resonance at srf_mhz lies within 10 % of n f_mhz for some n = 1 ... 5.
bool near_harmonic(double srf_mhz, double f_mhz);

}  // namespace pilnet::coil
