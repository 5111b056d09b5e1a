// `pilnet spice F P V R3 THETA BETA QI [--from] [--to] [--points]`: the
// designed network as a netlist for a circuit simulator.
#pragma once

#include "cli/streams.hpp"

namespace CLI {
class App;
}

namespace pilnet::cli {

void add_spice_command(CLI::App& app, Streams io);

}  // namespace pilnet::cli
