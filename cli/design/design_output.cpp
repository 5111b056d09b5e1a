#include <array>

#include "analysis/impedance.hpp"
#include "cli/coil/coil_output.hpp"
#include "cli/design/design_report.hpp"
#include "cli/design/panel_figures.hpp"
#include "cli/output/document.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/part_stress.hpp"

namespace pilnet::cli {
namespace {

using analysis::NetworkAnalysis;

struct Impedance {
  analysis::Complex z;
};

constexpr Table<Impedance, 4> kImpedance{{
    {"r_ohm", "ohms", "R", [](const Impedance& i) { return Value(i.z.real()); }},
    {"x_ohm", "ohms", "X", [](const Impedance& i) { return Value(i.z.imag()); }},
    {"z_ohm", "ohms", "|Z|", [](const Impedance& i) { return Value(std::abs(i.z)); }},
    {"angle_deg", "deg", "angle",
     [](const Impedance& i) { return Value(analysis::angle_deg(i.z)); }},
}};

constexpr Table<analysis::Stresses, 2> kLoad{{
    {"v_peak", "V", "peak volts", [](const analysis::Stresses& s) { return Value(s.load_v_peak); }},
    {"i_rms_a", "A", "rms current",
     [](const analysis::Stresses& s) { return Value(s.load_i_rms); }},
}};

constexpr Table<analysis::HarmonicAttenuation, 3> kHarmonic{{
    {"n", "", "harmonic", [](const analysis::HarmonicAttenuation& h) { return Value(h.n); }},
    {"equal_voltage_db", "dB", "for equal anode voltage",
     [](const analysis::HarmonicAttenuation& h) { return Value(h.equal_voltage_db); }},
    {"equal_current_db", "dB", "for equal anode current",
     [](const analysis::HarmonicAttenuation& h) { return Value(h.equal_current_db); }},
}};

struct Band2to1 {
  analysis::BandEdges edges;
};

constexpr Table<Band2to1, 2> kBandEdges{{
    {"min", "MHz", "from", [](const Band2to1& b) { return Value(b.edges.low_mhz); }},
    {"max", "MHz", "up to", [](const Band2to1& b) { return Value(b.edges.high_mhz); }},
}};

constexpr Table<NetworkAnalysis, 11> kNetwork{{
    {"anode_v_peak", "V peak", "Anode drive",
     [](const NetworkAnalysis& a) { return Value(a.power.anode_v_peak); }},
    {"input_power_w", "W", "Input power",
     [](const NetworkAnalysis& a) { return Value(a.power.input_power_w); }},
    {"efficiency_percent",
     "%",
     "Efficiency, Pout/Pin",
     [](const NetworkAnalysis& a) { return Value(a.efficiency * 100); },
     nullptr,
     {'f', 2}},
    {"z_in", "", "Input impedance", nullptr,
     [](const NetworkAnalysis* a) {
       const Impedance z{a ? a->zin : analysis::Complex{}};
       return record(kImpedance, a ? &z : nullptr);
     }},
    {"stress", "", "Parts", nullptr,
     [](const NetworkAnalysis* a) { return stresses_node(a ? &a->power : nullptr); }},
    {"load", "", "Load", nullptr,
     [](const NetworkAnalysis* a) { return record(kLoad, a ? &a->power : nullptr); }},
    {"q_loaded", "", "Loaded Q (R1/XC1)",
     [](const NetworkAnalysis& a) { return Value(a.q_loaded); }},
    {"q_stored_energy", "", "Q by stored energy",
     [](const NetworkAnalysis& a) { return Value(a.q_stored_energy); }},
    {"harmonics", "", "Harmonic attenuation at the load", nullptr,
     [](const NetworkAnalysis* a) {
       Node n = a ? list(kHarmonic, a->harmonics)
                  : list(kHarmonic, std::vector<analysis::HarmonicAttenuation>{});
       n.present = a != nullptr;
       return n;
     }},
    {"swr",
     "",
     "SWR at F against R1",
     [](const NetworkAnalysis& a) { return Value(a.swr); },
     nullptr,
     {'f', 3}},
    {"bandwidth_2to1_mhz", "MHz", "2:1 bandwidth", nullptr,
     [](const NetworkAnalysis* a) {
       if (a == nullptr || !a->bandwidth_2to1) {
         Node none = record(kBandEdges, static_cast<const Band2to1*>(nullptr));
         return none;
       }
       const Band2to1 b{*a->bandwidth_2to1};
       return record(kBandEdges, &b);
     }},
}};

Node network_node(const std::optional<NetworkAnalysis>& a) {
  return record(kNetwork, a);
}

}  // namespace

Node design_node(const DesignReport& r) {
  const DesignState& s = r.at.design;
  Node inputs = inputs_node(s);
  const auto asked = [](const std::optional<WindingChoice>& c) {
    return winding_node(c ? &c->winding : nullptr, c ? c->awg : std::nullopt);
  };
  add_field(inputs, "l1_coil", asked(r.coils.l1));
  add_field(inputs, "l2_coil", asked(r.coils.l2));
  Node d = document(std::move(inputs));
  add_field(d, "screen", panel_texts(s));
  add_field(d, "values", panel_values(s));
  add_field(d, "explanation", r.at.explanation.empty() ? Value() : Value(r.at.explanation));
  add_field(d, "network", network_node(r.network));
  if (r.windings) {
    const analysis::DesignWindings& w = *r.windings;
    Node windings;
    windings.kind = Node::Kind::Record;
    const auto coil = [](const std::optional<analysis::LoadedCoil>& c,
                         const std::optional<WindingChoice>& choice) {
      if (!c) return coil_node(nullptr);
      const CoilAsked a{*c, choice ? choice->awg : std::nullopt};
      return coil_node(&a);
    };
    add_field(windings, "l1", coil(w.l1, r.coils.l1));
    add_field(windings, "l2", coil(w.l2, r.coils.l2));
    add_field(d, "windings", std::move(windings));
    add_field(d, "network_wound", network_node(w.network));
  }
  return d;
}

}  // namespace pilnet::cli
