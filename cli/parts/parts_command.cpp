// pilnet parts P V R3 THETA BETA QI [--cout PF] [--tune MIN-MAX] [--load MIN-MAX]
//   [--swr S] [--steps N] [--margin M] [--conduction DEG] [--limit-dbc DB]
//   [--only BANDS] [--l1-coil W] [--l2-coil W] [--load-file FILE] [--json | --csv]
//   [--plot FILE]
#include <optional>
#include <string>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "cli/commands.hpp"
#include "cli/options/band_choice.hpp"
#include "cli/options/circle_options.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/load_file.hpp"
#include "cli/options/output_format.hpp"
#include "cli/options/plot_option.hpp"
#include "cli/output/coil_words.hpp"
#include "cli/output/report_text.hpp"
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
              "for the largest L1 of the bands, tap it for each, and take each tap's own loss",
              CoilSections::OneOrTwo),
        load_file(line,
                  "at each band's edges and centre the one load it holds there, in place of R3 and "
                  "the circle, and at each harmonic its load there where it reaches (a harmonic "
                  "beyond it is left out); it must cover every band chosen",
                  {"swr", "steps"}),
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

  // With a measured load, it stands at each edge in place of R3 and the
  // circle: no circle is retuned.
  analysis::BuildOptions options(const analysis::MeasuredLoad* measured) const {
    analysis::BuildOptions o;
    o.cout_pf = bands.cout_pf();
    o.tune_pf = tune;
    o.load_pf = load;
    o.swr = circle.swr();
    o.steps = measured ? 0 : circle.steps();
    o.measured_load = measured;
    o.headroom_pf = headroom;
    o.max_q = max_q;
    o.margin = margin;
    o.conduction_deg = conduction;
    o.limit_dbc = limit_dbc;
    const CoilChoices& wound = coils.choices();
    const auto sheet_winding = [](const std::optional<WindingChoice>& hot,
                                  const std::optional<WindingChoice>& cold) {
      std::optional<analysis::SheetWinding> w;
      if (hot) w = analysis::SheetWinding{hot->winding, std::nullopt};
      if (w && cold) w->cold = cold->winding;
      return w;
    };
    o.l1_coil = sheet_winding(wound.l1, wound.l1_cold);
    o.l2_coil = sheet_winding(wound.l2, wound.l2_cold);
    return o;
  }

  DesignArguments inputs;
  BandChoice bands;
  CircleOptions circle;
  CoilOptions coils;
  LoadFile load_file;
  PlotOption plot;
  OutputFormat format;
  std::optional<analysis::Span> tune, load;
  double headroom = kDefaults.headroom_pf, max_q = kDefaults.max_q;
  double margin = kDefaults.margin;
  bool buy_table = false;
  std::optional<double> conduction;
  double limit_dbc = kDefaults.limit_dbc;
};

// "60 to 10 m": the bands a section of a coil in two may serve.
std::string bands_served(bool hot) {
  std::vector<std::string_view> names;
  for (const analysis::Band& b : analysis::all_bands()) {
    const analysis::SectionFor use = analysis::section_for(b);
    if (use == analysis::SectionFor::Either || (use == analysis::SectionFor::Hot) == hot) {
      names.push_back(b.name);
    }
  }
  return std::string(names.front()) + " to " + std::string(names.back()) + " m";
}

// The usage error of a coil that cannot be wound for the bands: a section no
// turns can wind for its band's inductance, or one no band chosen is left for.
void throw_if_unwound(const PartsReport& r) {
  const analysis::BuildSheet& sheet = r.sheet;
  const auto check = [](analysis::DesignCoil which, const std::optional<analysis::TappedCoil>& c,
                        const std::optional<WindingChoice>& hot,
                        const std::optional<WindingChoice>& cold) {
    if (!c || !c->unwound) return;
    const analysis::UnwoundSection& u = *c->unwound;
    const std::string name = which == analysis::DesignCoil::L1 ? "L1" : "L2";
    const std::string option = which == analysis::DesignCoil::L1 ? "--l1-coil: " : "--l2-coil: ";
    const std::string section = !cold            ? ""
                                : u.section == 0 ? "the first section: "
                                                 : "the second section: ";
    if (!u.band) {
      throw UsageError(option + section + "it serves " + bands_served(u.section == 0) +
                       ", and no band chosen is left for it: wind " + name + " in one section");
    }
    const coil::Winding& w = (u.section == 0 ? hot : cold)->winding;
    throw UsageError(option + section + coil_fault_words(u.fault) + " (" + name + " " +
                     fig(u.l_uh) + " uH on " + std::string(u.band->name) + " m; " +
                     winding_dimensions(w) + ")");
  };
  check(analysis::DesignCoil::L1, sheet.coils.l1, r.coils.l1, r.coils.l1_cold);
  check(analysis::DesignCoil::L2, sheet.coils.l2, r.coils.l2, r.coils.l2_cold);
}

// The bands a measured load must cover, from edge to edge: the first it does
// not is a usage error, which names the band.
void require_covered(const std::vector<analysis::Band>& bands,
                     const std::optional<analysis::MeasuredLoad>& load, const std::string& path) {
  if (!load) return;
  for (const analysis::Band& b : bands) {
    for (const double f : {b.from_mhz, b.to_mhz}) {
      const auto z = load->at(f);
      if (const auto* outside = std::get_if<analysis::OutsideSpan>(&z)) {
        throw outside_load(path, *outside, "the " + std::string(b.name) + " m band's",
                           "choose the bands it covers with --only");
      }
    }
  }
}

int parts(const PartsArgs& a, Streams io) {
  const std::optional<analysis::MeasuredLoad> measured = a.load_file.load();
  const std::vector<analysis::Band> bands = a.bands.chosen();
  require_covered(bands, measured, a.load_file.path());
  const PartsReport r{
      analysis::build_sheet(a.inputs.inputs(), bands, a.options(measured ? &*measured : nullptr)),
      a.coils.choices(), a.load_file.path()};
  const analysis::BuildSheet& sheet = r.sheet;
  throw_if_unwound(r);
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
