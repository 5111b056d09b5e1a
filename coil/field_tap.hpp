// A wound coil tapped for a band, as the field model places the tap: so that
// the tapped coil's apparent inductance at the band's centre is the band's,
// the turns beyond the tap shorted to the coil's cold end through the band
// switch (a short of given inductance, 0 by default).
//
// The tap is found along its section from the hot end. Its resonances are
// judged against the band: a pole of the tapped coil's impedance that holds
// at least kPoleShare of its inductance, or the lowest resonance of the
// shorted turns alone as a closed loop, within 10 % of the band's edges or of
// a harmonic 2 ... 5 of its centre (Flag::ShortedResonanceNear).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "coil/flag.hpp"
#include "coil/solved.hpp"
#include "coil/wound_coil.hpp"

namespace pilnet::coil {

// A band's edges and centre, MHz.
struct BandEdges {
  double low_mhz = 0, centre_mhz = 0, high_mhz = 0;
};

// f_mhz lies within 10 % of the band, [0.9 low, 1.1 high], or of n centre for
// some n = 2 ... 5.
bool near_band(double f_mhz, const BandEdges& band);

enum class ResonanceKind {
  Pole,         // of the tapped coil's impedance
  ShortedLoop,  // of the shorted turns alone, both ends joined
};

struct Resonance {
  double f_mhz = 0;
  ResonanceKind kind = ResonanceKind::Pole;
  double share = 0;   // of the tapped coil's inductance the pole holds; 0 for the loop
  bool near = false;  // near_band
};

struct FieldTap {
  TapPoint at;               // its section and turns into it, and the short
  double turns = 0;          // from the coil's hot end, across the sections
  double tap_mm = 0;         // along its section's axis, from that section's hot end
  double turns_quarter = 0;  // the quarter-turn position wound, from the coil's hot end
  double l_uh_quarter = 0;   // the apparent inductance at the centre tapped there
  double l_error_pct = 0;    // of l_uh_quarter against the band's inductance
  double l_apparent_uh = 0;  // at the centre, tapped at `turns`
  // The apparent series resistance at the band's low edge, centre and high edge.
  std::array<double, 3> r_apparent_ohm{};
  // 2 pi f L / R at the centre; none at or above the tapped coil's lowest pole.
  std::optional<double> q;
  // |I_short / I|: the current through the short that joins the turns beyond
  // the tap to it (the band switch's), for I into the tapped coil, at the
  // centre; 0 with nothing shorted.
  double shorted_i_ratio = 0;
  // The poles up to 5.5 times the centre (all the test can meet) and the
  // shorted loop's lowest resonance, lowest first.
  std::vector<Resonance> resonances;
  Flags flags;  // ShortedResonanceNear, TapBelowQuarterTurn, TapMissesInductance
};

// The tap of `coil` in section `section` (0 the hot end's) whose apparent
// inductance at the band's centre is l_uh. Faults: NotPositive for l_uh, a
// band frequency (low <= centre <= high) or a negative or not finite
// short_uh; NoTapInSection where the section is not the coil's or no tap in
// it reaches l_uh.
Solved<FieldTap> tap_for_band(const WoundCoil& coil, double l_uh, const BandEdges& band,
                              std::size_t section, double short_uh = 0);

}  // namespace pilnet::coil
