#include "cli/design_json.hpp"

#include <cmath>

#include "analysis/impedance.hpp"

namespace pilnet::cli {
namespace {

using Json = nlohmann::ordered_json;

// Full precision; null where the design has no value.
Json number(long double x) {
  if (!std::isfinite(x)) return nullptr;
  return static_cast<double>(x);
}

Json inputs(const DesignState& s) {
  return {{"F", number(s.F)},   {"P", number(s.P)},         {"V", number(s.V)},
          {"R3", number(s.R3)}, {"THETA", number(s.THETA)}, {"BETA", number(s.BETA)},
          {"QI", number(s.QI)}};
}

Json part(const analysis::PartStress& p, bool coil) {
  Json j = {{"v_peak", p.v_peak}, {"i_rms", p.i_rms}, {"kvar", p.kvar}};
  if (coil) j["loss_w"] = p.loss_w;
  return j;
}

Json harmonics(const std::vector<analysis::HarmonicAttenuation>& hs) {
  Json j = Json::array();
  for (const analysis::HarmonicAttenuation& h : hs) {
    j.push_back({{"n", h.n},
                 {"equal_voltage_db", number(h.equal_voltage_db)},
                 {"equal_current_db", number(h.equal_current_db)}});
  }
  return j;
}

Json bandwidth(const std::optional<analysis::BandEdges>& b) {
  if (!b) return nullptr;
  auto edge = [](const std::optional<double>& f) { return f ? Json(*f) : Json(nullptr); };
  return Json::array({edge(b->low_mhz), edge(b->high_mhz)});
}

Json network(const analysis::NetworkAnalysis& a) {
  const analysis::Stresses& st = a.power;
  return {{"anode_v_peak", st.anode_v_peak},
          {"input_power_w", st.input_power_w},
          {"efficiency", a.efficiency},
          {"input",
           {{"R", a.zin.real()},
            {"X", a.zin.imag()},
            {"Z", std::abs(a.zin)},
            {"angle_deg", analysis::angle_deg(a.zin)}}},
          {"C1", part(st.c1, false)},
          {"L1", part(st.l1, true)},
          {"C2", part(st.c2, false)},
          {"L2", part(st.l2, true)},
          {"load", {{"v_peak", st.load_v_peak}, {"i_rms", st.load_i_rms}}},
          {"q", {{"loaded", a.q_loaded}, {"stored_energy", a.q_stored_energy}}},
          {"harmonics", harmonics(a.harmonics)},
          {"bandwidth_2to1_mhz", bandwidth(a.bandwidth_2to1)}};
}

}  // namespace

Json design_json(const DesignReport& r) {
  Json screen = Json::object(), values = Json::object();
  for (const std::string_view key : kReportKeys) {
    const PanelField& f = panel_field(key);
    screen[std::string(key)] = screen_text(f, r.s);
    values[std::string(key)] = number(f.value(r.s));
  }
  Json j;
  j["inputs"] = inputs(r.s);
  j["screen"] = screen;
  j["values"] = values;
  j["explanation"] = r.explanation.empty() ? Json(nullptr) : Json(r.explanation);
  j["network"] = r.network ? network(*r.network) : Json(nullptr);
  return j;
}

}  // namespace pilnet::cli
