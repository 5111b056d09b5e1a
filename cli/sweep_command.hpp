// `pilnet sweep F P V R3 THETA BETA QI [--from] [--to] [--points] [--csv | --json]`:
// the fixed network's input impedance and SWR over a band.
#pragma once

#include "cli/streams.hpp"

namespace CLI {
class App;
}

namespace pilnet::cli {

void add_sweep_command(CLI::App& app, Streams io);

}  // namespace pilnet::cli
