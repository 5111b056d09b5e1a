#include "coil/apparent_coil.hpp"

#include <cmath>
#include <numbers>

#include "coil/taps.hpp"
#include "coil/turns.hpp"

namespace pilnet::coil {

ApparentFigures apparent_figures(const WoundCoil& coil, double f_mhz) {
  ApparentFigures a;
  a.turns = coil.turns();
  for (const Section& s : coil.sections()) {
    a.length_mm += length_mm(s.winding, s.turns);
    a.wire_m += wire_m(s.winding, s.turns);
  }
  const Section& hot = coil.sections().front();
  a.length_over_diameter = length_over_diameter(hot.winding, hot.turns);
  const Apparent z = coil.apparent(f_mhz);
  a.l_apparent_uh = z.l_uh;
  a.r_apparent_ohm = z.r_ohm;
  a.srf_mhz = coil.self_resonance_mhz();
  a.l_low_frequency_uh = coil.low_frequency_uh();
  a.r_dc_ohm = coil.r_dc_ohm();
  const double w_srf = 2 * std::numbers::pi * a.srf_mhz * 1e6;
  a.c_self_pf = 1 / (w_srf * w_srf * a.l_low_frequency_uh * 1e-6) * 1e12;
  if (f_mhz < a.srf_mhz) {
    a.q = 2 * std::numbers::pi * f_mhz * a.l_apparent_uh / a.r_apparent_ohm;
  } else {
    a.flags.push_back(Flag::AboveSelfResonance);
  }
  // Just below its resonance a coil is wound and its figures hold, but they
  // move fast with the frequency, and a harmonic there meets no inductor.
  if (near_harmonic(a.srf_mhz, f_mhz)) a.flags.push_back(Flag::SelfResonanceNearHarmonic);
  return a;
}

Solved<ApparentCoil> wind_apparent(const Winding& w, double l_uh, double f_mhz) {
  const Solved<WoundCoil> coil = WoundCoil::wound({}, w, l_uh, f_mhz);
  if (!coil) return coil.fault();
  ApparentCoil c{w, l_uh, f_mhz, coil->turns(), quarter_turns(coil->turns()), {}, {}, *coil};
  c.figures = apparent_figures(*coil, f_mhz);
  const Solved<WoundCoil> quarter = WoundCoil::of({{w, c.turns_quarter}});
  if (!quarter) return quarter.fault();
  c.quarter = apparent_figures(*quarter, f_mhz);
  return c;
}

}  // namespace pilnet::coil
