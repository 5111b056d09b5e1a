#include "cli/spice/spice_netlist.hpp"

#include "analysis/design_point.hpp"
#include "analysis/spice_deck.hpp"

namespace pilnet::cli {

formats::SpiceDeck spice_deck(const OperatingPoint& at,
                              const std::optional<FrequencySteps>& steps) {
  using analysis::value_of;
  const DesignState& s = at.design;
  const double f_mhz = value_of(s.F);
  const FrequencySteps ac = steps.value_or(FrequencySteps{f_mhz, f_mhz, 1});
  const analysis::SpiceDeckNumbers n = analysis::spice_deck_numbers(s, ac.from_mhz, ac.to_mhz);
  return {
      .f_mhz = f_mhz,
      .p_w = value_of(s.P),
      .v_peak = value_of(s.V),
      .r3_ohm = value_of(s.R3),
      .theta_deg = value_of(s.THETA),
      .beta_deg = value_of(s.BETA),
      .qi = value_of(s.QI),
      .c1_f = n.c1_f,
      .l1_h = n.l1_h,
      .c2_f = n.c2_f,
      .l2_h = n.l2_h,
      .load_ohm = n.load_ohm,
      .l1_loss_ohm_per_hz = n.l1_loss_ohm_per_hz,
      .l2_loss_ohm_per_hz = n.l2_loss_ohm_per_hz,
      .anode_v_peak = n.anode_v_peak,
      .points = ac.points,
      .from_hz = n.from_hz,
      .to_hz = n.to_hz,
  };
}

}  // namespace pilnet::cli
