#include "cli/bands/bands_output.hpp"

#include <array>
#include <string>

#include "analysis/design_point.hpp"
#include "cli/output/band_flags.hpp"
#include "cli/output/document.hpp"
#include "cli/output/edge_names.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/part_stress.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

using analysis::BandRow;
using analysis::BandSheet;
using analysis::Edge;
using analysis::value_of;

using analysis::kEdges;

std::string band_name(const BandRow& row) {
  return std::string(row.band.name);
}

std::optional<double> c1_at(const BandRow& row, Edge e) {
  if (!row.match[e]) return std::nullopt;
  return row.match[e]->c1_pf;
}

std::optional<double> c2_at(const BandRow& row, Edge e) {
  if (!row.match[e]) return std::nullopt;
  return row.match[e]->c2_pf;
}

// One edge of a band.
struct EdgeOf {
  const BandRow* row;
  Edge edge;
};

constexpr Table<EdgeOf, 4> kEdge{{
    {"f_mhz", "MHz", "f", [](const EdgeOf& e) { return Value(e.row->f_mhz[e.edge]); }},
    {"c1_pf", "pF", "C1", [](const EdgeOf& e) { return Value(c1_at(*e.row, e.edge)); }},
    {"tune_pf", "pF", "tune", [](const EdgeOf& e) { return Value(e.row->tune_c1[e.edge]); }},
    {"c2_pf", "pF", "C2", [](const EdgeOf& e) { return Value(c2_at(*e.row, e.edge)); }},
}};

Node edge_node(const BandRow* row, Edge e) {
  const EdgeOf edge{row, e};
  return record(kEdge, row ? &edge : nullptr);
}

constexpr Table<BandRow, 3> kEdgeRecords{{
    {"low", "", "low", nullptr, [](const BandRow* r) { return edge_node(r, analysis::kLow); }},
    {"centre", "", "centre", nullptr,
     [](const BandRow* r) { return edge_node(r, analysis::kCentre); }},
    {"high", "", "high", nullptr, [](const BandRow* r) { return edge_node(r, analysis::kHigh); }},
}};

constexpr Table<BandRow, 3> kBandFrequencies{{
    {"min", "MHz", "from", [](const BandRow& r) { return Value(r.band.from_mhz); }},
    {"max", "MHz", "to", [](const BandRow& r) { return Value(r.band.to_mhz); }},
    {"centre", "MHz", "centre", [](const BandRow& r) { return Value(r.centre_mhz); }},
}};

constexpr Table<BandRow, 7> kBand{{
    {"band", "m", "Band", [](const BandRow& r) { return Value(r.band.name); }},
    {"f_mhz", "MHz", "f", nullptr, [](const BandRow* r) { return record(kBandFrequencies, r); }},
    {"l1_uh", "uH", "L1", [](const BandRow& r) { return Value(r.l1_uh); }},
    {"l2_uh", "uH", "L2", [](const BandRow& r) { return Value(r.l2_uh); }},
    {"edges", "", "R3 matched at", nullptr,
     [](const BandRow* r) { return record(kEdgeRecords, r); }},
    {"stress", "", "at the centre", nullptr,
     [](const BandRow* r) { return stresses_node(r ? r->stress : std::nullopt); }},
    {"flags", "", "flags", [](const BandRow& r) { return flag_keys(r.flags); }},
}};

// A row of the CSV: the band's figures at one edge.
constexpr Table<EdgeOf, 9> kEdgeRow{{
    {"band", "m", "Band", [](const EdgeOf& e) { return Value(e.row->band.name); }},
    {"edge", "", "edge", [](const EdgeOf& e) { return Value(kEdgeNames[e.edge]); }},
    {"f_mhz", "MHz", "f", [](const EdgeOf& e) { return Value(e.row->f_mhz[e.edge]); }},
    {"l1_uh", "uH", "L1", [](const EdgeOf& e) { return Value(e.row->l1_uh); }},
    {"l2_uh", "uH", "L2", [](const EdgeOf& e) { return Value(e.row->l2_uh); }},
    {"c1_pf", "pF", "C1", [](const EdgeOf& e) { return Value(c1_at(*e.row, e.edge)); }},
    {"tune_pf", "pF", "tune", [](const EdgeOf& e) { return Value(e.row->tune_c1[e.edge]); }},
    {"c2_pf", "pF", "C2", [](const EdgeOf& e) { return Value(c2_at(*e.row, e.edge)); }},
    {"flags", "", "flags", [](const EdgeOf& e) { return flag_keys(e.row->flags); }},
}};

std::string fig_or_blank(std::optional<double> x, const char* blank) {
  return x ? fig(*x) : blank;
}

void write_stress(std::ostream& out, const BandRow& row) {
  const std::string band = band_name(row) + " m";
  if (!row.stress) {
    out << line("  {:<6} {}", band, "unmatched at the centre");
    return;
  }
  out << parts_rows(*row.stress, band, true);
}

void write_row(std::ostream& out, const BandRow& row) {
  for (const Edge e : kEdges) {
    const std::string band = e == analysis::kLow ? band_name(row) + " m" : "";
    out << line("  {:<6} {:<7} {:>9} {:>12} {:>12} {:>12}", band, kEdgeNames[e], fig(row.f_mhz[e]),
                fig_or_blank(c1_at(row, e), "unmatched"), fig_or_blank(row.tune_c1[e], ""),
                fig_or_blank(c2_at(row, e), ""));
  }
  for (const analysis::BandFlag flag : row.flags) out << "  ! " << flag_text(flag).words << '\n';
}

}  // namespace

Node bands_node(const BandSheet& sheet) {
  const DesignState* s = sheet.rows.empty() ? nullptr : &sheet.rows.front().at.design;
  Node inputs = s ? inputs_node(*s, false) : Node{};
  inputs.kind = Node::Kind::Record;
  add_field(inputs, "cout_pf", Value(sheet.cout_pf));
  Node d = document(std::move(inputs));
  add_field(d, "bands", list(kBand, sheet.rows));
  add_field(d, "tune_pf", span_node(sheet.tune_c1));
  add_field(d, "c2_pf", span_node(sheet.c2));
  return d;
}

std::vector<Node> bands_rows(const BandSheet& sheet) {
  std::vector<Node> rows;
  for (const BandRow& row : sheet.rows) {
    for (const Edge e : kEdges) {
      const EdgeOf edge{&row, e};
      rows.push_back(record(kEdgeRow, &edge));
    }
  }
  return rows;
}

void write_bands_text(std::ostream& out, const BandSheet& sheet) {
  if (sheet.rows.empty()) return;
  const DesignState& s = sheet.rows.front().at.design;
  out << "Band sheet: each band's coils from the design at its centre, C1 and C2\n"
      << line("matched to R1 {} ohms with the load R3 at the band's edges and centre.",
              fig(value_of(s.R1)))
      << inputs_report(s, false)
      << line("  tune capacitor = C1 - cout, cout {:.7g} pF", Fig(sheet.cout_pf))
      << line("\n  {:<6} {:<7} {:>9} {:>12} {:>12} {:>12}", "Band", "edge", "f MHz", "C1 pF",
              "tune pF", "C2 pF");
  for (const BandRow& row : sheet.rows) write_row(out, row);
  out << line("\nStresses at each band's centre, {} W in the load", fig(value_of(s.P)))
      << parts_heading("Band");
  for (const BandRow& row : sheet.rows) write_stress(out, row);
  out << "\nOver all bands\n"
      << line("  tune capacitor {}", span_text(sheet.tune_c1, "pF"))
      << line("  C2             {}", span_text(sheet.c2, "pF"))
      << "\nThe coils of each band, from the design at its centre\n"
      << line("  {:<6} {:>12} {:>12}", "Band", "L1 uH", "L2 uH");
  for (const BandRow& row : sheet.rows) {
    out << line("  {:<6} {:>12} {:>12}", band_name(row) + " m", fig(row.l1_uh), fig(row.l2_uh));
  }
}

}  // namespace pilnet::cli
