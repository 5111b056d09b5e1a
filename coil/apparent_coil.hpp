// One coil as the `coil` command reports it from the field model: wound so
// that its apparent inductance at F is the inductance asked for, below its
// self-resonance, with its figures at F.
#pragma once

#include <optional>

#include "coil/flag.hpp"
#include "coil/solved.hpp"
#include "coil/winding.hpp"
#include "coil/wound_coil.hpp"

namespace pilnet::coil {

// A wound coil's figures at a frequency.
struct ApparentFigures {
  double turns = 0;
  // Winding and wire length, of the sections added; l/D of the hot end's.
  double length_mm = 0, wire_m = 0, length_over_diameter = 0;
  double l_apparent_uh = 0;       // Im Z / 2 pi f
  double r_apparent_ohm = 0;      // Re Z, never below r_dc_ohm
  std::optional<double> q;        // 2 pi f L / R; none at or above the self-resonance
  double srf_mhz = 0;             // WoundCoil::self_resonance_mhz
  double l_low_frequency_uh = 0;  // WoundCoil::low_frequency_uh
  double r_dc_ohm = 0;
  // The lumped self-capacitance: the one that resonates the low-frequency
  // inductance at srf_mhz, 1 / ((2 pi srf)^2 L_lf).
  double c_self_pf = 0;
  Flags flags;  // AboveSelfResonance, SelfResonanceNearHarmonic
};

// The figures of `coil` at f_mhz > 0.
ApparentFigures apparent_figures(const WoundCoil& coil, double f_mhz);

struct ApparentCoil {
  Winding winding;  // what was asked: the winding, the inductance, the frequency
  double l_uh = 0, f_mhz = 0;
  double turns = 0;          // exact: the apparent inductance at f_mhz is l_uh
  double turns_quarter = 0;  // the nearest quarter turn, at least kMinTurns
  ApparentFigures figures;   // at the exact turns
  ApparentFigures quarter;   // of the coil wound to the quarter turn
  WoundCoil coil;            // of the exact turns, for its figures at other frequencies
};

// The coil of winding w whose apparent inductance at f_mhz is l_uh. Faults:
// those of WoundCoil::wound, and of WoundCoil::of for the quarter turn.
Solved<ApparentCoil> wind_apparent(const Winding& w, double l_uh, double f_mhz);

}  // namespace pilnet::coil
