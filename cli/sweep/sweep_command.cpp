// pilnet sweep F P V R3 THETA BETA QI [--from MHZ] [--to MHZ] [--points N]
//   [--csv | --json] [--plot FILE [--plot-size WxH]] [--touchstone FILE]

#include "analysis/design_point.hpp"
#include "cli/commands.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/frequency_range.hpp"
#include "cli/options/plot_option.hpp"
#include "cli/run/delivery.hpp"
#include "cli/sweep/sweep_chart.hpp"
#include "cli/sweep/sweep_output.hpp"
#include "cli/sweep/touchstone_file.hpp"

namespace pilnet::cli {
namespace {

struct SweepArgs {
  explicit SweepArgs(CommandLine& line)
      : inputs(line), range(line), plot(line, "SWR and impedance against frequency") {
    line.flag("csv", "write CSV with a header row", csv);
    line.flag("json", "write one JSON object, the rows under points", json).excludes("csv");
    line.option("touchstone", "FILE",
                "also write S11 seen from the output, the anode terminated in R1, into "
                "FILE.s1p (Touchstone 1.1)",
                [this](const std::string& text) { touchstone = text; })
        .check(touchstone_name_problem);
  }

  DesignArguments inputs;
  FrequencyRange range;
  PlotOption plot;
  bool csv = false, json = false;
  std::string touchstone;
};

int sweep(const SweepArgs& a, Streams io) {
  const OperatingPoint at = a.inputs.operating_point();
  const FrequencySteps steps = a.range.resolve(analysis::value_of(at.design.F));
  require_network(at.design, "to sweep");
  const analysis::DesignSweep sweep =
      analysis::sweep_design(at, steps.from_mhz, steps.to_mhz, steps.points);
  std::vector<OutputFile> files = a.plot.files([&] { return sweep_chart(sweep); });
  if (!a.touchstone.empty()) {
    files.push_back({a.touchstone, [&sweep](plot::DrawingSource&) {
                       return FileBytes{
                           formats::touchstone_text(touchstone_file(analysis::output_sweep(sweep)))};
                     }});
  }
  const SweepFormat format = a.csv    ? SweepFormat::Csv
                             : a.json ? SweepFormat::Json
                                      : SweepFormat::Table;
  return deliver({a.inputs.limit_notes(at.limits), std::move(files),
                  [&](std::ostream& out) { write_sweep(out, sweep, format); }},
                 io);
}

}  // namespace

CommandRun bind_sweep(CommandLine& line) {
  return bound<SweepArgs, sweep>(line);
}

}  // namespace pilnet::cli
