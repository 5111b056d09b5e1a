#include <CLI/App.hpp>
#include <memory>

#include "analysis/design_point.hpp"
#include "cli/commands.hpp"
#include "cli/design_arguments.hpp"
#include "cli/frequency_range.hpp"
#include "cli/no_network.hpp"
#include "cli/output_file.hpp"
#include "cli/plot_option.hpp"
#include "cli/sweep_chart.hpp"
#include "cli/sweep_output.hpp"
#include "cli/touchstone_file.hpp"

namespace pilnet::cli {
namespace {

struct SweepCommand {
  explicit SweepCommand(CLI::App& command)
      : inputs(command), range(command), plot(command, "SWR and impedance against frequency") {
    CLI::Option* csv_flag =
        command.add_flag("--csv", csv, "write CSV with a header row")->disable_flag_override();
    command.add_flag("--json", json, "write a JSON array of objects")
        ->disable_flag_override()
        ->excludes(csv_flag);
    command
        .add_option("--touchstone", touchstone,
                    "also write S11 seen from the output, the anode terminated in R1, into "
                    "FILE.s1p (Touchstone 1.1)")
        ->type_name("FILE")
        ->check(CLI::Validator(touchstone_name_problem, ""));
  }
  DesignArguments inputs;
  FrequencyRange range;
  PlotOption plot;
  bool csv = false, json = false;
  std::string touchstone;
};

}  // namespace

void add_sweep(CLI::App& command, Streams io) {
  auto args = std::make_shared<SweepCommand>(command);
  command.callback([args, io] {
    const SweepFormat format = args->csv    ? SweepFormat::Csv
                               : args->json ? SweepFormat::Json
                                            : SweepFormat::Table;
    const OperatingPoint at = args->inputs.operating_point();
    // Usage errors first, before any note on the limits.
    const FrequencySteps steps = args->range.resolve(analysis::value_of(at.design.F));
    if (stopped_without_network(at.design, io, "to sweep")) return;
    args->inputs.write_limit_notes(io.err, at.limits);
    const analysis::DesignSweep sweep =
        analysis::sweep_design(at, steps.from_mhz, steps.to_mhz, steps.points);
    if (args->plot.given() && !args->plot.write(sweep_chart(sweep), io)) return;
    if (!args->touchstone.empty() &&
        !file_written(args->touchstone,
                      formats::touchstone_text(touchstone_file(analysis::output_sweep(sweep))),
                      io)) {
      return;
    }
    write_sweep(io.out, sweep, format);
  });
}

}  // namespace pilnet::cli
