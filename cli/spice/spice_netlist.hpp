// The designed network as a SPICE netlist that ngspice runs in batch mode.
#pragma once

#include <optional>
#include <string>

#include "analysis/ladder.hpp"
#include "cli/options/frequency_range.hpp"
#include "model/operating_point.hpp"

namespace pilnet::cli {

// What the netlist is made from.
struct SpiceDeck {
  OperatingPoint at;
  analysis::Network network;  // the design's C1, L1, C2, L2, R3 and QI
  double anode_v_peak;        // the drive that puts P watts into the load
  std::optional<FrequencySteps> steps;
};

// The deck of a design that has a network (analysis::has_network).
SpiceDeck spice_deck(const OperatingPoint& at, const std::optional<FrequencySteps>& steps);

// Nodes: the anode a, the junction j, the load node out. C1 from a to ground,
// L1 with its loss resistor from a to j, C2 from j to ground, L2 with its loss
// resistor from j to out, the load from out to ground, and the source VA at a
// with the AC amplitude anode_v_peak. Each loss resistor is X/QI at the
// frequency analysed, as the sweep has it. An AC analysis over steps, or at F
// alone, prints the magnitudes of v(a), v(j), v(out) and i(VA). Every value
// is a number formatted here, with 12 significant digits.
std::string spice_netlist(const SpiceDeck& deck);

}  // namespace pilnet::cli
