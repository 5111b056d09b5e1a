// pilnet spice F P V R3 THETA BETA QI [--from MHZ] [--to MHZ] [--points N]

#include "analysis/design_point.hpp"
#include "cli/commands.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/frequency_range.hpp"
#include "cli/run/delivery.hpp"
#include "cli/spice/spice_netlist.hpp"

namespace pilnet::cli {
namespace {

struct SpiceArgs {
  explicit SpiceArgs(CommandLine& line) : inputs(line), range(line) {}
  DesignArguments inputs;
  FrequencyRange range;
};

int spice(const SpiceArgs& a, Streams io) {
  const OperatingPoint at = a.inputs.operating_point();
  std::optional<FrequencySteps> steps;
  if (a.range.given()) steps = a.range.resolve(analysis::value_of(at.design.F));
  require_network(at.design, "to write");
  return deliver({a.inputs.limit_notes(at.limits),
                  {},
                  [&](std::ostream& out) { out << formats::spice_netlist(spice_deck(at, steps)); }},
                 io);
}

}  // namespace

CommandRun bind_spice(CommandLine& line) {
  return bound<SpiceArgs, spice>(line);
}

}  // namespace pilnet::cli
