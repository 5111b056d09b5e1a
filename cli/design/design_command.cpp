// pilnet design F P V R3 THETA BETA QI [--l1-coil W] [--l2-coil W] [--load-file FILE]
//   [--json]

#include "analysis/design_point.hpp"
#include "analysis/design_windings.hpp"
#include "cli/commands.hpp"
#include "cli/design/design_report.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/load_file.hpp"
#include "cli/options/output_format.hpp"
#include "cli/run/delivery.hpp"

namespace pilnet::cli {
namespace {

struct DesignArgs {
  explicit DesignArgs(CommandLine& line)
      : inputs(line),
        coils(line, "and solve again with its Q"),
        load(line,
             "the network solved into its load at F, each harmonic into its load there (one "
             "the file does not cover is left out) and the 2:1 band within its span"),
        format(line, "write the report as one JSON object") {}

  DesignArguments inputs;
  CoilOptions coils;
  LoadFile load;
  OutputFormat format;
};

// The design has no network rule of its own: it reports the panel either way.
int design(const DesignArgs& a, Streams io) {
  const std::optional<analysis::MeasuredLoad> load = a.load.load();
  DesignReport r{a.inputs.operating_point(), std::nullopt, a.coils.choices(), std::nullopt, {}};
  const DesignState& s = r.at.design;
  if (load) {
    const auto z = load->at(analysis::value_of(s.F));
    if (const auto* outside = std::get_if<analysis::OutsideSpan>(&z)) {
      throw outside_load(a.load.path(), *outside, "F");
    }
    r.measured = MeasuredAtF{a.load.path(), std::get<analysis::Complex>(z), load->span_mhz()};
    r.network = analysis::analyse_network(s, analysis::network_of(s), *load);
  } else {
    r.network = analysis::analyse_network(s);
  }
  if (r.coils.l1 || r.coils.l2) {
    r.windings = wound_or_usage_error(s, r.coils, load ? &*load : nullptr);
  }
  return deliver({a.inputs.limit_notes(r.at.limits),
                  {},
                  a.format.report([&] { return design_node(r); }, {},
                                  [&](std::ostream& out) { write_design_text(out, r); })},
                 io);
}

}  // namespace

CommandRun bind_design(CommandLine& line) {
  return bound<DesignArgs, design>(line);
}

}  // namespace pilnet::cli
