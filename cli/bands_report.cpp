#include "cli/bands_report.hpp"

#include <array>
#include <string>
#include <vector>

#include "analysis/design_point.hpp"
#include "cli/band_flags.hpp"
#include "cli/edge_names.hpp"
#include "cli/part_stress.hpp"
#include "cli/report_text.hpp"
#include "cli/script_numbers.hpp"

namespace pilnet::cli {
namespace {

using analysis::BuildBand;
using analysis::BuildSheet;
using analysis::Edge;
using analysis::value_of;
using Json = nlohmann::ordered_json;

using analysis::kEdges;

std::string band_name(const BuildBand& row) {
  return std::string(row.band.name);
}

std::optional<double> c1_at(const BuildBand& row, Edge e) {
  const std::optional<analysis::Match>& m = row.edges[e].r3.match;
  if (!m) return std::nullopt;
  return m->c1_pf;
}

std::optional<double> c2_at(const BuildBand& row, Edge e) {
  const std::optional<analysis::Match>& m = row.edges[e].r3.match;
  if (!m) return std::nullopt;
  return m->c2_pf;
}

std::optional<double> tune_at(const BuildBand& row, Edge e) {
  return row.edges[e].r3.tune_pf;
}

const std::optional<analysis::Stresses>& centre_stress(const BuildBand& row) {
  return row.edges[analysis::kCentre].r3.stress;
}

template <typename Value>
Json by_edge(const BuildBand& row, Value value) {
  Json j = Json::object();
  for (const Edge e : kEdges) {
    const std::optional<double> v = value(row, e);
    j[std::string(kEdgeNames[e])] = json_number(v);
  }
  return j;
}

Json row_json(const BuildBand& row) {
  return {{"name", band_name(row)},
          {"from", json_number(row.band.from_mhz)},
          {"to", json_number(row.band.to_mhz)},
          {"centre", json_number(row.centre_mhz)},
          {"L1", json_number(row.network.l1_uh)},
          {"L2", json_number(row.network.l2_uh)},
          {"C1", by_edge(row, c1_at)},
          {"C2", by_edge(row, c2_at)},
          {"tune_c1", by_edge(row, tune_at)},
          {"stress", centre_stress(row) ? parts_json(*centre_stress(row)) : Json(nullptr)},
          {"flags", flag_keys_json(row.flags)}};
}

std::string fig_or_blank(std::optional<double> x, const char* blank) {
  return x ? fig(*x) : blank;
}

void write_stress(std::ostream& out, const BuildBand& row) {
  const std::string band = band_name(row) + " m";
  if (!centre_stress(row)) {
    const bool below = row.edges[analysis::kCentre].r3.fit == analysis::LoadFit::BelowCout;
    out << line("  {:<6} {}", band,
                below ? "C1 below cout at the centre" : "unmatched at the centre");
    return;
  }
  out << parts_rows(*centre_stress(row), band, true);
}

void write_row(std::ostream& out, const BuildBand& row) {
  for (const Edge e : kEdges) {
    const std::string band = e == analysis::kLow ? band_name(row) + " m" : "";
    out << line("  {:<6} {:<7} {:>9} {:>12} {:>12} {:>12}", band, kEdgeNames[e],
                fig(row.edges[e].f_mhz), fig_or_blank(c1_at(row, e), "unmatched"),
                row.edges[e].r3.fit == analysis::LoadFit::BelowCout
                    ? "below cout"
                    : fig_or_blank(tune_at(row, e), ""),
                fig_or_blank(c2_at(row, e), ""));
  }
  for (const analysis::BandFlag flag : row.flags) out << flag_line(row, flag, 0);
}

// The spans over the matched edges of every band the sheet covers: those of
// the parts to buy.
std::optional<analysis::Span> tune_span(const BuildSheet& sheet) {
  if (!sheet.parts.tune) return std::nullopt;
  return sheet.parts.tune->pf;
}

std::optional<analysis::Span> c2_span(const BuildSheet& sheet) {
  if (!sheet.parts.load) return std::nullopt;
  return sheet.parts.load->pf;
}

}  // namespace

Json bands_json(const BuildSheet& sheet) {
  Json bands = Json::array();
  for (const BuildBand& row : sheet.bands) bands.push_back(row_json(row));
  Json j;
  j["cout_pf"] = json_number(sheet.options.cout_pf);
  j["bands"] = bands;
  j["tune_c1"] = span_json(tune_span(sheet));
  j["C2"] = span_json(c2_span(sheet));
  Json left_out = Json::array();
  for (const analysis::LeftOut& l : sheet.parts.left_out) {
    left_out.push_back({{"band", std::string(l.band.name)}, {"flags", flag_keys_json(l.why)}});
  }
  j["left_out"] = left_out;
  return j;
}

void write_bands_csv(std::ostream& out, const BuildSheet& sheet) {
  out << "band,edge,f_mhz,L1_uh,L2_uh,C1_pf,C2_pf,tune_c1_pf,flags\n";
  for (const BuildBand& row : sheet.bands) {
    for (const Edge e : kEdges) {
      out << band_name(row) << ',' << kEdgeNames[e] << ',' << csv_number(row.edges[e].f_mhz) << ','
          << csv_number(row.network.l1_uh) << ',' << csv_number(row.network.l2_uh) << ','
          << csv_number(c1_at(row, e)) << ',' << csv_number(c2_at(row, e)) << ','
          << csv_number(tune_at(row, e)) << ',' << flag_keys_cell(row.flags) << '\n';
    }
  }
}

void write_bands_text(std::ostream& out, const BuildSheet& sheet) {
  if (sheet.bands.empty()) return;
  const DesignState& s = sheet.at.design;
  out << "Band sheet: each band's coils from the design at its centre, C1 and C2\n"
      << line("matched to R1 {} ohms with the load R3 at the band's edges and centre.",
              fig(value_of(s.R1)))
      << line("  P {:.7g} W   V {:.7g} V peak   R3 {:.7g} ohms", value_of(s.P), value_of(s.V),
              value_of(s.R3))
      << line("  THETA {:.7g} deg   BETA {:.7g} deg   QI {:.7g}", value_of(s.THETA),
              value_of(s.BETA), value_of(s.QI))
      << line("  tune capacitor = C1 - cout, cout {:.7g} pF", sheet.options.cout_pf)
      << line("\n  {:<6} {:<7} {:>9} {:>12} {:>12} {:>12}", "Band", "edge", "f MHz", "C1 pF",
              "tune pF", "C2 pF");
  for (const BuildBand& row : sheet.bands) write_row(out, row);
  out << line("\nStresses at each band's centre, {} W in the load", fig(value_of(s.P)))
      << parts_heading("Band");
  for (const BuildBand& row : sheet.bands) write_stress(out, row);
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
  for (const BuildBand& row : sheet.bands) {
    out << line("  {:<6} {:>12} {:>12}", band_name(row) + " m", fig(row.network.l1_uh),
                fig(row.network.l2_uh));
  }
}

}  // namespace pilnet::cli
