// pilnet parts P V R3 THETA BETA QI [--cout PF] [--tune MIN-MAX] [--load MIN-MAX]
//   [--swr S] [--steps N] [--margin M] [--conduction DEG] [--limit-dbc DB]
//   [--only BANDS] [--l1-coil W] [--l2-coil W] [--json | --csv] [--plot FILE]
#include <optional>
#include <string>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "cli/commands.hpp"
#include "cli/options/band_choice.hpp"
#include "cli/options/circle_options.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/output_format.hpp"
#include "cli/options/plot_option.hpp"
#include "cli/parse/echoed_word.hpp"
#include "cli/parse/number_argument.hpp"
#include "cli/parse/option_checks.hpp"
#include "cli/parts/parts_report.hpp"
#include "cli/run/delivery.hpp"
#include "cli/sheet/band_chart.hpp"

namespace pilnet::cli {
namespace {

// A rating of ten times the worst figure is more than any builder allows; a
// limit of 200 dB is below anything a receiver can tell from none.
constexpr int kLeastMargin = 1, kGreatestMargin = 10;
constexpr int kGreatestLimitDbc = 200;

constexpr analysis::BuildOptions kDefaults{};

struct PartsArgs {
  explicit PartsArgs(CommandLine& line)
      : inputs(line, DesignArguments::Frequency::SetByCommand),
        bands(line),
        circle(line, kDefaults.swr, kDefaults.steps),
        coils(line,
              "for the largest L1 of the bands, tap it for each, and take each tap's own loss"),
        plot(line,
             "the tune and load capacitance each band needs, beside the variables and "
             "their padders"),
        format(line, "write the sheet as one JSON object",
               "write one CSV row per band after a header row, or with --table buy one per part "
               "to buy") {
    line.option("tune", "MIN-MAX", "range of the tune variable, MIN-MAX in pF, as 10-250",
                span_into(tune))
        .check(number_span());
    line.option("load", "MIN-MAX", "range of the load variable, MIN-MAX in pF, as 50-1500",
                span_into(load))
        .check(number_span());
    number_option(line, "headroom",
                  "tune capacitance every load must have above the tune variable's MIN, pF, "
                  "where THETA is raised (default " +
                      short_decimal(kDefaults.headroom_pf) + ")",
                  number_into(headroom))
        .check(number_at_least(0));
    number_option(line, "max-q",
                  "loaded Q R1/XC1 that THETA is raised to at most, above 0 (default " +
                      short_decimal(kDefaults.max_q) + ")",
                  number_into(max_q))
        .check(number_above(0));
    number_option(line, "margin",
                  "rating to buy over the worst figure, " + std::to_string(kLeastMargin) + " to " +
                      std::to_string(kGreatestMargin) + " times (default " +
                      short_decimal(kDefaults.margin) + ")",
                  number_into(margin))
        .check(number_from_to(kLeastMargin, kGreatestMargin));
    number_option(line, "conduction",
                  "full conduction angle of the anode current, degrees, above 0 and at most 360 "
                  "(class B 180, A 360), for the harmonics at the load",
                  number_into(conduction))
        .check(number_above_to(0, 360));
    number_option(line, "limit-dbc",
                  "spurious limit, dB below the carrier, 0 to " +
                      std::to_string(kGreatestLimitDbc) + " (default " +
                      short_decimal(kDefaults.limit_dbc) + ")",
                  number_into(limit_dbc))
        .check(number_from_to(0, kGreatestLimitDbc));
    line.option("table", "bands|buy", "the CSV's rows: the bands (the default) or the parts to buy",
                [this](const std::string& text) { buy_table = text == "buy"; })
        .check([](const std::string& text) -> std::string {
          if (text == "bands" || text == "buy") return {};
          return echoed(text) + " is neither bands nor buy";
        })
        .needs("csv");
  }

  analysis::BuildOptions options() const {
    analysis::BuildOptions o;
    o.cout_pf = bands.cout_pf();
    o.tune_pf = tune;
    o.load_pf = load;
    o.swr = circle.swr();
    o.steps = circle.steps();
    o.headroom_pf = headroom;
    o.max_q = max_q;
    o.margin = margin;
    o.conduction_deg = conduction;
    o.limit_dbc = limit_dbc;
    const CoilChoices& wound = coils.choices();
    if (wound.l1) o.l1_coil = wound.l1->winding;
    if (wound.l2) o.l2_coil = wound.l2->winding;
    return o;
  }

  DesignArguments inputs;
  BandChoice bands;
  CircleOptions circle;
  CoilOptions coils;
  PlotOption plot;
  OutputFormat format;
  std::optional<analysis::Span> tune, load;
  double headroom = kDefaults.headroom_pf, max_q = kDefaults.max_q;
  double margin = kDefaults.margin;
  bool buy_table = false;
  std::optional<double> conduction;
  double limit_dbc = kDefaults.limit_dbc;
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

int parts(const PartsArgs& a, Streams io) {
  const PartsReport r{analysis::build_sheet(a.inputs.inputs(), a.bands.chosen(), a.options()),
                      a.coils.choices()};
  const analysis::BuildSheet& sheet = r.sheet;
  throw_if_unwound(sheet);
  std::vector<BandDesignOf> designs;
  for (const analysis::BuildBand& b : sheet.bands) designs.push_back({b.band.name, &b.at.design});
  require_network(designs);
  return deliver({a.inputs.limit_notes(sheet.at.limits),
                  a.plot.files([&] { return band_chart(band_chart_data(sheet, "Build sheet")); }),
                  a.format.report([&] { return parts_node(r); },
                                  [&] { return a.buy_table ? buy_rows(r) : parts_rows(r); },
                                  [&](std::ostream& out) { write_parts_text(out, r); })},
                 io);
}

}  // namespace

CommandRun bind_parts(CommandLine& line) {
  return bound<PartsArgs, parts>(line);
}

}  // namespace pilnet::cli
