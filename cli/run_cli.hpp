// The command line: pilnet with arguments.
#pragma once

#include <ostream>

#include "cli/streams.hpp"

namespace pilnet::cli {

// Exit codes besides 0.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOutput = 74;  // the output could not be written

// Parses the arguments and runs the command they name. Returns the exit code:
// 0 when done (also for --help and --version), kExitUsage for a usage error,
// which leaves out untouched and writes one line on err, kExitNoNetwork when
// sweep or spice is asked for a design whose components are undefined (out
// untouched, the reason on err), and kExitOutput when
// out fails (a full disk), said in one line on err.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace pilnet::cli
