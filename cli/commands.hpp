// The commands of the command line, as one table: adding a command is one row
// and its bind function.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "cli/parse/command_line.hpp"
#include "cli/run/streams.hpp"

namespace pilnet::cli {

// What runs a command once its words are read; it returns the exit code.
using CommandRun = std::function<int(Streams)>;

// Each bind function adds the command's arguments and options to its table,
// bound to a small struct of the command's own, and returns what runs the
// command on that struct: a plain function of it, so that a command can be
// run without argv.
CommandRun bind_design(CommandLine& line);
CommandRun bind_sweep(CommandLine& line);
CommandRun bind_spice(CommandLine& line);
CommandRun bind_range(CommandLine& line);
CommandRun bind_bands(CommandLine& line);
CommandRun bind_parts(CommandLine& line);
CommandRun bind_coil(CommandLine& line);
CommandRun bind_fit(CommandLine& line);

// A command's bind function: its arguments bound to a fresh Args, run by run.
template <class Args, int (*run)(const Args&, Streams)>
CommandRun bound(CommandLine& line) {
  auto args = std::make_shared<Args>(line);
  return [args](Streams io) { return run(*args, io); };
}

struct Command {
  std::string_view name;
  std::string_view description;  // the help's paragraph on the command
  CommandRun (*bind)(CommandLine& line);
};

inline constexpr std::array<Command, 8> kCommands{{
    {"design",
     "The design as the results panel shows it, and the network built with its values solved "
     "exactly: part stresses at full power, input impedance, Q, harmonics, 2:1 bandwidth.",
     bind_design},
    {"sweep",
     "The network fixed at the design's values, as the tune-up screen holds it: input "
     "impedance and SWR against R1 at evenly spaced frequencies.",
     bind_sweep},
    {"spice",
     "The designed network as a SPICE netlist, driven for P watts in the load, with an AC "
     "analysis at F or over --from, --to, --points.",
     bind_spice},
    {"range",
     "With the design's coils fixed, the C1 and C2 that match each load of an SWR circle "
     "around R3 to R1: their spans, the unmatched loads, the worst part stresses.",
     bind_range},
    {"bands",
     "For each amateur band the coils of the design at its centre, and the C1 and C2 that "
     "match R3 at its edges and centre; the tune capacitor beside cout, and the spans.",
     bind_bands},
    {"parts",
     "The build sheet: each band designed at its centre, with THETA raised where the tune "
     "capacitor runs out, retuned for R3 and an SWR circle at its edges; the spans, padders, "
     "worst stresses and harmonics, and the capacitors and coils to buy.",
     bind_parts},
    {"coil",
     "A single-layer air coil wound for an inductance: its turns, length and wire, its "
     "resistance and Q at a frequency, its self-capacitance and self-resonance.",
     bind_coil},
    {"fit",
     "The built tank fitted to an analyser's sweep of S11 at its output, the anode terminated "
     "in R1: C1, L1, C2, L2 and the coils' Q beside the design's, the fitted network's match "
     "and 2:1 band at F, and the C1 and C2, or the coil taps, that bring it back.",
     bind_fit},
}};

}  // namespace pilnet::cli
