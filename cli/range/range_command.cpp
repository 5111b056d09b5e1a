// pilnet range F P V R3 THETA BETA QI [--swr S] [--steps N | --load-file FILE]
//   [--json] [--plot FILE [--plot-size WxH]]

#include "analysis/design_point.hpp"
#include "analysis/tuning_range.hpp"
#include "cli/commands.hpp"
#include "cli/options/circle_options.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/load_file.hpp"
#include "cli/options/output_format.hpp"
#include "cli/options/plot_option.hpp"
#include "cli/range/range_chart.hpp"
#include "cli/range/range_output.hpp"
#include "cli/run/delivery.hpp"

namespace pilnet::cli {
namespace {

struct RangeArgs {
  explicit RangeArgs(CommandLine& line)
      : inputs(line),
        circle(line, 2, 72),
        load(line,
             "the one load it holds at F in place of the circle: the C1 and C2 that match it "
             "and the stresses with it",
             {"swr", "steps"}),
        plot(line, "the loads on a Smith chart and C1 and C2 against phase"),
        format(line, "write the range as one JSON object") {}
  DesignArguments inputs;
  CircleOptions circle;
  LoadFile load;
  PlotOption plot;
  OutputFormat format;
};

// The circle's loads retuned, or the one load measured at F.
analysis::TuningRange retuned(const RangeArgs& a, const OperatingPoint& at,
                              const std::optional<analysis::MeasuredLoad>& load) {
  if (!load) return analysis::tuning_range(at, a.circle.swr(), a.circle.steps());
  const auto z = load->at(analysis::value_of(at.design.F));
  if (const auto* outside = std::get_if<analysis::OutsideSpan>(&z)) {
    throw outside_load(a.load.path(), *outside, "F");
  }
  return analysis::tuning_range(at, std::get<analysis::Complex>(z));
}

int range(const RangeArgs& a, Streams io) {
  const std::optional<analysis::MeasuredLoad> load = a.load.load();
  const OperatingPoint at = a.inputs.operating_point();
  require_network(at.design, "to retune");
  const analysis::TuningRange r = retuned(a, at, load);
  const RangeAsked asked{a.circle.steps(), a.load.path()};
  return deliver(
      {a.inputs.limit_notes(at.limits), a.plot.files([&] { return range_chart(r, asked); }),
       a.format.report([&] { return range_node(r, asked); }, {},
                       [&](std::ostream& out) { write_range_text(out, r, asked); })},
      io);
}

}  // namespace

CommandRun bind_range(CommandLine& line) {
  return bound<RangeArgs, range>(line);
}

}  // namespace pilnet::cli
