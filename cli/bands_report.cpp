#include "cli/bands_report.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "cli/report_text.hpp"
#include "cli/stress_json.hpp"

namespace pilnet::cli {
namespace {

using analysis::BandRow;
using analysis::BandSheet;
using analysis::Edge;
using analysis::value_of;
using Json = nlohmann::ordered_json;

constexpr std::array<Edge, 3> kEdges{analysis::kLow, analysis::kCentre, analysis::kHigh};
constexpr std::array<const char*, 3> kEdgeNames{"low", "centre", "high"};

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

template <typename Value>
Json by_edge(const BandRow& row, Value value) {
  Json j = Json::object();
  for (const Edge e : kEdges) {
    const std::optional<double> v = value(row, e);
    j[kEdgeNames[e]] = v ? number_or_null(*v) : Json(nullptr);
  }
  return j;
}

Json row_json(const BandRow& row) {
  return {{"name", band_name(row)},
          {"from", row.band.from_mhz},
          {"to", row.band.to_mhz},
          {"centre", row.centre_mhz},
          {"L1", number_or_null(row.l1_uh)},
          {"L2", number_or_null(row.l2_uh)},
          {"C1", by_edge(row, c1_at)},
          {"C2", by_edge(row, c2_at)},
          {"tune_c1", by_edge(row, [](const BandRow& r, Edge e) { return r.tune_c1[e]; })},
          {"stress", parts_json(row.stress)},
          {"flags", row.flags}};
}

// Full precision for a script; empty where there is no value.
std::string csv_number(std::optional<double> x) {
  if (!x || !std::isfinite(*x)) return {};
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, *x).ptr};
}

std::string joined_flags(const BandRow& row) {
  std::string text;
  for (const std::string& flag : row.flags) text += (text.empty() ? "" : "; ") + flag;
  return text;
}

std::string fig_or_blank(std::optional<double> x, const char* blank) {
  return x ? fig(*x) : blank;
}

void write_stress(std::ostream& out, const BandRow& row) {
  const std::string band = band_name(row) + " m";
  if (!row.stress) {
    out << line("  %-6s %-5s %13s", band.c_str(), "", "unmatched");
    return;
  }
  const analysis::Stresses& s = *row.stress;
  const std::array<std::pair<const char*, const analysis::PartStress*>, 4> parts{
      {{"C1", &s.c1}, {"L1", &s.l1}, {"C2", &s.c2}, {"L2", &s.l2}}};
  for (const auto& [name, p] : parts) {
    out << line("  %-6s %-5s %13s %13s %13s", p == &s.c1 ? band.c_str() : "", name,
                fig(p->v_peak).c_str(), fig(p->i_rms).c_str(), fig(p->kvar).c_str());
  }
}

void write_row(std::ostream& out, const BandRow& row) {
  for (const Edge e : kEdges) {
    const std::string band = e == analysis::kLow ? band_name(row) + " m" : "";
    out << line("  %-6s %-7s %9s %12s %12s %12s", band.c_str(), kEdgeNames[e],
                fig(row.f_mhz[e]).c_str(), fig_or_blank(c1_at(row, e), "unmatched").c_str(),
                fig_or_blank(row.tune_c1[e], "").c_str(), fig_or_blank(c2_at(row, e), "").c_str());
  }
  for (const std::string& flag : row.flags) out << "  ! " << flag << '\n';
}

std::string span_text(const std::optional<analysis::Span>& s) {
  return s ? "from " + fig(s->min) + " to " + fig(s->max) + " pF" : "---";
}

}  // namespace

Json bands_json(const BandSheet& sheet) {
  Json bands = Json::array();
  for (const BandRow& row : sheet.rows) bands.push_back(row_json(row));
  Json j;
  j["cout_pf"] = sheet.cout_pf;
  j["bands"] = bands;
  j["tune_c1"] = span_json(sheet.tune_c1);
  j["C2"] = span_json(sheet.c2);
  return j;
}

void write_bands_csv(std::ostream& out, const BandSheet& sheet) {
  out << "band,edge,f_mhz,L1_uh,L2_uh,C1_pf,C2_pf,tune_c1_pf,flags\n";
  for (const BandRow& row : sheet.rows) {
    for (const Edge e : kEdges) {
      out << band_name(row) << ',' << kEdgeNames[e] << ',' << csv_number(row.f_mhz[e]) << ','
          << csv_number(row.l1_uh) << ',' << csv_number(row.l2_uh) << ','
          << csv_number(c1_at(row, e)) << ',' << csv_number(c2_at(row, e)) << ','
          << csv_number(row.tune_c1[e]) << ',' << joined_flags(row) << '\n';
    }
  }
}

void write_bands_text(std::ostream& out, const BandSheet& sheet) {
  if (sheet.rows.empty()) return;
  const DesignState& s = sheet.rows.front().design;
  if (!std::isfinite(value_of(s.R1))) {
    out << "No band sheet: the design has no component values to build it from.\n";
    return;
  }
  out << "Band sheet: each band's coils from the design at its centre, C1 and C2\n"
      << line("matched to R1 %s ohms with the load R3 at the band's edges and centre.",
              fig(value_of(s.R1)).c_str())
      << line("  P %.7g W   V %.7g V peak   R3 %.7g ohms", value_of(s.P), value_of(s.V),
              value_of(s.R3))
      << line("  THETA %.7g deg   BETA %.7g deg   QI %.7g", value_of(s.THETA), value_of(s.BETA),
              value_of(s.QI))
      << line("  tune capacitor = C1 - cout, cout %.7g pF", sheet.cout_pf)
      << line("\n  %-6s %-7s %9s %12s %12s %12s", "Band", "edge", "f MHz", "C1 pF", "tune pF",
              "C2 pF");
  for (const BandRow& row : sheet.rows) write_row(out, row);
  out << line("\nStresses at each band's centre, %s W in the load", fig(value_of(s.P)).c_str())
      << line("  %-6s %-5s %13s %13s %13s", "Band", "Part", "peak volts", "rms amps", "kvar");
  for (const BandRow& row : sheet.rows) write_stress(out, row);
  out << "\nOver all bands\n"
      << line("  tune capacitor %s", span_text(sheet.tune_c1).c_str())
      << line("  C2             %s", span_text(sheet.c2).c_str())
      << line("\n  %-6s %12s %12s   coil taps", "Band", "L1 uH", "L2 uH");
  for (const BandRow& row : sheet.rows) {
    out << line("  %-6s %12s %12s", (band_name(row) + " m").c_str(), fig(row.l1_uh).c_str(),
                fig(row.l2_uh).c_str());
  }
}

}  // namespace pilnet::cli
