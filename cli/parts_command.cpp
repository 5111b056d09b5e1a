#include <CLI/App.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "cli/band_chart.hpp"
#include "cli/band_choice.hpp"
#include "cli/build_sheet_report.hpp"
#include "cli/circle_options.hpp"
#include "cli/coil_options.hpp"
#include "cli/commands.hpp"
#include "cli/design_arguments.hpp"
#include "cli/no_network.hpp"
#include "cli/number_argument.hpp"
#include "cli/option_checks.hpp"
#include "cli/plot_option.hpp"

namespace pilnet::cli {
namespace {

// A rating of ten times the worst figure is more than any builder allows; a
// limit of 200 dB is below anything a receiver can tell from none.
constexpr int kLeastMargin = 1, kGreatestMargin = 10;
constexpr int kGreatestLimitDbc = 200;

constexpr analysis::BuildOptions kDefaults{};

struct PartsCommand {
  explicit PartsCommand(CLI::App& command)
      : inputs(command, DesignArguments::Frequency::SetByCommand),
        bands(command),
        circle(command, kDefaults.swr, kDefaults.steps),
        coils(command,
              "for the largest L1 of the bands, tap it for each, and take each tap's own loss"),
        plot(command,
             "the tune and load capacitance each band needs, beside the variables and "
             "their padders") {
    command.add_option("--tune", tune, "range of the tune variable, MIN-MAX in pF, as 10-250")
        ->check(number_span());
    command.add_option("--load", load, "range of the load variable, MIN-MAX in pF, as 50-1500")
        ->check(number_span());
    add_number(command, "--headroom", headroom,
               "tune capacitance every load must have above the tune variable's MIN, pF, where "
               "THETA is raised (default " +
                   headroom + ")")
        ->check(number_at_least(0));
    add_number(command, "--max-q", max_q,
               "loaded Q R1/XC1 that THETA is raised to at most, above 0 (default " + max_q + ")")
        ->check(number_above(0));
    add_number(command, "--margin", margin,
               "rating to buy over the worst figure, " + std::to_string(kLeastMargin) + " to " +
                   std::to_string(kGreatestMargin) + " times (default " + margin + ")")
        ->check(number_from_to(kLeastMargin, kGreatestMargin));
    add_number(command, "--conduction", conduction,
               "full conduction angle of the anode current, degrees, above 0 and at most 360 "
               "(class B 180, A 360), for the harmonics at the load")
        ->check(number_above_to(0, 360));
    add_number(command, "--limit-dbc", limit_dbc,
               "spurious limit, dB below the carrier, 0 to " + std::to_string(kGreatestLimitDbc) +
                   " (default " + limit_dbc + ")")
        ->check(number_from_to(0, kGreatestLimitDbc));
    CLI::Option* json_flag = command.add_flag("--json", json, "write the sheet as one JSON object")
                                 ->disable_flag_override();
    command.add_flag("--csv", csv, "write one CSV row per band after a header row")
        ->disable_flag_override()
        ->excludes(json_flag);
  }

  analysis::BuildOptions options(const CoilChoices& wound) const {
    analysis::BuildOptions o;
    o.cout_pf = bands.cout_pf();
    if (!tune.empty()) o.tune_pf = number_span_value(tune);
    if (!load.empty()) o.load_pf = number_span_value(load);
    o.swr = circle.swr();
    o.steps = circle.steps();
    o.headroom_pf = static_cast<double>(number_value(headroom));
    o.max_q = static_cast<double>(number_value(max_q));
    o.margin = static_cast<double>(number_value(margin));
    if (!conduction.empty()) o.conduction_deg = static_cast<double>(number_value(conduction));
    o.limit_dbc = static_cast<double>(number_value(limit_dbc));
    if (wound.l1) o.l1_coil = wound.l1->winding;
    if (wound.l2) o.l2_coil = wound.l2->winding;
    return o;
  }

  DesignArguments inputs;
  BandChoice bands;
  CircleOptions circle;
  CoilOptions coils;
  PlotOption plot;
  std::string tune, load;
  std::string headroom = short_decimal(kDefaults.headroom_pf);
  std::string max_q = short_decimal(kDefaults.max_q);
  std::string margin = short_decimal(kDefaults.margin);
  std::string conduction;
  std::string limit_dbc = short_decimal(kDefaults.limit_dbc);
  bool json = false, csv = false;
};

// The usage error of a coil no turns can wind for the largest inductance of
// the bands.
void throw_if_unwound(const analysis::BuildSheet& sheet) {
  const auto check = [](analysis::DesignCoil which, const std::optional<analysis::TappedCoil>& c,
                        const std::optional<coil::Winding>& w) {
    if (c && !c->whole) throw unwindable_coil(which, c->whole.fault(), c->l_uh, *w);
  };
  check(analysis::DesignCoil::L1, sheet.coils.l1, sheet.options.l1_coil);
  check(analysis::DesignCoil::L2, sheet.coils.l2, sheet.options.l2_coil);
}

}  // namespace

void add_parts(CLI::App& command, Streams io) {
  auto args = std::make_shared<PartsCommand>(command);
  command.callback([args, io] {
    const CoilChoices wound = args->coils.choices();
    const PartsReport r{
        analysis::build_sheet(args->inputs.inputs(), args->bands.chosen(), args->options(wound)),
        wound};
    const analysis::BuildSheet& sheet = r.sheet;
    // A coil that cannot be wound is a usage error, before any note on the limits.
    throw_if_unwound(sheet);
    std::vector<BandDesignOf> designs;
    for (const analysis::BuildBand& b : sheet.bands) designs.push_back({b.band.name, &b.at.design});
    if (stopped_without_network(designs, io)) return;
    args->inputs.write_limit_notes(io.err, sheet.at.limits);
    if (args->plot.given() &&
        !args->plot.write(band_chart(band_chart_data(sheet, "Build sheet")), io))
      return;
    if (args->json) {
      io.out << build_sheet_json(r).dump(2) << '\n';
    } else if (args->csv) {
      write_build_sheet_csv(io.out, r);
    } else {
      write_build_sheet_text(io.out, r);
    }
  });
}

}  // namespace pilnet::cli
