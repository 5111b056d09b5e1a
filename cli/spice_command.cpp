#include <CLI/App.hpp>
#include <memory>

#include "analysis/design_point.hpp"
#include "cli/commands.hpp"
#include "cli/design_arguments.hpp"
#include "cli/frequency_range.hpp"
#include "cli/no_network.hpp"
#include "cli/spice_netlist.hpp"

namespace pilnet::cli {
namespace {

struct SpiceCommand {
  explicit SpiceCommand(CLI::App& command) : inputs(command), range(command) {}
  DesignArguments inputs;
  FrequencyRange range;
};

}  // namespace

void add_spice(CLI::App& command, Streams io) {
  auto args = std::make_shared<SpiceCommand>(command);
  command.callback([args, io] {
    const OperatingPoint at = args->inputs.operating_point();
    std::optional<FrequencySteps> steps;
    if (args->range.given()) steps = args->range.resolve(analysis::value_of(at.design.F));
    if (stopped_without_network(at.design, io, "to write")) return;
    args->inputs.write_limit_notes(io.err, at.limits);
    io.out << formats::spice_netlist(spice_deck(at, steps));
  });
}

}  // namespace pilnet::cli
