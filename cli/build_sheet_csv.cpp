#include <string>
#include <vector>

#include "analysis/design_point.hpp"
#include "cli/band_flags.hpp"
#include "cli/build_sheet_report.hpp"
#include "cli/edge_names.hpp"
#include "cli/part_stress.hpp"
#include "cli/script_numbers.hpp"
#include "cli/tapped_coil_output.hpp"

namespace pilnet::cli {
namespace {

using analysis::BuildBand;

std::string span_cells(const std::optional<analysis::Span>& span) {
  return span ? csv_number(span->min) + ',' + csv_number(span->max) : ",";
}

std::string padder_cell(const std::optional<analysis::Padder>& pad) {
  return pad ? csv_number(pad->pf) : std::string();
}

// The load's edge, phase, R and X; empty cells where there is none.
std::string load_cells(const std::optional<analysis::LoadAt>& at) {
  if (!at) return ",,,";
  return std::string(kEdgeNames[at->edge]) + ',' + csv_number(at->phase_deg) + ',' +
         csv_number(at->z.real()) + ',' + csv_number(at->z.imag());
}

// A variable's voltage, own current and its padder's.
std::string share_cells(const std::optional<analysis::CapacitorShare>& s) {
  if (!s) return ",,";
  return csv_number(s->v_peak) + ',' + csv_number(s->i_rms) + ',' + csv_number(s->padder_i_rms);
}

// The worst levels of harmonics 2 to 5, empty where there is none.
std::string harmonic_cells(const BuildBand& b) {
  std::string text;
  for (int n = 2; n <= 5; ++n) {
    std::optional<double> dbc;
    if (b.harmonics) {
      for (const analysis::WorstHarmonic& h : *b.harmonics) {
        if (h.n == n) dbc = h.dbc;
      }
    }
    text += (n == 2 ? "" : ",") + csv_number(dbc);
  }
  return text;
}

}  // namespace

void write_build_sheet_csv(std::ostream& out, const PartsReport& r) {
  const analysis::BuildSheet& sheet = r.sheet;
  const bool taps = has_coils(r);
  out << "band,f_low_mhz,f_centre_mhz,f_high_mhz,theta_deg,theta_raised,"
         "theta_binding_edge,theta_binding_phase_deg,theta_binding_r_ohm,theta_binding_x_ohm,"
         "q_needed,q_loaded,L1_uh,L2_uh,efficiency_centre_pct,efficiency_worst_pct,"
         "input_power_w,C1_low_pf,C2_low_pf,C1_centre_pf,C2_centre_pf,C1_high_pf,C2_high_pf,"
         "C1_min_pf,C1_max_pf,tune_min_pf,tune_max_pf,C2_min_pf,C2_max_pf,load_min_pf,"
         "load_max_pf,unmatched,loads,tune_padder_pf,load_padder_pf,anode_v_peak,"
      << parts_csv_header()
      << ",tune_v_peak,tune_i_rms,tune_padder_i_rms,load_v_peak,load_i_rms,load_padder_i_rms,"
         "anode_over_v_pct,h2_dbc,h3_dbc,h4_dbc,h5_dbc,"
      << (taps ? tap_csv_header() + ',' : "") << "flags\n";
  for (const BuildBand& b : sheet.bands) {
    out << b.band.name << ',' << csv_number(b.band.from_mhz) << ',' << csv_number(b.centre_mhz)
        << ',' << csv_number(b.band.to_mhz) << ',' << csv_number(b.theta_deg) << ','
        << (b.theta_raised ? "true" : "false") << ',' << load_cells(b.theta_binding) << ','
        << csv_number(b.q_needed) << ',' << csv_number(b.q_loaded) << ','
        << csv_number(b.network.l1_uh) << ',' << csv_number(b.network.l2_uh) << ','
        << csv_number(b.efficiency_pct) << ',' << csv_number(b.worst_efficiency_pct) << ','
        << csv_number(b.input_power_w);
    for (const analysis::BuildEdge& edge : b.edges) {
      const std::optional<analysis::Match>& m = edge.r3.match;
      out << ',' << (m ? csv_number(m->c1_pf) + ',' + csv_number(m->c2_pf) : ",");
    }
    out << ',' << span_cells(b.c1_pf) << ',' << span_cells(b.tune_pf) << ',' << span_cells(b.c2_pf)
        << ',' << span_cells(b.load_pf) << ',' << b.unmatched << ',' << b.loads << ','
        << padder_cell(b.tune_padder) << ',' << padder_cell(b.load_padder) << ','
        << (b.worst ? csv_number(b.worst->anode_v_peak) : std::string()) << ','
        << parts_csv_cells(b.worst) << ',' << share_cells(b.tune_share) << ','
        << share_cells(b.load_share) << ',' << csv_number(b.anode_over_v_pct) << ','
        << harmonic_cells(b) << ',' << (taps ? tap_csv_cells(r, b) + ',' : "")
        << flag_keys_cell(b.flags) << '\n';
  }
}

}  // namespace pilnet::cli
