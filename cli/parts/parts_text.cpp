#include <string>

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
    case analysis::PadderFit::NotE12:
      return fig_or(pad->pf, "---") + " pF (no E12 value)";
    case analysis::PadderFit::RangeTooSmall:
      return "none fits";
  }
  return "---";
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
      << line("  load capacitor {}", range_text(o.load_pf))
      << "  a padder stands in parallel with its variable capacitor\n";
  if (has_coils(r)) out << "  " << coil_loss_text(r.coils) << '\n';
}

// The number of loads a band retuned: R3 and the circle's, at each edge.
std::size_t loads_of(const BuildBand& b) {
  std::size_t loads = 0;
  for (const analysis::BuildEdge& edge : b.edges) loads += 1 + edge.circle.loads.size();
  return loads;
}

void write_band(std::ostream& out, const BuildBand& b, double given_theta) {
  const std::string theta = b.theta_raised ? "raised from " + fig(given_theta) : "as given";
  out << line("\n{}, {} to {} MHz", band_label(b), fig(b.band.from_mhz), fig(b.band.to_mhz))
      << line("  THETA {} deg, {}; loaded Q R1/XC1 {}", fig(b.theta_deg), theta, fig(b.q_loaded))
      << line("  L1 {} uH   L2 {} uH", fig(b.network.l1_uh), fig(b.network.l2_uh))
      << line("  {:<16} {:>9} {:>12} {:>12} {:>12}", "R3 matched at", "f MHz", "C1 pF", "tune pF",
              "C2 pF");
  for (const analysis::Edge e : analysis::kEdges) {
    const analysis::BuildEdge& edge = b.edges[e];
    const std::optional<analysis::Match>& m = edge.r3.match;
    out << line("    {:<14} {:>9} {:>12} {:>12} {:>12}", kEdgeNames[e], fig(edge.f_mhz),
                m ? fig(m->c1_pf) : "unmatched", fig_or(edge.r3.tune_pf, ""),
                m ? fig(m->c2_pf) : "");
  }
  const auto end = [](const std::optional<Span>& s, bool most) {
    return s ? fig(most ? s->max : s->min) : "---";
  };
  for (const bool most : {false, true}) {
    out << line("  {:<16} {:>9} {:>12} {:>12} {:>12}", most ? "most, any load" : "least, any load",
                "", end(b.c1_pf, most), end(b.tune_pf, most), end(b.c2_pf, most));
  }
  out << line("  padders: tune {}, load {}", padder_text(b.tune_padder), padder_text(b.load_padder))
      << line("  unmatched: {} of {} loads", b.unmatched, loads_of(b));
  for (const analysis::BandFlag flag : b.flags) out << "  ! " << flag_text(flag).words << '\n';
}

void write_stresses(std::ostream& out, const BuildSheet& sheet) {
  out << line("\nWorst stresses over each band's matched loads, {} W in the load",
              fig(value_of(sheet.at.design.P)))
      << parts_heading("Band");
  for (const BuildBand& b : sheet.bands) {
    if (!b.worst) {
      out << line("  {:<7}{}", band_label(b), "no load matched");
      continue;
    }
    out << line("  {:<7}{:<6} {:>12} V", band_label(b), "anode", fig(b.worst->anode_v_peak))
        << parts_rows(*b.worst, "", true);
  }
}

constexpr const char kPartsRow[] = "  {:<5}{:>11} {:>11} {:<3} {:>10} {:>10} {:>10} {:>10}";

void write_parts(std::ostream& out, const BuildSheet& sheet) {
  const analysis::PartsToBuy& p = sheet.parts;
  out << line("\nParts to buy for these bands, rated {} times the worst figures",
              fig(sheet.options.margin))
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
    out << line(kPartsRow, name, "", fig(coil.uh_max), "uH", fig(coil.v_peak), fig(coil.i_rms), "",
                fig(coil.rate_a));
  }
  out << "  a coil's most is the whole coil, tapped for the higher bands\n"
      << "\nPadders, each in parallel with its variable\n"
      << line("  {:<7}{:<26}{}", "Band", "tune", "load");
  for (const BuildBand& b : sheet.bands) {
    out << line("  {:<7}{:<26}{}", band_label(b), padder_text(b.tune_padder),
                padder_text(b.load_padder));
  }
}

void write_harmonics(std::ostream& out, const BuildSheet& sheet) {
  if (!sheet.options.conduction_deg) return;
  out << line("\nHarmonics at the load, dBc, for {} degrees of anode conduction, each band",
              fig(*sheet.options.conduction_deg))
      << line("tuned to R3 at its centre; the limit is -{} dBc", fig(sheet.options.limit_dbc))
      << line("  {:<14}{:>12}{:>12}{:>12}{:>12}", "Band", "2nd", "3rd", "4th", "5th");
  // The pulses' own content, the same on every band, before the network.
  for (const BuildBand& b : sheet.bands) {
    if (!b.harmonics) continue;
    std::string cells;
    for (const analysis::HarmonicLevel& h : *b.harmonics) {
      cells += fmt::format("{:>12}", fig_or(h.source_db, "none"));
    }
    out << line("  {:<14}{}", "anode current", cells);
    break;
  }
  for (const BuildBand& b : sheet.bands) {
    std::string cells;
    if (b.harmonics) {
      for (const analysis::HarmonicLevel& h : *b.harmonics) {
        cells += fmt::format("{:>12}", fig_or(h.dbc, "none"));
      }
    } else {
      cells = fmt::format("{:>12}", "unmatched");
    }
    out << line("  {:<14}{}", band_label(b), cells);
  }
}

}  // namespace

void write_parts_text(std::ostream& out, const PartsReport& r) {
  const BuildSheet& sheet = r.sheet;
  write_heading(out, r);
  for (const BuildBand& b : sheet.bands) write_band(out, b, value_of(sheet.at.design.THETA));
  write_stresses(out, sheet);
  write_parts(out, sheet);
  write_coils_text(out, r);
  write_harmonics(out, sheet);
}

}  // namespace pilnet::cli
