// pilnet range F P V R3 THETA BETA QI [--swr S] [--steps N] [--json]
//   [--plot FILE [--plot-size WxH]]

#include "analysis/tuning_range.hpp"
#include "cli/commands.hpp"
#include "cli/options/circle_options.hpp"
#include "cli/options/design_arguments.hpp"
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
        plot(line, "the loads on a Smith chart and C1 and C2 against phase"),
        format(line, "write the range as one JSON object") {}
  DesignArguments inputs;
  CircleOptions circle;
  PlotOption plot;
  OutputFormat format;
};

int range(const RangeArgs& a, Streams io) {
  const OperatingPoint at = a.inputs.operating_point();
  require_network(at.design, "to retune");
  const analysis::TuningRange r = analysis::tuning_range(at, a.circle.swr(), a.circle.steps());
  return deliver({a.inputs.limit_notes(at.limits), a.plot.files([&] { return range_chart(r); }),
                  a.format.report([&] { return range_node(r, a.circle.steps()); }, {},
                                  [&](std::ostream& out) { write_range_text(out, r); })},
                 io);
}

}  // namespace

CommandRun bind_range(CommandLine& line) {
  return bound<RangeArgs, range>(line);
}

}  // namespace pilnet::cli
