// The designed network as a SPICE netlist that ngspice runs in batch mode.
#pragma once

#include <optional>
#include <string>

#include "analysis/ladder.hpp"
#include "cli/frequency_range.hpp"
#include "model/design_state.hpp"

namespace pilnet::cli {

// Nodes: the anode a, the junction j, the load node out. C1 from a to ground,
// L1 with its loss resistor from a to j, C2 from j to ground, L2 with its loss
// resistor from j to out, the load from out to ground, and the source VA at a
// with the AC amplitude anode_v_peak. Loss resistances are fixed at their
// value at F. An AC analysis over steps, or at F alone, prints the magnitudes
// of v(a), v(j), v(out) and i(VA). Every value is a number formatted here,
// with 12 significant digits.
std::string spice_netlist(const DesignState& s, const analysis::Network& n, double anode_v_peak,
                          const std::optional<FrequencySteps>& steps);

}  // namespace pilnet::cli
