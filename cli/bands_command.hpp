// `pilnet bands P V R3 THETA BETA QI [--cout PF] [--only LIST] [--json | --csv]`:
// the band sheet.
#pragma once

#include "cli/streams.hpp"

namespace CLI {
class App;
}

namespace pilnet::cli {

void add_bands_command(CLI::App& app, Streams io);

}  // namespace pilnet::cli
