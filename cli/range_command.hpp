// `pilnet range F P V R3 THETA BETA QI [--swr S] [--steps N] [--json]`: the
// C1 and C2 that keep the design's coils matched over an SWR circle.
#pragma once

#include "cli/streams.hpp"

namespace CLI {
class App;
}

namespace pilnet::cli {

void add_range_command(CLI::App& app, Streams io);

}  // namespace pilnet::cli
