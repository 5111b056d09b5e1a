// pilnet design F P V R3 THETA BETA QI [--l1-coil W] [--l2-coil W] [--json]

#include "analysis/design_windings.hpp"
#include "cli/commands.hpp"
#include "cli/design/design_report.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/output_format.hpp"
#include "cli/run/delivery.hpp"

namespace pilnet::cli {
namespace {

struct DesignArgs {
  explicit DesignArgs(CommandLine& line)
      : inputs(line),
        coils(line, "and solve again with its Q"),
        format(line, "write the report as one JSON object") {}

  DesignArguments inputs;
  CoilOptions coils;
  OutputFormat format;
};

// The design has no network rule of its own: it reports the panel either way.
int design(const DesignArgs& a, Streams io) {
  DesignReport r{a.inputs.operating_point(), std::nullopt, a.coils.choices(), std::nullopt};
  r.network = analysis::analyse_network(r.at.design);
  if (r.coils.l1 || r.coils.l2) r.windings = wound_or_usage_error(r.at.design, r.coils);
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
