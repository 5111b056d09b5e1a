#include <string>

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
using analysis::BuildSheet;
using analysis::value_of;
using Json = nlohmann::ordered_json;

// [min, max], or null where no range is given.
Json range_json(const std::optional<analysis::Span>& range) {
  if (!range) return nullptr;
  return Json::array({json_number(range->min), json_number(range->max)});
}

Json inputs_json(const BuildSheet& sheet) {
  const DesignState& s = sheet.at.design;
  const analysis::BuildOptions& o = sheet.options;
  return {{"P", json_number(value_of(s.P))},
          {"V", json_number(value_of(s.V))},
          {"R3", json_number(value_of(s.R3))},
          {"THETA", json_number(value_of(s.THETA))},
          {"BETA", json_number(value_of(s.BETA))},
          {"QI", json_number(value_of(s.QI))},
          {"cout_pf", json_number(o.cout_pf)},
          {"tune_pf", range_json(o.tune_pf)},
          {"load_pf", range_json(o.load_pf)},
          {"swr", json_number(o.swr)},
          {"steps", o.steps},
          {"headroom_pf", json_number(o.headroom_pf)},
          {"max_q", json_number(o.max_q)},
          {"margin", json_number(o.margin)},
          {"conduction_deg", json_number(o.conduction_deg)},
          {"limit_dbc", json_number(o.limit_dbc)}};
}

// {edge, phase_deg (null for R3), r_ohm, x_ohm}.
Json load_json(const std::optional<analysis::LoadAt>& at) {
  if (!at) return nullptr;
  return {{"edge", std::string(kEdgeNames[at->edge])},
          {"phase_deg", json_number(at->phase_deg)},
          {"r_ohm", json_number(at->z.real())},
          {"x_ohm", json_number(at->z.imag())}};
}

Json levels_json(const std::optional<std::vector<analysis::HarmonicLevel>>& levels) {
  if (!levels) return nullptr;
  Json j = Json::array();
  for (const analysis::HarmonicLevel& h : *levels) {
    j.push_back({{"n", h.n}, {"dbc", json_number(h.dbc)}});
  }
  return j;
}

Json edges_json(const BuildBand& b) {
  Json edges = Json::array();
  for (const analysis::Edge e : analysis::kEdges) {
    const analysis::BuildEdge& edge = b.edges[e];
    const std::optional<analysis::Match>& m = edge.r3.match;
    edges.push_back({{"edge", std::string(kEdgeNames[e])},
                     {"f_mhz", json_number(edge.f_mhz)},
                     {"C1_pf", m ? json_number(m->c1_pf) : Json(nullptr)},
                     {"C2_pf", m ? json_number(m->c2_pf) : Json(nullptr)},
                     {"tune_pf", json_number(edge.r3.tune_pf)},
                     {"harmonics_dbc", levels_json(edge.r3.harmonics)}});
  }
  return edges;
}

Json padder_json(const std::optional<analysis::Padder>& pad) {
  return pad ? json_number(pad->pf) : Json(nullptr);
}

Json worst_json(const std::optional<analysis::Stresses>& worst) {
  if (!worst) return nullptr;
  Json j = {{"anode_v_peak", json_number(worst->anode_v_peak)}};
  j.update(parts_json(*worst));
  return j;
}

Json share_json(const std::optional<analysis::CapacitorShare>& s) {
  if (!s) return nullptr;
  return {{"v_peak", json_number(s->v_peak)},
          {"i_rms_a", json_number(s->i_rms)},
          {"padder_i_rms_a", json_number(s->padder_i_rms)}};
}

Json harmonics_json(const BuildBand& b) {
  if (!b.harmonics) return nullptr;
  Json levels = Json::array();
  for (const analysis::WorstHarmonic& h : *b.harmonics) {
    levels.push_back({{"n", h.n}, {"worst_dbc", json_number(h.dbc)}, {"at", load_json(h.at)}});
  }
  return levels;
}

Json band_json(const BuildBand& b) {
  return {
      {"band", std::string(b.band.name)},
      {"f_mhz",
       {{"low", json_number(b.band.from_mhz)},
        {"centre", json_number(b.centre_mhz)},
        {"high", json_number(b.band.to_mhz)}}},
      {"theta_deg", json_number(b.theta_deg)},
      {"theta_raised", b.theta_raised},
      {"theta_binding", load_json(b.theta_binding)},
      {"q_needed", json_number(b.q_needed)},
      {"L1_uh", json_number(b.network.l1_uh)},
      {"L2_uh", json_number(b.network.l2_uh)},
      {"q_loaded", json_number(b.q_loaded)},
      {"efficiency_percent",
       {{"centre", json_number(b.efficiency_pct)}, {"worst", json_number(b.worst_efficiency_pct)}}},
      {"input_power_w", json_number(b.input_power_w)},
      {"edges", edges_json(b)},
      {"C1_pf", span_json(b.c1_pf)},
      {"tune_pf", span_json(b.tune_pf)},
      {"C2_pf", span_json(b.c2_pf)},
      {"load_pf", span_json(b.load_pf)},
      {"unmatched", b.unmatched},
      {"loads", b.loads},
      {"tune_padder_pf", padder_json(b.tune_padder)},
      {"load_padder_pf", padder_json(b.load_padder)},
      {"worst", worst_json(b.worst)},
      {"tune", share_json(b.tune_share)},
      {"load", share_json(b.load_share)},
      {"anode_over_v_percent", json_number(b.anode_over_v_pct)},
      {"harmonics_dbc", harmonics_json(b)},
      {"flags", flag_keys_json(b.flags)}};
}

Json capacitor_json(const std::optional<analysis::CapacitorToBuy>& c) {
  if (!c) return nullptr;
  return {{"pf", span_json(c->pf)},           {"v_peak", json_number(c->v_peak)},
          {"i_rms", json_number(c->i_rms)},   {"rate_v", json_number(c->rate_v)},
          {"rate_a", json_number(c->rate_a)}, {"test_v_peak", json_number(c->test_v)}};
}

Json coil_json(const std::optional<analysis::CoilToBuy>& c) {
  if (!c) return nullptr;
  return {{"uh_max", json_number(c->uh_max)},
          {"v_peak", json_number(c->v_peak)},
          {"i_rms", json_number(c->i_rms)},
          {"rate_v", json_number(c->rate_v)},
          {"rate_a", json_number(c->rate_a)}};
}

Json names_json(std::span<const analysis::Band> bands) {
  Json j = Json::array();
  for (const analysis::Band& b : bands) j.push_back(std::string(b.name));
  return j;
}

Json padders_json(const analysis::PartsToBuy& p) {
  Json j = Json::array();
  for (const analysis::PadderToBuy& pad : p.padders) {
    j.push_back({{"beside", pad.beside == analysis::Variable::Tune ? "tune" : "load"},
                 {"pf", json_number(pad.pf)},
                 {"bands", names_json(pad.bands)},
                 {"v_peak", json_number(pad.v_peak)},
                 {"i_rms_a", json_number(pad.i_rms)},
                 {"rate_v_peak", json_number(pad.rate_v)},
                 {"rate_i_rms_a", json_number(pad.rate_a)}});
  }
  return j;
}

Json left_out_json(const analysis::PartsToBuy& p) {
  Json j = Json::array();
  for (const analysis::LeftOut& l : p.left_out) {
    j.push_back({{"band", std::string(l.band.name)}, {"flags", flag_keys_json(l.why)}});
  }
  return j;
}

}  // namespace

Json build_sheet_json(const PartsReport& r) {
  const BuildSheet& sheet = r.sheet;
  Json bands = Json::array();
  for (const BuildBand& b : sheet.bands) bands.push_back(band_json(b));
  const analysis::PartsToBuy& p = sheet.parts;
  Json j;
  j["inputs"] = inputs_json(sheet);
  j["bands"] = bands;
  j["parts"] = {{"tune", capacitor_json(p.tune)},
                {"load", capacitor_json(p.load)},
                {"L1", coil_json(p.l1)},
                {"L2", coil_json(p.l2)}};
  j["padders"] = padders_json(p);
  j["buy_bands"] = names_json(p.bands);
  j["left_out"] = left_out_json(p);
  j["ratings"] = std::string(kRatingsNote[0]) + " " + std::string(kRatingsNote[1]);
  if (has_coils(r)) j["coils"] = coils_json(r);
  return j;
}

}  // namespace pilnet::cli
