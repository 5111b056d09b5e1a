// The command line: pilnet with arguments.
#pragma once

#include <ostream>

#include "cli/exit_codes.hpp"
#include "plot/drawing.hpp"

namespace pilnet::cli {

// Parses the arguments and runs the command they name. Returns the exit code:
// kExitDone when done (also for --help and --version), kExitUsage for a usage
// error, which leaves out untouched and writes one line on err, kExitNoNetwork
// when a command other than design is asked for a design without a network
// (out untouched, the reason on err), and kExitOutput when out fails (a full
// disk), said in one line on err. A picture is drawn with what drawing gives,
// asked for only when a command draws one; where it gives none, the command
// ends with kExitNoDrawing and its reason in one line on err.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            plot::DrawingSource& drawing);

}  // namespace pilnet::cli
