// A Pi-L network as a SPICE netlist that ngspice runs in batch mode.
#pragma once

#include <string>

namespace pilnet::formats {

// What the netlist is made of, in the units SPICE takes.
struct SpiceDeck {
  // The design inputs, for the title line.
  double f_mhz = 0, p_w = 0, v_peak = 0, r3_ohm = 0, theta_deg = 0, beta_deg = 0, qi = 0;
  // The parts, in farads, henries and ohms.
  double c1_f = 0, l1_h = 0, c2_f = 0, l2_h = 0, load_ohm = 0;
  // Each coil's loss resistance per hertz of the analysis.
  double l1_loss_ohm_per_hz = 0, l2_loss_ohm_per_hz = 0;
  double anode_v_peak = 0;  // the source's AC amplitude
  // The AC analysis: points evenly spaced from from_hz to to_hz.
  int points = 1;
  double from_hz = 0, to_hz = 0;
};

// Nodes: the anode a, the junction j, the load node out. C1 from a to ground,
// L1 with its loss resistor from a to j, C2 from j to ground, L2 with its loss
// resistor from j to out, the load from out to ground, and the source VA at a
// with the AC amplitude anode_v_peak. Each loss resistor is its ohms per hertz
// times the frequency analysed. The AC analysis prints the magnitudes of v(a),
// v(j), v(out) and i(VA). Every value is written with 12 significant digits.
std::string spice_netlist(const SpiceDeck& deck);

}  // namespace pilnet::formats
