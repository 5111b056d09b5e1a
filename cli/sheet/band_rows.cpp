#include "cli/sheet/band_rows.hpp"

#include <array>
#include <string_view>

#include "cli/output/band_flags.hpp"
#include "cli/output/edge_names.hpp"
#include "cli/output/part_stress.hpp"

namespace pilnet::cli {
namespace {

using analysis::BuildBand;
using analysis::BuildEdge;
using analysis::Edge;
using analysis::LoadAt;

constexpr Table<LoadAt, 4> kLoadAt{{
    {"edge", "", "edge", [](const LoadAt& l) { return Value(kEdgeNames[l.edge]); }},
    {"phase_deg", "deg", "phase", [](const LoadAt& l) { return Value(l.phase_deg); }},
    {"r_ohm", "ohms", "R", [](const LoadAt& l) { return Value(l.z.real()); }},
    {"x_ohm", "ohms", "X", [](const LoadAt& l) { return Value(l.z.imag()); }},
}};

constexpr std::array<std::string_view, 4> kHarmonicIds{"2", "3", "4", "5"};

constexpr Table<analysis::HarmonicLevel, 2> kLevel{{
    {"n", "", "harmonic", [](const analysis::HarmonicLevel& h) { return Value(h.n); }},
    {"dbc", "dBc", "at the load", [](const analysis::HarmonicLevel& h) { return Value(h.dbc); }},
}};

// Harmonics 2 to 5 by n: JSON's array, CSV's "key.n.sub"; none where no
// conduction angle is given or nothing is matched.
template <class Level, std::size_t N>
Node harmonics_by_n(const Table<Level, N>& table, const std::vector<Level>* levels) {
  Node n = fixed_list(table, kHarmonicIds, [&](std::size_t i) -> const Level* {
    if (levels == nullptr) return nullptr;
    for (const Level& h : *levels) {
      if (h.n == static_cast<int>(i) + 2) return &h;
    }
    return nullptr;
  });
  n.present = levels != nullptr;
  return n;
}

const std::optional<analysis::Match>& match_of(const BuildEdge& e) {
  return e.r3.match;
}

constexpr Table<BuildEdge, 6> kEdge{{
    {"f_mhz", "MHz", "f", [](const BuildEdge& e) { return Value(e.f_mhz); }},
    {"c1_pf", "pF", "C1",
     [](const BuildEdge& e) { return match_of(e) ? Value(match_of(e)->c1_pf) : Value(); }},
    {"tune_pf", "pF", "tune", [](const BuildEdge& e) { return Value(e.r3.tune_pf); }},
    {"c2_pf", "pF", "C2",
     [](const BuildEdge& e) { return match_of(e) ? Value(match_of(e)->c2_pf) : Value(); }},
    {"stress", "", "stress", nullptr,
     [](const BuildEdge* e) { return stresses_node(e ? e->r3.stress : std::nullopt); }},
    {"harmonics_dbc", "dBc", "harmonics", nullptr,
     [](const BuildEdge* e) {
       return harmonics_by_n(kLevel, e && e->r3.harmonics ? &*e->r3.harmonics : nullptr);
     }},
}};

Node edge_node(const BuildBand* b, Edge e) {
  return record(kEdge, b ? &b->edges[e] : nullptr);
}

constexpr Table<BuildBand, 3> kEdges{{
    {"low", "", "low", nullptr, [](const BuildBand* b) { return edge_node(b, analysis::kLow); }},
    {"centre", "", "centre", nullptr,
     [](const BuildBand* b) { return edge_node(b, analysis::kCentre); }},
    {"high", "", "high", nullptr, [](const BuildBand* b) { return edge_node(b, analysis::kHigh); }},
}};

constexpr Table<BuildBand, 3> kFrequencies{{
    {"min", "MHz", "from", [](const BuildBand& b) { return Value(b.band.from_mhz); }},
    {"max", "MHz", "to", [](const BuildBand& b) { return Value(b.band.to_mhz); }},
    {"centre", "MHz", "centre", [](const BuildBand& b) { return Value(b.centre_mhz); }},
}};

constexpr Table<BuildBand, 2> kEfficiency{{
    {"centre", "%", "at the centre", [](const BuildBand& b) { return Value(b.efficiency_pct); }},
    {"worst", "%", "worst", [](const BuildBand& b) { return Value(b.worst_efficiency_pct); }},
}};

constexpr Table<analysis::Stresses, 1> kAnode{{
    {"anode_v_peak", "V", "anode",
     [](const analysis::Stresses& s) { return Value(s.anode_v_peak); }},
}};

// The worst figures: the anode's swing, then the four parts'.
Node worst_node(const std::optional<analysis::Stresses>& worst) {
  Node n = record(kAnode, worst);
  for (Member& f : stresses_node(worst).fields) n.fields.push_back(std::move(f));
  return n;
}

constexpr Table<analysis::CapacitorShare, 3> kShare{{
    {"v_peak", "V", "peak volts",
     [](const analysis::CapacitorShare& s) { return Value(s.v_peak); }},
    {"i_rms_a", "A", "rms current",
     [](const analysis::CapacitorShare& s) { return Value(s.i_rms); }},
    {"padder_i_rms_a", "A", "padder's rms current",
     [](const analysis::CapacitorShare& s) { return Value(s.padder_i_rms); }},
}};

constexpr Table<analysis::WorstHarmonic, 3> kWorstHarmonic{{
    {"n", "", "harmonic", [](const analysis::WorstHarmonic& h) { return Value(h.n); }},
    {"worst_dbc", "dBc", "worst at the load",
     [](const analysis::WorstHarmonic& h) { return Value(h.dbc); }},
    {"at", "", "at", nullptr,
     [](const analysis::WorstHarmonic* h) { return load_at_node(h ? h->at : std::nullopt); }},
}};

Value padder(const std::optional<analysis::Padder>& pad) {
  return pad ? Value(pad->pf) : Value();
}

Node span_of(const BuildBand* b, std::optional<analysis::Span> BuildBand::*span) {
  return span_node(b ? b->*span : std::nullopt);
}

constexpr Table<BuildBand, 26> kBand{{
    {"band", "m", "Band", [](const BuildBand& b) { return Value(b.band.name); }},
    {"f_mhz", "MHz", "f", nullptr, [](const BuildBand* b) { return record(kFrequencies, b); }},
    {"theta_deg", "deg", "THETA", [](const BuildBand& b) { return Value(b.theta_deg); }},
    {"theta_raised", "", "raised", [](const BuildBand& b) { return Value(b.theta_raised); }},
    {"theta_binding", "", "the load that sets THETA", nullptr,
     [](const BuildBand* b) { return load_at_node(b ? b->theta_binding : std::nullopt); }},
    {"q_needed", "", "loaded Q MIN needs", [](const BuildBand& b) { return Value(b.q_needed); }},
    {"q_loaded", "", "loaded Q", [](const BuildBand& b) { return Value(b.q_loaded); }},
    {"l1_uh", "uH", "L1", [](const BuildBand& b) { return Value(b.network.l1_uh); }},
    {"l2_uh", "uH", "L2", [](const BuildBand& b) { return Value(b.network.l2_uh); }},
    {"efficiency_percent", "%", "efficiency", nullptr,
     [](const BuildBand* b) { return record(kEfficiency, b); }},
    {"input_power_w", "W", "input power",
     [](const BuildBand& b) { return Value(b.input_power_w); }},
    {"edges", "", "R3 matched at", nullptr, [](const BuildBand* b) { return record(kEdges, b); }},
    {"c1_pf", "pF", "C1", nullptr,
     [](const BuildBand* b) { return span_of(b, &BuildBand::c1_pf); }},
    {"c2_pf", "pF", "C2", nullptr,
     [](const BuildBand* b) { return span_of(b, &BuildBand::c2_pf); }},
    {"tune_pf", "pF", "tune variable", nullptr,
     [](const BuildBand* b) { return span_of(b, &BuildBand::tune_pf); }},
    {"load_pf", "pF", "load variable", nullptr,
     [](const BuildBand* b) { return span_of(b, &BuildBand::load_pf); }},
    {"tune_padder_pf", "pF", "tune padder",
     [](const BuildBand& b) { return padder(b.tune_padder); }},
    {"load_padder_pf", "pF", "load padder",
     [](const BuildBand& b) { return padder(b.load_padder); }},
    {"loads", "", "loads", [](const BuildBand& b) { return Value(b.loads); }},
    {"unmatched", "", "unmatched", [](const BuildBand& b) { return Value(b.unmatched); }},
    {"worst", "", "worst", nullptr,
     [](const BuildBand* b) { return worst_node(b ? b->worst : std::nullopt); }},
    {"tune", "", "tune variable's own", nullptr,
     [](const BuildBand* b) { return record(kShare, b ? b->tune_share : std::nullopt); }},
    {"load", "", "load variable's own", nullptr,
     [](const BuildBand* b) { return record(kShare, b ? b->load_share : std::nullopt); }},
    {"anode_over_v_percent", "%", "anode swing above V",
     [](const BuildBand& b) { return Value(b.anode_over_v_pct); }},
    {"harmonics_dbc", "dBc", "harmonics", nullptr,
     [](const BuildBand* b) {
       return harmonics_by_n(kWorstHarmonic, b && b->harmonics ? &*b->harmonics : nullptr);
     }},
    {"flags", "", "flags", [](const BuildBand& b) { return flag_keys(b.flags); }},
}};

struct EdgeOf {
  const BuildBand* b;
  Edge e;
};

constexpr Table<EdgeOf, 9> kEdgeRow{{
    {"band", "m", "Band", [](const EdgeOf& e) { return Value(e.b->band.name); }},
    {"edge", "", "edge", [](const EdgeOf& e) { return Value(kEdgeNames[e.e]); }},
    {"f_mhz", "MHz", "f", [](const EdgeOf& e) { return Value(e.b->edges[e.e].f_mhz); }},
    {"l1_uh", "uH", "L1", [](const EdgeOf& e) { return Value(e.b->network.l1_uh); }},
    {"l2_uh", "uH", "L2", [](const EdgeOf& e) { return Value(e.b->network.l2_uh); }},
    {"c1_pf", "pF", "C1", [](const EdgeOf& e) { return kEdge[1].get(e.b->edges[e.e]); }},
    {"tune_pf", "pF", "tune", [](const EdgeOf& e) { return kEdge[2].get(e.b->edges[e.e]); }},
    {"c2_pf", "pF", "C2", [](const EdgeOf& e) { return kEdge[3].get(e.b->edges[e.e]); }},
    {"flags", "", "flags", [](const EdgeOf& e) { return flag_keys(e.b->flags); }},
}};

constexpr Table<analysis::LeftOut, 2> kLeftOut{{
    {"band", "m", "band", [](const analysis::LeftOut& l) { return Value(l.band.name); }},
    {"flags", "", "why", [](const analysis::LeftOut& l) { return flag_keys(l.why); }},
}};

}  // namespace

Node left_out_node(std::span<const analysis::LeftOut> left_out) {
  return list(kLeftOut, left_out);
}

Node load_at_node(const std::optional<analysis::LoadAt>& at) {
  return record(kLoadAt, at);
}

Node band_node(const BuildBand& b) {
  return record(kBand, &b);
}

Node bands_node(std::span<const BuildBand> bands) {
  Node n;
  n.kind = Node::Kind::List;
  for (const BuildBand& b : bands) n.items.push_back(band_node(b));
  return n;
}

std::vector<Node> edge_rows(std::span<const BuildBand> bands) {
  std::vector<Node> rows;
  for (const BuildBand& b : bands) {
    for (const Edge e : analysis::kEdges) {
      const EdgeOf edge{&b, e};
      rows.push_back(record(kEdgeRow, &edge));
    }
  }
  return rows;
}

}  // namespace pilnet::cli
