#include "coil/coil_report.hpp"

#include <cmath>

#include "coil/inductance.hpp"
#include "coil/resistance.hpp"
#include "coil/self_capacitance.hpp"

namespace pilnet::coil {

Solved<CoilFigures> figures_of(const Winding& w, double turns, double f_mhz) {
  if (const auto fault = winding_fault(w)) return *fault;
  if (!finite_positive(f_mhz)) return Fault::NotPositive;
  if (!(turns >= kMinTurns && turns <= kMaxTurns)) return Fault::TurnsOutOfRange;
  CoilFigures c;
  c.turns = turns;
  c.l_uh = inductance_uh(w, turns);
  c.length_mm = length_mm(w, turns);
  c.wire_m = wire_m(w, turns);
  c.length_over_diameter = length_over_diameter(w, turns);
  const AcResistance r = ac_resistance(w, turns, f_mhz);
  c.r_ac_ohm = r.ohm;
  c.proximity = r.proximity.factor;
  c.q = q_of(c.l_uh, c.r_ac_ohm, f_mhz);
  c.c_self_pf = self_capacitance_pf(w, turns);
  c.srf_mhz = srf_mhz(c.l_uh, c.c_self_pf);
  if (r.proximity.outside_table) c.flags.push_back(Flag::ProximityOutsideTable);
  if (wire_thin_for_skin_depth(w, f_mhz)) {
    c.flags.push_back(Flag::WireThinForSkinDepth);
  }
  if (f_mhz >= c.srf_mhz) c.flags.push_back(Flag::AboveSelfResonance);
  return c;
}

Solved<CoilReport> wind(const Winding& w, double l_uh, double f_mhz) {
  const Solved<Turns> t = turns_for(w, l_uh);
  if (!t) return t.fault();
  const Solved<CoilFigures> c = figures_of(w, t->turns, f_mhz);
  if (!c) return c.fault();
  return CoilReport{w, l_uh, f_mhz, *t, *c};
}

Solved<double> loss_w(const CoilFigures& c, double i_rms_a) {
  if (!std::isfinite(i_rms_a) || i_rms_a < 0) return Fault::NotPositive;
  return i_rms_a * i_rms_a * c.r_ac_ohm;
}

}  // namespace pilnet::coil
