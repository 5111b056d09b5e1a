// One coil as a builder winds it: the turns for an inductance, its lengths,
// its resistance and Q at a frequency, its self-capacitance and self-resonance.
#pragma once

#include "coil/flag.hpp"
#include "coil/solved.hpp"
#include "coil/turns.hpp"
#include "coil/winding.hpp"

namespace pilnet::coil {

// A winding of a given number of turns at a frequency.
struct CoilFigures {
  double turns = 0;
  double l_uh = 0;  // inductance_uh
  double length_mm = 0, wire_m = 0, length_over_diameter = 0;
  double r_ac_ohm = 0;   // skin-effect resistance times the proximity factor
  double proximity = 1;  // Medhurst's factor used
  double q = 0;          // 2 pi f L / R_ac
  double c_self_pf = 0, srf_mhz = 0;
  Flags flags;  // ProximityOutsideTable, WireThinForSkinDepth, AboveSelfResonance
};

// The figures of `turns` turns (kMinTurns ... kMaxTurns) of w at f_mhz.
// Faults: the winding's own; TurnsOutOfRange; NotPositive for f_mhz.
Solved<CoilFigures> figures_of(const Winding& w, double turns, double f_mhz);

// A coil wound for an inductance, with the figures of its exact turns.
struct CoilReport {
  Winding winding;  // what was asked: the winding, the inductance, the frequency
  double l_uh = 0, f_mhz = 0;
  Turns turns;  // the exact turns, the nearest quarter turn and its inductance
  CoilFigures figures;
};

// The coil of winding w that has l_uh, with its figures at f_mhz. Faults:
// those of turns_for, and NotPositive for f_mhz.
Solved<CoilReport> wind(const Winding& w, double l_uh, double f_mhz);

// The power the coil's resistance dissipates at i_rms_a amperes rms. Fault:
// NotPositive for a negative or not finite current.
Solved<double> loss_w(const CoilFigures& c, double i_rms_a);

}  // namespace pilnet::coil
