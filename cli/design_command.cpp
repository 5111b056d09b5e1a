#include "cli/design_command.hpp"

#include <CLI/App.hpp>
#include <memory>

#include "cli/design_arguments.hpp"
#include "cli/design_json.hpp"
#include "cli/design_text.hpp"

namespace pilnet::cli {
namespace {

struct DesignCommand {
  explicit DesignCommand(CLI::App& command) : inputs(command) {
    command.add_flag("--json", json, "write the report as one JSON object")
        ->disable_flag_override();
  }
  DesignArguments inputs;
  bool json = false;
};

}  // namespace

void add_design_command(CLI::App& app, Streams io) {
  CLI::App* command = app.add_subcommand(
      "design",
      "The design as the results panel shows it, and the network built with its values solved "
      "exactly: part stresses at full power, input impedance, Q, harmonics, 2:1 bandwidth.");
  auto args = std::make_shared<DesignCommand>(*command);
  command->callback([args, io] {
    const DesignReport report = design_report(args->inputs.design(io.err));
    if (args->json) {
      io.out << design_json(report).dump(2) << '\n';
    } else {
      write_design_text(io.out, report);
    }
  });
}

}  // namespace pilnet::cli
