#include <CLI/App.hpp>
#include <memory>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "cli/band_chart.hpp"
#include "cli/band_choice.hpp"
#include "cli/bands_report.hpp"
#include "cli/commands.hpp"
#include "cli/design_arguments.hpp"
#include "cli/no_network.hpp"
#include "cli/plot_option.hpp"

namespace pilnet::cli {
namespace {

struct BandsCommand {
  explicit BandsCommand(CLI::App& command)
      : inputs(command, DesignArguments::Frequency::SetByCommand),
        bands(command),
        plot(command, "the tune and load capacitance each band needs") {
    CLI::Option* json_flag = command.add_flag("--json", json, "write the sheet as one JSON object")
                                 ->disable_flag_override();
    command.add_flag("--csv", csv, "write one CSV row per band edge after a header row")
        ->disable_flag_override()
        ->excludes(json_flag);
  }

  DesignArguments inputs;
  BandChoice bands;
  PlotOption plot;
  bool json = false, csv = false;
};

}  // namespace

void add_bands(CLI::App& command, Streams io) {
  auto args = std::make_shared<BandsCommand>(command);
  command.callback([args, io] {
    const analysis::BuildSheet sheet =
        analysis::build_sheet(args->inputs.inputs(), args->bands.chosen(),
                              analysis::band_sheet_options(args->bands.cout_pf()));
    std::vector<BandDesignOf> designs;
    for (const analysis::BuildBand& b : sheet.bands) designs.push_back({b.band.name, &b.at.design});
    if (stopped_without_network(designs, io)) return;
    args->inputs.write_limit_notes(io.err, sheet.at.limits);
    if (args->plot.given() &&
        !args->plot.write(band_chart(band_chart_data(sheet, "Band sheet")), io)) {
      return;
    }
    if (args->json) {
      io.out << bands_json(sheet).dump(2) << '\n';
    } else if (args->csv) {
      write_bands_csv(io.out, sheet);
    } else {
      write_bands_text(io.out, sheet);
    }
  });
}

}  // namespace pilnet::cli
