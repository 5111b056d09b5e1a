#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/design_point.hpp"
#include "analysis/impedance.hpp"
#include "cli/coil/coil_output.hpp"
#include "cli/design/design_report.hpp"
#include "cli/design/panel_figures.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/part_stress.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parse/echoed_word.hpp"

namespace pilnet::cli {
namespace {

void write_inputs(std::ostream& out, const DesignState& s) {
  out << "Inputs\n" << inputs_report(s);
}

void write_screen(std::ostream& out, const DesignReport& r) {
  out << "\nThe design as the results panel shows it\n";
  for (const PanelFigure& f : kPanelFigures) {
    out << line("  {:<7} {:>9} {:<5} {}", panel_name(f), panel_text(f, r.at.design), f.unit,
                f.caption);
  }
  if (!r.at.explanation.empty()) out << "  " << r.at.explanation << '\n';
}

// The harmonics' attenuation; those `untrusted` marked, a wound coil resonating
// beside them.
void write_harmonics(std::ostream& out, const analysis::NetworkAnalysis& a,
                     const std::optional<MeasuredAtF>& measured,
                     const std::vector<int>& untrusted = {}) {
  out << "\n  Harmonic attenuation at the load, dB below the carrier\n"
      << "  harmonic   for equal anode voltage   for equal anode current\n";
  const auto marked = [&](int n) {
    return std::find(untrusted.begin(), untrusted.end(), n) != untrusted.end();
  };
  for (const analysis::HarmonicAttenuation& h : a.harmonics) {
    out << line("  {:5d}      {:>14.1f}            {:>14.1f}  {}", h.n, Fig(h.equal_voltage_db),
                Fig(h.equal_current_db), marked(h.n) ? "!" : "");
  }
  if (!untrusted.empty()) {
    out << "  ! a wound coil resonates within 10 % of it: not to be trusted\n";
  }
  if (a.harmonics_left_out.empty() || !measured) return;
  std::string left_out;
  for (const int n : a.harmonics_left_out) {
    left_out += (left_out.empty() ? "" : ", ") + std::to_string(n);
  }
  out << line("  left out: {}, beyond the {} MHz the load's file reaches", left_out,
              fig(measured->span_mhz.max));
}

void write_bandwidth(std::ostream& out, const DesignState& s, const analysis::NetworkAnalysis& a,
                     const std::optional<MeasuredAtF>& measured) {
  const double f = analysis::value_of(s.F);
  // An input of no resistance reflects all: its SWR is no number.
  out << line("\n  SWR at F against R1  {:.3f}", Fig(a.swr));
  if (!a.bandwidth_2to1) {
    out << "  2:1 bandwidth        none: the SWR at F is already 2 or more\n";
    return;
  }
  // The search stops where a measured load's file does.
  const double lowest = measured ? std::max(f / analysis::kBandSearchSpan, measured->span_mhz.min)
                                 : f / analysis::kBandSearchSpan;
  const double highest = measured ? std::min(f * analysis::kBandSearchSpan, measured->span_mhz.max)
                                  : f * analysis::kBandSearchSpan;
  const analysis::BandEdges& b = *a.bandwidth_2to1;
  const std::string low =
      b.low_mhz ? "from " + fig(*b.low_mhz) + " MHz" : "none below " + fig(lowest) + " MHz";
  const std::string high =
      b.high_mhz ? "up to " + fig(*b.high_mhz) + " MHz" : "none above " + fig(highest) + " MHz";
  out << line("  2:1 bandwidth        {}, {}", low, high);
}

// The network solved, under its heading: what it is built with, and how its
// coils' losses are taken.
void write_network(std::ostream& out, const DesignState& s, const analysis::NetworkAnalysis& a,
                   std::string_view built, std::string_view losses,
                   const std::optional<MeasuredAtF>& measured,
                   const std::vector<int>& untrusted = {}) {
  const analysis::Stresses& st = a.power;
  out << line("\nThe network built with {}, {} W in the load", built, fig(analysis::value_of(s.P)));
  if (measured) out << line("into the load measured in {}", echoed(measured->file));
  out << line("(solved exactly, {})", losses);
  if (measured) {
    out << line("  Load at F            R {}  X {} ohms", fig(measured->z.real()),
                fig(measured->z.imag()));
  }
  out << line("  Anode drive          {} V peak", fig(st.anode_v_peak))
      << line("  Input power          {} W", fig(st.input_power_w))
      << line("  Efficiency           {:.2f} %, Pout/Pin", Fig(a.efficiency * 100))
      // On two lines: four figures in exponent form would not fit in one.
      << line("  Input impedance      R {}  X {} ohms", fig(a.zin.real()), fig(a.zin.imag()))
      << line("                       |Z| {} ohms, angle {} deg", fig(std::abs(a.zin)),
              fig(analysis::angle_deg(a.zin)))
      << '\n'
      << parts_heading() << parts_rows(st)
      << line("  {:<6} {:>12} V {:>12} A", "Load", fig(st.load_v_peak), fig(st.load_i_rms))
      << line("\n  Loaded Q (R1/XC1)    {}", fig(a.q_loaded))
      << line("  Q by stored energy   {}  (kvar of L1 and L2 over input power)",
              fig(a.q_stored_energy));
  write_harmonics(out, a, measured, untrusted);
  write_bandwidth(out, s, a, measured);
}

// One coil's winding, or what its loss stays without one.
void write_winding(std::ostream& out, std::string_view name, double l_uh,
                   const std::optional<analysis::LoadedCoil>& c,
                   const std::optional<WindingChoice>& choice,
                   const analysis::PartStress& with_qi) {
  if (!c) {
    out << line("  {} not wound: its loss stays X/QI", name);
    return;
  }
  const CoilAsked asked{*c, choice ? choice->awg : std::nullopt};
  out << line("  {} {} uH on a {}", name, fig(l_uh), form_text(c->coil.winding, asked.awg))
      << coil_rows(asked, "    ")
      << line("    With QI instead    {} W at {} A rms", fig(with_qi.loss_w), fig(with_qi.i_rms))
      << coil_notes(c->flags, "    ");
}

void write_windings(std::ostream& out, const DesignReport& r, const analysis::DesignWindings& w) {
  const DesignState& s = r.at.design;
  if (!r.network) {
    out << "\nNo windings: the design has no coils to wind.\n";
    return;
  }
  using analysis::value_of;
  out << line("\nThe coils wound, each for its inductance at {} MHz", fig(value_of(s.F)))
      << "(each loss at the coil's current in the network built with the wound coils)\n";
  write_winding(out, "L1", value_of(s.L1), w.l1, r.coils.l1, r.network->power.l1);
  write_winding(out, "L2", value_of(s.L2), w.l2, r.coils.l2, r.network->power.l2);
  if (!w.network) {
    out << "\nThe network with the wound coils cannot be solved at F.\n";
    return;
  }
  const std::string losses = w.l1 && w.l2 ? "each coil with its apparent resistance"
                             : w.l1       ? "L1 with its apparent resistance, L2 with X/QI"
                                          : "L1 with X/QI, L2 with its apparent resistance";
  write_network(out, s, *w.network, "the wound coils", losses, r.measured, w.harmonics_untrusted);
}

}  // namespace

void write_design_text(std::ostream& out, const DesignReport& r) {
  write_inputs(out, r.at.design);
  write_screen(out, r);
  if (r.network) {
    write_network(out, r.at.design, *r.network, "these values",
                  "each coil with the loss resistance X/QI", r.measured);
  } else {
    out << "\nNo network analysis: the design gives no network that can be built.\n";
  }
  if (r.windings) write_windings(out, r, *r.windings);
}

}  // namespace pilnet::cli
