// pilnet bands P V R3 THETA BETA QI [--cout PF] [--only BANDS] [--json | --csv]
//   [--plot FILE [--plot-size WxH]]
#include <vector>

#include "analysis/build_sheet.hpp"
#include "cli/bands/bands_output.hpp"
#include "cli/commands.hpp"
#include "cli/options/band_choice.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/output_format.hpp"
#include "cli/options/plot_option.hpp"
#include "cli/run/delivery.hpp"
#include "cli/sheet/band_chart.hpp"

namespace pilnet::cli {
namespace {

struct BandsArgs {
  explicit BandsArgs(CommandLine& line)
      : inputs(line, DesignArguments::Frequency::SetByCommand),
        bands(line),
        plot(line, "the tune and load capacitance each band needs"),
        format(line, "write the sheet as one JSON object",
               "write one CSV row per band edge after a header row") {}

  DesignArguments inputs;
  BandChoice bands;
  PlotOption plot;
  OutputFormat format;
};

int bands(const BandsArgs& a, Streams io) {
  const analysis::BuildSheet sheet = analysis::build_sheet(
      a.inputs.inputs(), a.bands.chosen(), analysis::band_sheet_options(a.bands.cout_pf()));
  std::vector<BandDesignOf> designs;
  for (const analysis::BuildBand& b : sheet.bands) designs.push_back({b.band.name, &b.at.design});
  require_network(designs);
  return deliver(
      {a.inputs.limit_notes(sheet.at.limits),
       a.plot.files([&] { return band_chart(band_chart_data(sheet, "Band sheet")); }),
       a.format.report([&] { return bands_document(sheet); }, [&] { return bands_rows(sheet); },
                       [&](std::ostream& out) { write_bands_text(out, sheet); })},
      io);
}

}  // namespace

CommandRun bind_bands(CommandLine& line) {
  return bound<BandsArgs, bands>(line);
}

}  // namespace pilnet::cli
