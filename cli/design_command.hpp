// `pilnet design F P V R3 THETA BETA QI [--json]`: the design report.
#pragma once

#include "cli/streams.hpp"

namespace CLI {
class App;
}

namespace pilnet::cli {

void add_design_command(CLI::App& app, Streams io);

}  // namespace pilnet::cli
