#include "cli/sweep_command.hpp"

#include <CLI/App.hpp>
#include <memory>

#include "analysis/design_point.hpp"
#include "cli/design_arguments.hpp"
#include "cli/design_report.hpp"
#include "cli/frequency_range.hpp"
#include "cli/sweep_output.hpp"

namespace pilnet::cli {
namespace {

struct SweepCommand {
  explicit SweepCommand(CLI::App& command) : inputs(command), range(command) {
    CLI::Option* csv_flag =
        command.add_flag("--csv", csv, "write CSV with a header row")->disable_flag_override();
    command.add_flag("--json", json, "write a JSON array of objects")
        ->disable_flag_override()
        ->excludes(csv_flag);
  }
  DesignArguments inputs;
  FrequencyRange range;
  bool csv = false, json = false;
};

}  // namespace

void add_sweep_command(CLI::App& app, Streams io) {
  CLI::App* command = app.add_subcommand(
      "sweep",
      "The network fixed at the design's values, as the tune-up screen holds it: input "
      "impedance and SWR against R1 at evenly spaced frequencies.");
  auto args = std::make_shared<SweepCommand>(*command);
  command->callback([args, io] {
    const SweepFormat format = args->csv    ? SweepFormat::Csv
                               : args->json ? SweepFormat::Json
                                            : SweepFormat::Table;
    // Usage errors first, before any note on the limits.
    const FrequencySteps steps =
        args->range.resolve(analysis::value_of(args->inputs.quiet_design().F));
    const DesignState s = args->inputs.design(io.err);
    if (!analysis::has_network(s)) {
      // Nothing on standard output, and a code a script can tell from success.
      io.err << "pilnet: no network to sweep: " << design_report(s).explanation << '\n';
      io.code = kExitNoNetwork;
      return;
    }
    write_sweep(io.out,
                analysis::sweep(analysis::tuneup_network_of(s), steps.from_mhz, steps.to_mhz,
                                steps.points, analysis::value_of(s.R1)),
                format);
  });
}

}  // namespace pilnet::cli
