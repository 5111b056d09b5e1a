// The designed network as the SPICE deck that spice writes: the design's
// inputs and the analysis's numbers, for the netlist writer of formats/.
#pragma once

#include <optional>

#include "cli/options/frequency_range.hpp"
#include "formats/spice_netlist.hpp"
#include "model/operating_point.hpp"

namespace pilnet::cli {

// The deck of a design that has a network (analysis::has_network), with an
// AC analysis over steps, or at F alone.
formats::SpiceDeck spice_deck(const OperatingPoint& at, const std::optional<FrequencySteps>& steps);

}  // namespace pilnet::cli
