#include "analysis/spice_deck.hpp"

#include <numbers>

#include "analysis/design_point.hpp"
#include "analysis/stress.hpp"

namespace pilnet::analysis {
namespace {

double loss_ohm_per_hz(double l_uh, double qi) {
  return 2 * std::numbers::pi * l_uh * 1e-6 / qi;
}

}  // namespace

SpiceDeckNumbers spice_deck_numbers(const DesignState& s, double from_mhz, double to_mhz) {
  const Network n = network_of(s);
  return {
      .c1_f = n.c1_pf * 1e-12,
      .l1_h = n.l1_uh * 1e-6,
      .c2_f = n.c2_pf * 1e-12,
      .l2_h = n.l2_uh * 1e-6,
      .load_ohm = n.load.real(),
      .l1_loss_ohm_per_hz = loss_ohm_per_hz(n.l1_uh, n.qi),
      .l2_loss_ohm_per_hz = loss_ohm_per_hz(n.l2_uh, n.qi),
      .anode_v_peak = stresses(n, value_of(s.F), value_of(s.P)).anode_v_peak,
      .from_hz = from_mhz * 1e6,
      .to_hz = to_mhz * 1e6,
  };
}

}  // namespace pilnet::analysis
