// The SPICE deck's numbers: the designed network as a circuit simulator takes
// it, in SI units, driven so that P watts reach the load.
#pragma once

#include "model/design_state.hpp"

namespace pilnet::analysis {

struct SpiceDeckNumbers {
  // The design's C1, L1, C2, L2 and load R3, in farads, henries and ohms.
  double c1_f = 0, l1_h = 0, c2_f = 0, l2_h = 0, load_ohm = 0;
  // Each coil's loss resistance X/QI = 2 pi f L / QI, as ohms per hertz of the
  // frequency analysed.
  double l1_loss_ohm_per_hz = 0, l2_loss_ohm_per_hz = 0;
  // The peak anode drive that puts P watts into the load at F
  // (analysis/stress.hpp).
  double anode_v_peak = 0;
  // The AC analysis's ends, in hertz.
  double from_hz = 0, to_hz = 0;
};

// The numbers of a design that has a network (has_network), with an AC
// analysis from from_mhz to to_mhz.
SpiceDeckNumbers spice_deck_numbers(const DesignState& s, double from_mhz, double to_mhz);

}  // namespace pilnet::analysis
