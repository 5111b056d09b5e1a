// pilnet sweep F P V R3 THETA BETA QI [--from MHZ] [--to MHZ] [--points N]
//   [--load-file FILE] [--csv | --json] [--plot FILE [--plot-size WxH]] [--touchstone FILE]

#include "analysis/design_point.hpp"
#include "cli/commands.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/frequency_range.hpp"
#include "cli/options/load_file.hpp"
#include "cli/options/plot_option.hpp"
#include "cli/run/delivery.hpp"
#include "cli/sweep/sweep_chart.hpp"
#include "cli/sweep/sweep_output.hpp"
#include "cli/sweep/touchstone_file.hpp"

namespace pilnet::cli {
namespace {

struct SweepArgs {
  explicit SweepArgs(CommandLine& line)
      : inputs(line),
        range(line),
        load(line,
             "the impedance and SWR with its load at each frequency swept, all of which "
             "it must cover"),
        plot(line, "SWR and impedance against frequency") {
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
  LoadFile load;
  PlotOption plot;
  bool csv = false, json = false;
  std::string touchstone;
};

// The sweep into R3, or into the measured load at each frequency.
analysis::DesignSweep swept(const SweepArgs& a, const OperatingPoint& at,
                            const FrequencySteps& steps,
                            const std::optional<analysis::MeasuredLoad>& load) {
  if (!load) return analysis::sweep_design(at, steps.from_mhz, steps.to_mhz, steps.points);
  auto s = analysis::sweep_design(at, steps.from_mhz, steps.to_mhz, steps.points, *load);
  if (const auto* outside = std::get_if<analysis::OutsideSpan>(&s)) {
    throw outside_load(a.load.path(), *outside, "the swept");
  }
  return std::get<analysis::DesignSweep>(std::move(s));
}

int sweep(const SweepArgs& a, Streams io) {
  const std::optional<analysis::MeasuredLoad> load = a.load.load();
  const OperatingPoint at = a.inputs.operating_point();
  const FrequencySteps steps = a.range.resolve(analysis::value_of(at.design.F));
  require_network(at.design, "to sweep");
  const analysis::DesignSweep sweep = swept(a, at, steps, load);
  std::vector<OutputFile> files = a.plot.files([&] { return sweep_chart(sweep); });
  if (!a.touchstone.empty()) {
    files.push_back({a.touchstone, [&sweep](plot::DrawingSource&) {
                       return FileBytes{formats::touchstone_text(
                           touchstone_file(analysis::output_sweep(sweep)))};
                     }});
  }
  const SweepFormat format = a.csv    ? SweepFormat::Csv
                             : a.json ? SweepFormat::Json
                                      : SweepFormat::Table;
  return deliver({a.inputs.limit_notes(at.limits), std::move(files),
                  [&](std::ostream& out) { write_sweep(out, sweep, format, a.load.path()); }},
                 io);
}

}  // namespace

CommandRun bind_sweep(CommandLine& line) {
  return bound<SweepArgs, sweep>(line);
}

}  // namespace pilnet::cli
