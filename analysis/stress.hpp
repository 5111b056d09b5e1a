// What each part of the network must stand when a given power reaches the load.
#pragma once

#include "analysis/ladder.hpp"

namespace pilnet::analysis {

// One part at full power: the peak voltage across it (for a coil, across the
// coil with its loss resistance), the rms current through it, its reactive
// power |Q| in kvar, and for a coil the power its loss resistance dissipates.
struct PartStress {
  double v_peak = 0, i_rms = 0, kvar = 0, loss_w = 0;
};

struct Stresses {
  double anode_v_peak = 0;   // anode drive that puts the power into the load
  double input_power_w = 0;  // real power the anode delivers into the network
  PartStress c1, l1, c2, l2;
  double load_v_peak = 0, load_i_rms = 0;
};

// The network at f_mhz, driven at the anode so that p_load_w watts of real
// power reach the load. Not finite when no power can reach the load.
Stresses stresses(const Network& n, double f_mhz, double p_load_w);

}  // namespace pilnet::analysis
