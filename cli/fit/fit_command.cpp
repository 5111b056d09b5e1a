// pilnet fit FILE F P V R3 THETA BETA QI [--q-each] [--from MHZ] [--to MHZ]
//   [--l1-coil W] [--l2-coil W] [--json] [--plot FILE [--plot-size WxH]]

#include "analysis/tank_curves.hpp"
#include "analysis/tank_fit.hpp"
#include "analysis/tap_change.hpp"
#include "cli/commands.hpp"
#include "cli/fit/fit_chart.hpp"
#include "cli/fit/fit_report.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/options/design_arguments.hpp"
#include "cli/options/frequency_window.hpp"
#include "cli/options/output_format.hpp"
#include "cli/options/plot_option.hpp"
#include "cli/options/touchstone_input.hpp"
#include "cli/run/delivery.hpp"

namespace pilnet::cli {
namespace {

// FILE first, before the seven inputs the positionals continue with.
struct SweepFile {
  explicit SweepFile(CommandLine& line) {
    line.positional("FILE",
                    "the analyser's sweep of S11 at the output, the anode terminated in R1: "
                    "FILE.s1p, .s2p (its S11) or .ts",
                    [this](const std::string& text) { path = text; })
        .check(touchstone_input_problem);
  }
  std::string path;
};

struct QEach {
  explicit QEach(CommandLine& line) {
    line.flag("q-each", "fit one Q for each coil, not one for both", each);
  }
  bool each = false;
};

struct FitArgs {
  explicit FitArgs(CommandLine& line)
      : file(line),
        inputs(line),
        window(line, "the file's first", "its last", "frequency fitted"),
        q_each(line),
        coils(line,
              "as the built L1 is wound: the turns its tap must move by for the fitted L1 to "
              "become the design's"),
        plot(line, "the measured, fitted and designed S11 on a Smith chart and in dB"),
        format(line, "write the fit as one JSON object") {}

  SweepFile file;
  DesignArguments inputs;
  FrequencyWindow window;
  QEach q_each;
  CoilOptions coils;
  PlotOption plot;
  OutputFormat format;
};

// The turns that bring the coil's fitted inductance to the design's, on its
// winding; a winding that cannot give one of them is a usage error.
std::optional<analysis::TapChange> tap(analysis::DesignCoil which,
                                       const std::optional<WindingChoice>& coil, double fitted_uh,
                                       double design_uh) {
  if (!coil) return std::nullopt;
  const coil::Solved<analysis::TapChange> t =
      analysis::tap_change(coil->winding, fitted_uh, design_uh);
  if (t) return *t;
  const bool design_fails = !analysis::tap_change(coil->winding, design_uh, design_uh);
  throw unwindable_coil(which, t.fault(), design_fails ? design_uh : fitted_uh, coil->winding);
}

int fit(const FitArgs& a, Streams io) {
  a.window.check_order();
  const formats::Touchstone file = read_touchstone_input(a.file.path);
  const OperatingPoint at = a.inputs.operating_point();
  require_network(at.design, "to fit");
  const analysis::TankSweep sweep{s11_in_mhz(file), file.reference_ohm};
  FitReport r{a.file.path,
              file.reference_ohm,
              a.window.from(),
              a.window.to(),
              a.coils.choices(),
              analysis::fit_tank(at, sweep,
                                 {a.q_each.each ? analysis::QFit::EachCoil : analysis::QFit::One,
                                  a.window.from(), a.window.to()}),
              std::nullopt,
              std::nullopt};
  if (r.fit.fitted) {
    const analysis::TankValues& fitted = r.fit.fitted->values;
    r.l1_tap = tap(analysis::DesignCoil::L1, r.coils.l1, fitted.l1_uh, r.fit.design.l1_uh);
    r.l2_tap = tap(analysis::DesignCoil::L2, r.coils.l2, fitted.l2_uh, r.fit.design.l2_uh);
  }
  return deliver({a.inputs.limit_notes(at.limits),
                  a.plot.files([&] { return fit_chart(r, analysis::tank_curves(r.fit, sweep)); }),
                  a.format.report([&] { return fit_node(r); }, {},
                                  [&](std::ostream& out) { write_fit_text(out, r); })},
                 io);
}

}  // namespace

CommandRun bind_fit(CommandLine& line) {
  return bound<FitArgs, fit>(line);
}

}  // namespace pilnet::cli
