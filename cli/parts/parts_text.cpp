#include <array>
#include <complex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/design_point.hpp"
#include "cli/output/band_flags.hpp"
#include "cli/output/edge_names.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/part_stress.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parts/parts_report.hpp"
#include "cli/parts/tapped_coil_output.hpp"

namespace pilnet::cli {
namespace {

using analysis::BuildBand;
using analysis::BuildSheet;
using analysis::Span;
using analysis::value_of;

std::string band_label(const BuildBand& b) {
  return std::string(b.band.name) + " m";
}

std::string band_names(std::span<const analysis::Band> bands) {
  std::string names;
  for (const analysis::Band& b : bands) names += (names.empty() ? "" : ", ") + std::string(b.name);
  return names.empty() ? "no band" : names + " m";
}

std::string fig_or(const std::optional<double>& x, const char* none) {
  return x ? fig(*x) : none;
}

std::string range_text(const std::optional<Span>& range) {
  return range ? fmt::format("{} to {} pF", fig(range->min), fig(range->max)) : "not given";
}

std::string padder_text(const std::optional<analysis::Padder>& pad) {
  if (!pad) return "no range given";
  switch (pad->fit) {
    case analysis::PadderFit::NotNeeded:
      return "none needed";
    case analysis::PadderFit::E12:
      return fig_or(pad->pf, "---") + " pF";
    case analysis::PadderFit::E12NominalOnly:
      return fig_or(pad->pf, "---") + " pF (nominal)";
    case analysis::PadderFit::NotE12:
      return fig_or(pad->pf, "---") + " pF (no E12 value)";
    case analysis::PadderFit::RangeTooSmall:
      return "none fits";
  }
  return "---";
}

// "R3 at the high edge", "the high edge's load at 300 deg, 56.88 +j36.26 ohms".
std::string load_text(const analysis::LoadAt& at) {
  const std::string edge(kEdgeNames[at.edge]);
  if (!at.phase_deg) return "R3 at the " + edge + " edge";
  return fmt::format("the {} edge's load at {} deg, {} {}j{} ohms", edge, fig(*at.phase_deg),
                     fig(at.z.real()), at.z.imag() < 0 ? "-" : "+", fig(std::abs(at.z.imag())));
}

// Which coils lose what: X/QI, or the winding's own at each band's tap.
std::string coil_loss_text(const CoilChoices& coils) {
  if (coils.l1 && coils.l2) return "L1 and L2 wound and tapped: each band's coil loss is its tap's";
  if (coils.l1) return "L1 wound and tapped: each band's L1 loss is its tap's; L2's is X/QI";
  if (coils.l2) return "L2 wound and tapped: each band's L2 loss is its tap's; L1's is X/QI";
  return {};
}

void write_heading(std::ostream& out, const PartsReport& r) {
  const BuildSheet& sheet = r.sheet;
  const DesignState& s = sheet.at.design;
  const analysis::BuildOptions& o = sheet.options;
  out << "Build sheet: each band's coils from the design at its centre; C1 and C2\n"
      << line("matched to R1 {} ohms at the band's edges and centre, for R3 and for",
              fig(value_of(s.R1)))
      << line("the {} loads of the SWR {} circle around it.", o.steps, fig(o.swr))
      << inputs_report(s, false) << line("  cout {} pF; tune = C1 - cout", fig(o.cout_pf))
      << line("  tune capacitor {}", range_text(o.tune_pf))
      << line("  load capacitor {}", range_text(o.load_pf));
  if (o.tune_pf) {
    out << line("  THETA raised where a load needs less tune than MIN + {} pF, up to Q {}",
                fig(o.headroom_pf), fig(o.max_q));
  }
  out << "  a padder stands in parallel with its variable capacitor\n";
  if (has_coils(r)) out << "  " << coil_loss_text(r.coils) << '\n';
}

void write_theta(std::ostream& out, const BuildBand& b, double given_theta) {
  const std::string theta = b.theta_raised ? "raised from " + fig(given_theta) : "as given";
  out << line("  THETA {} deg, {}; loaded Q R1/XC1 {}", fig(b.theta_deg), theta, fig(b.q_loaded));
  if (b.theta_binding) out << line("  THETA set by {}", load_text(*b.theta_binding));
}

void write_band(std::ostream& out, const BuildBand& b, const analysis::BuildOptions& o,
                double given_theta) {
  out << line("\n{}, {} to {} MHz", band_label(b), fig(b.band.from_mhz), fig(b.band.to_mhz));
  write_theta(out, b, given_theta);
  out << line("  L1 {} uH   L2 {} uH", fig(b.network.l1_uh), fig(b.network.l2_uh));
  if (b.efficiency_pct && b.input_power_w) {
    out << line("  efficiency {} % for R3 at the centre, {} W in; {} % at worst",
                fig(*b.efficiency_pct), fig(*b.input_power_w),
                fig_or(b.worst_efficiency_pct, "---"));
  }
  out << line("  {:<16} {:>9} {:>12} {:>12} {:>12}", "R3 matched at", "f MHz", "C1 pF", "tune pF",
              "C2 pF");
  for (const analysis::Edge e : analysis::kEdges) {
    const analysis::BuildEdge& edge = b.edges[e];
    const std::optional<analysis::Match>& m = edge.r3.match;
    // A pair that needs C1 below cout is shown, with no tune capacitance.
    out << line(
        "    {:<14} {:>9} {:>12} {:>12} {:>12}", kEdgeNames[e], fig(edge.f_mhz),
        m ? fig(m->c1_pf) : "unmatched",
        edge.r3.fit == analysis::LoadFit::BelowCout ? "below cout" : fig_or(edge.r3.tune_pf, ""),
        m ? fig(m->c2_pf) : "");
  }
  const auto end = [](const std::optional<Span>& s, bool most) {
    return s ? fig(most ? s->max : s->min) : "---";
  };
  for (const bool most : {false, true}) {
    out << line("  {:<16} {:>9} {:>12} {:>12} {:>12}", most ? "most, any load" : "least, any load",
                "", end(b.c1_pf, most), end(b.tune_need_pf, most), end(b.c2_pf, most));
  }
  out << line("  padders: tune {}, load {}", padder_text(b.tune_padder),
              padder_text(b.load_padder));
  if (b.tune_padder || b.load_padder) {
    out << line("  variables with them: tune {}, load {}", range_text(b.tune_pf),
                range_text(b.load_pf));
  }
  out << line("  unmatched: {} of {} loads", b.unmatched, b.loads);
  for (const analysis::BandFlag flag : b.flags) out << flag_line(b, flag, o.limit_dbc);
}

constexpr const char kShareRow[] = "  {:<7}{:<6} {:>12}{:>2} {:>12}{:>2} {:>12}{:>2}";

void write_stresses(std::ostream& out, const BuildSheet& sheet) {
  out << line("\nWorst stresses over each band's matched loads, {} W in the load",
              fig(value_of(sheet.at.design.P)))
      << "  C1 is the whole of it, the device's output capacitance and any padder in it\n"
      << parts_heading("Band");
  for (const BuildBand& b : sheet.bands) {
    if (!b.worst) {
      out << line("  {:<7}{}", band_label(b), "no load matched");
      continue;
    }
    out << line("  {:<7}{:<6} {:>12} V", band_label(b), "anode", fig(b.worst->anode_v_peak))
        << parts_rows(*b.worst, "", true);
  }
  out << "\nEach variable's own share of C1's and C2's current, and its padder's\n"
      << line(kShareRow, "Band", "Part", "peak volts", "", "own rms", "", "padder rms", "");
  for (const BuildBand& b : sheet.bands) {
    if (!b.tune_share || !b.load_share) continue;
    out << line(kShareRow, band_label(b), "tune", fig(b.tune_share->v_peak), "V",
                fig(b.tune_share->i_rms), "A", fig(b.tune_share->padder_i_rms), "A")
        << line(kShareRow, "", "load", fig(b.load_share->v_peak), "V", fig(b.load_share->i_rms),
                "A", fig(b.load_share->padder_i_rms), "A");
  }
}

constexpr const char kPartsRow[] = "  {:<5}{:>11} {:>11} {:<3} {:>10} {:>10} {:>10} {:>10}";

void write_parts(std::ostream& out, const BuildSheet& sheet) {
  const analysis::PartsToBuy& p = sheet.parts;
  out << line("\nParts to buy, rated {} times the worst figures, for", fig(sheet.options.margin))
      << line("  {}", band_names(p.bands))
      << line(kPartsRow, "Part", "least", "most", "", "peak V", "rms A", "rate V", "rate A");
  for (const auto& [name, c] : {std::pair{"tune", &p.tune}, std::pair{"load", &p.load}}) {
    if (!*c) {
      out << line("  {:<5}{:>11}", name, "---");
      continue;
    }
    const analysis::CapacitorToBuy& cap = **c;
    out << line(kPartsRow, name, fig(cap.pf.min), fig(cap.pf.max), "pF", fig(cap.v_peak),
                fig(cap.i_rms), fig(cap.rate_v), fig(cap.rate_a));
  }
  for (const auto& [name, c] : {std::pair{"L1", &p.l1}, std::pair{"L2", &p.l2}}) {
    if (!*c) {
      out << line("  {:<5}{:>11}", name, "---");
      continue;
    }
    const analysis::CoilToBuy& coil = **c;
    out << line(kPartsRow, name, "", fig(coil.uh_max), "uH", fig(coil.v_peak), fig(coil.i_rms),
                fig(coil.rate_v), fig(coil.rate_a));
  }
  out << "  a variable's range and current are its own, beside its padder and, for\n"
         "  the tune variable, the device's output capacitance; a coil's most is the\n"
         "  whole coil, tapped for the higher bands\n";
  for (const std::string_view note : kRatingsNote) out << line("  {}", note);
  if (p.tune && p.load) {
    out << line("  a vacuum variable's peak test voltage, its working voltage over {}:",
                fig(analysis::kVacuumWorkingOfTest))
        << line("    tune {} V, load {} V", fig(p.tune->test_v), fig(p.load->test_v));
  }
  for (const analysis::LeftOut& l : p.left_out) {
    out << line("  ! {} m left out:", l.band.name);
    for (const analysis::BandFlag flag : l.why) out << line("      {}", flag_text(flag).words);
  }
}

constexpr const char kPadderRow[] = "  {:<6}{:>8}  {:<18}{:>10} {:>10} {:>10} {:>10}";

void write_padders(std::ostream& out, const BuildSheet& sheet) {
  const analysis::PartsToBuy& p = sheet.parts;
  out << "\nPadders, each in parallel with its variable\n"
      << line("  {:<7}{:<26}{}", "Band", "tune", "load");
  for (const BuildBand& b : sheet.bands) {
    out << line("  {:<7}{:<26}{}", band_label(b), padder_text(b.tune_padder),
                padder_text(b.load_padder));
  }
  if (p.padders.empty()) return;
  out << line("\nPadders to buy, rated {} times the worst figures", fig(sheet.options.margin))
      << line(kPadderRow, "Beside", "pF", "bands", "peak V", "rms A", "rate V", "rate A");
  for (const analysis::PadderToBuy& pad : p.padders) {
    out << line(kPadderRow, pad.beside == analysis::Variable::Tune ? "tune" : "load", fig(pad.pf),
                band_names(pad.bands), fig(pad.v_peak), fig(pad.i_rms), fig(pad.rate_v),
                fig(pad.rate_a));
  }
}

constexpr const char kHarmonicRow[] = "  {:<7}{:<9}{:>12}{:>12}{:>12}{:>12}";

void write_harmonics(std::ostream& out, const BuildSheet& sheet) {
  if (!sheet.options.conduction_deg) return;
  out << line("\nHarmonics at the load, dBc, for {} degrees of anode conduction: R3 at",
              fig(*sheet.options.conduction_deg))
      << line("each edge, and the worst over every matched load; the limit is -{} dBc",
              fig(sheet.options.limit_dbc))
      << line(kHarmonicRow, "Band", "load", "2nd", "3rd", "4th", "5th");
  const auto cells = [](const std::vector<analysis::HarmonicLevel>& levels, auto value) {
    std::array<std::string, 4> row;
    for (std::size_t i = 0; i < row.size() && i < levels.size(); ++i) {
      row[i] = fig_or(value(levels[i]), "none");
    }
    return row;
  };
  const auto row_of = [](std::string_view band, std::string_view load,
                         const std::array<std::string, 4>& c) {
    return line(kHarmonicRow, band, load, c[0], c[1], c[2], c[3]);
  };
  // The pulses' own content, the same on every band, before the network.
  for (const BuildBand& b : sheet.bands) {
    if (!b.edges[analysis::kCentre].r3.harmonics) continue;
    out << row_of("anode", "current",
                  cells(*b.edges[analysis::kCentre].r3.harmonics,
                        [](const analysis::HarmonicLevel& h) { return h.source_db; }));
    break;
  }
  for (const BuildBand& b : sheet.bands) {
    std::string label = band_label(b);
    for (const analysis::Edge e : analysis::kEdges) {
      const analysis::BuildLoad& r3 = b.edges[e].r3;
      const std::string load = "R3 " + std::string(kEdgeNames[e]);
      if (r3.harmonics) {
        out << row_of(label, load, cells(*r3.harmonics, [](const auto& h) { return h.dbc; }));
      } else {
        out << line(kHarmonicRow, label, load, "unmatched", "", "", "");
      }
      label.clear();
    }
    if (!b.harmonics) continue;
    std::array<std::string, 4> worst;
    for (std::size_t i = 0; i < worst.size() && i < b.harmonics->size(); ++i) {
      worst[i] = fig_or((*b.harmonics)[i].dbc, "none");
    }
    out << row_of("", "worst", worst);
  }
}

}  // namespace

void write_parts_text(std::ostream& out, const PartsReport& r) {
  const BuildSheet& sheet = r.sheet;
  write_heading(out, r);
  for (const BuildBand& b : sheet.bands) {
    write_band(out, b, sheet.options, value_of(sheet.at.design.THETA));
  }
  write_stresses(out, sheet);
  write_parts(out, sheet);
  write_padders(out, sheet);
  write_coils_text(out, r);
  write_harmonics(out, sheet);
}

}  // namespace pilnet::cli
