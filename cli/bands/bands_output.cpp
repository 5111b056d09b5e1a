#include "cli/bands/bands_output.hpp"

#include <string>

#include "analysis/design_point.hpp"
#include "cli/output/band_flags.hpp"
#include "cli/output/document.hpp"
#include "cli/output/edge_names.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/part_stress.hpp"
#include "cli/output/report_text.hpp"
#include "cli/sheet/band_rows.hpp"

namespace pilnet::cli {
namespace {

using analysis::BuildBand;
using analysis::BuildSheet;
using analysis::Edge;
using analysis::value_of;

std::string band_name(const BuildBand& b) {
  return std::string(b.band.name);
}

const std::optional<analysis::Stresses>& centre_stress(const BuildBand& b) {
  return b.edges[analysis::kCentre].r3.stress;
}

// The spans over every band's matched edges: those of the parts to buy.
std::optional<analysis::Span> tune_span(const BuildSheet& sheet) {
  if (!sheet.parts.tune) return std::nullopt;
  return sheet.parts.tune->pf;
}

std::optional<analysis::Span> c2_span(const BuildSheet& sheet) {
  if (!sheet.parts.load) return std::nullopt;
  return sheet.parts.load->pf;
}

std::string fig_or_blank(std::optional<double> x, const char* blank) {
  return x ? fig(*x) : blank;
}

void write_stress(std::ostream& out, const BuildBand& b) {
  const std::string band = band_name(b) + " m";
  if (!centre_stress(b)) {
    out << line("  {:<6} {}", band, "unmatched at the centre");
    return;
  }
  out << parts_rows(*centre_stress(b), band, true);
}

void write_row(std::ostream& out, const BuildBand& b) {
  for (const Edge e : analysis::kEdges) {
    const analysis::BuildLoad& r3 = b.edges[e].r3;
    const std::string band = e == analysis::kLow ? band_name(b) + " m" : "";
    out << line(
        "  {:<6} {:<7} {:>9} {:>12} {:>12} {:>12}", band, kEdgeNames[e], fig(b.edges[e].f_mhz),
        r3.match ? fig(r3.match->c1_pf) : "unmatched",
        r3.fit == analysis::LoadFit::BelowCout ? "below cout" : fig_or_blank(r3.tune_pf, ""),
        r3.match ? fig(r3.match->c2_pf) : "");
  }
  for (const analysis::BandFlag flag : b.flags) out << flag_line(b, flag, 0);
}

}  // namespace

Node bands_document(const BuildSheet& sheet) {
  Node inputs = inputs_node(sheet.at.design, false);
  add_field(inputs, "cout_pf", Value(sheet.options.cout_pf));
  Node d = document(std::move(inputs));
  add_field(d, "bands", bands_node(sheet.bands));
  add_field(d, "tune_pf", span_node(tune_span(sheet)));
  add_field(d, "c2_pf", span_node(c2_span(sheet)));
  add_field(d, "left_out", left_out_node(sheet.parts.left_out));
  return d;
}

std::vector<Node> bands_rows(const BuildSheet& sheet) {
  return edge_rows(sheet.bands);
}

void write_bands_text(std::ostream& out, const BuildSheet& sheet) {
  if (sheet.bands.empty()) return;
  const DesignState& s = sheet.at.design;
  out << "Band sheet: each band's coils from the design at its centre, C1 and C2\n"
      << line("matched to R1 {} ohms with the load R3 at the band's edges and centre.",
              fig(value_of(s.R1)))
      << inputs_report(s, false)
      << line("  tune capacitor = C1 - cout, cout {:.7g} pF", Fig(sheet.options.cout_pf))
      << line("\n  {:<6} {:<7} {:>9} {:>12} {:>12} {:>12}", "Band", "edge", "f MHz", "C1 pF",
              "tune pF", "C2 pF");
  for (const BuildBand& b : sheet.bands) write_row(out, b);
  out << line("\nStresses at each band's centre, {} W in the load", fig(value_of(s.P)))
      << parts_heading("Band");
  for (const BuildBand& b : sheet.bands) write_stress(out, b);
  out << "\nOver all bands\n";
  if (!sheet.parts.left_out.empty()) {
    std::string names;
    for (const analysis::LeftOut& l : sheet.parts.left_out) {
      names += (names.empty() ? "" : ", ") + std::string(l.band.name);
    }
    out << "  left out, where R3 cannot be matched at some edge:\n" << line("    {} m", names);
  }
  out << line("  tune capacitor {}", span_text(tune_span(sheet), "pF"))
      << line("  C2             {}", span_text(c2_span(sheet), "pF"))
      << "\nThe coils of each band, from the design at its centre\n"
      << line("  {:<6} {:>12} {:>12}", "Band", "L1 uH", "L2 uH");
  for (const BuildBand& b : sheet.bands) {
    out << line("  {:<6} {:>12} {:>12}", band_name(b) + " m", fig(b.network.l1_uh),
                fig(b.network.l2_uh));
  }
}

}  // namespace pilnet::cli
