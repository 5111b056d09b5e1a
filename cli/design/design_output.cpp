#include <array>

#include "analysis/impedance.hpp"
#include "cli/coil/coil_output.hpp"
#include "cli/design/design_report.hpp"
#include "cli/design/panel_figures.hpp"
#include "cli/output/document.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/network_figures.hpp"
#include "cli/output/part_stress.hpp"

namespace pilnet::cli {
namespace {

using analysis::NetworkAnalysis;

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
     [](const NetworkAnalysis* a) { return impedance_node(a ? &a->zin : nullptr); }},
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
       return band_edges_node(a ? a->bandwidth_2to1 : std::nullopt);
     }},
}};

Node network_node(const std::optional<NetworkAnalysis>& a) {
  return record(kNetwork, a);
}

// The measured load at F, the span the file covers, and the harmonics it
// does not reach, which the network's are without (null without a network).
struct MeasuredRow {
  const MeasuredAtF* measured;
  const NetworkAnalysis* network;
};

constexpr Table<MeasuredRow, 4> kMeasured{{
    {"r_ohm", "ohms", "R", [](const MeasuredRow& m) { return Value(m.measured->z.real()); }},
    {"x_ohm", "ohms", "X", [](const MeasuredRow& m) { return Value(m.measured->z.imag()); }},
    {"span_mhz", "MHz", "span", nullptr,
     [](const MeasuredRow* m) {
       return span_node(m ? std::optional(m->measured->span_mhz) : std::nullopt);
     }},
    {"harmonics_left_out", "", "harmonics left out", nullptr,
     [](const MeasuredRow* m) {
       Node n;
       n.kind = Node::Kind::List;
       n.present = m != nullptr && m->network != nullptr;
       if (!n.present) return n;
       for (const int h : m->network->harmonics_left_out) {
         Node harmonic;
         harmonic.value = Value(h);
         n.items.push_back(std::move(harmonic));
       }
       return n;
     }},
}};

}  // namespace

Node design_node(const DesignReport& r) {
  const DesignState& s = r.at.design;
  Node inputs = inputs_node(s);
  const auto asked = [](const std::optional<WindingChoice>& c) {
    return winding_node(c ? &c->winding : nullptr, c ? c->awg : std::nullopt);
  };
  add_field(inputs, "l1_coil", asked(r.coils.l1));
  add_field(inputs, "l2_coil", asked(r.coils.l2));
  if (r.measured) add_field(inputs, "load_file", Value(r.measured->file));
  Node d = document(std::move(inputs));
  add_field(d, "screen", panel_texts(s));
  add_field(d, "values", panel_values(s));
  add_field(d, "explanation", r.at.explanation.empty() ? Value() : Value(r.at.explanation));
  if (r.measured) {
    const MeasuredRow m{&*r.measured, r.network ? &*r.network : nullptr};
    add_field(d, "measured_load", record(kMeasured, &m));
  }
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
    Node untrusted;
    untrusted.kind = Node::Kind::List;
    for (const int n : w.harmonics_untrusted) {
      Node harmonic;
      harmonic.value = Value(n);
      untrusted.items.push_back(std::move(harmonic));
    }
    add_field(windings, "harmonics_untrusted", std::move(untrusted));
    add_field(d, "windings", std::move(windings));
    add_field(d, "network_wound", network_node(w.network));
  }
  return d;
}

}  // namespace pilnet::cli
