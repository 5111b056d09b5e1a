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

struct BandOf {
  const BuildBand* b;
  SheetFlags flags;
};

const std::optional<analysis::Match>& match_of(const BuildEdge& e) {
  return e.r3.match;
}

constexpr Table<BuildEdge, 5> kEdge{{
    {"f_mhz", "MHz", "f", [](const BuildEdge& e) { return Value(e.f_mhz); }},
    {"c1_pf", "pF", "C1",
     [](const BuildEdge& e) { return match_of(e) ? Value(match_of(e)->c1_pf) : Value(); }},
    {"tune_pf", "pF", "tune", [](const BuildEdge& e) { return Value(e.r3.tune_pf); }},
    {"c2_pf", "pF", "C2",
     [](const BuildEdge& e) { return match_of(e) ? Value(match_of(e)->c2_pf) : Value(); }},
    {"stress", "", "stress", nullptr,
     [](const BuildEdge* e) { return stresses_node(e ? e->r3.stress : std::nullopt); }},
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

constexpr std::array<std::string_view, 4> kHarmonicIds{"2", "3", "4", "5"};

constexpr Table<analysis::HarmonicLevel, 2> kHarmonic{{
    {"n", "", "harmonic", [](const analysis::HarmonicLevel& h) { return Value(h.n); }},
    {"dbc", "dBc", "at the load", [](const analysis::HarmonicLevel& h) { return Value(h.dbc); }},
}};

Node harmonics_node(const BuildBand* b) {
  const bool given = b != nullptr && b->harmonics;
  Node n =
      fixed_list(kHarmonic, kHarmonicIds, [&](std::size_t i) -> const analysis::HarmonicLevel* {
        if (!given) return nullptr;
        for (const analysis::HarmonicLevel& h : *b->harmonics) {
          if (h.n == static_cast<int>(i) + 2) return &h;
        }
        return nullptr;
      });
  n.present = given;
  return n;
}

Value padder(const std::optional<analysis::Padder>& pad) {
  return pad ? Value(pad->pf) : Value();
}

const BuildBand* band_of(const BandOf* b) {
  return b ? b->b : nullptr;
}

constexpr Table<BandOf, 17> kBand{{
    {"band", "m", "Band", [](const BandOf& b) { return Value(b.b->band.name); }},
    {"f_mhz", "MHz", "f", nullptr,
     [](const BandOf* b) { return record(kFrequencies, band_of(b)); }},
    {"theta_deg", "deg", "THETA", [](const BandOf& b) { return Value(b.b->theta_deg); }},
    {"theta_raised", "", "raised", [](const BandOf& b) { return Value(b.b->theta_raised); }},
    {"l1_uh", "uH", "L1", [](const BandOf& b) { return Value(b.b->network.l1_uh); }},
    {"l2_uh", "uH", "L2", [](const BandOf& b) { return Value(b.b->network.l2_uh); }},
    {"q_loaded", "", "loaded Q", [](const BandOf& b) { return Value(b.b->q_loaded); }},
    {"edges", "", "R3 matched at", nullptr,
     [](const BandOf* b) { return record(kEdges, band_of(b)); }},
    {"c1_pf", "pF", "C1", nullptr,
     [](const BandOf* b) { return span_node(b ? b->b->c1_pf : std::nullopt); }},
    {"tune_pf", "pF", "tune", nullptr,
     [](const BandOf* b) { return span_node(b ? b->b->tune_pf : std::nullopt); }},
    {"c2_pf", "pF", "C2", nullptr,
     [](const BandOf* b) { return span_node(b ? b->b->c2_pf : std::nullopt); }},
    {"unmatched", "", "unmatched", [](const BandOf& b) { return Value(b.b->unmatched); }},
    {"tune_padder_pf", "pF", "tune padder",
     [](const BandOf& b) { return padder(b.b->tune_padder); }},
    {"load_padder_pf", "pF", "load padder",
     [](const BandOf& b) { return padder(b.b->load_padder); }},
    {"worst", "", "worst", nullptr,
     [](const BandOf* b) { return worst_node(b ? b->b->worst : std::nullopt); }},
    {"harmonics_dbc", "dBc", "harmonics", nullptr,
     [](const BandOf* b) { return harmonics_node(band_of(b)); }},
    {"flags", "", "flags", [](const BandOf& b) { return flag_keys(shown_flags(*b.b, b.flags)); }},
}};

struct EdgeOf {
  const BuildBand* b;
  Edge e;
  SheetFlags flags;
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
    {"flags", "", "flags", [](const EdgeOf& e) { return flag_keys(shown_flags(*e.b, e.flags)); }},
}};

}  // namespace

std::vector<analysis::BandFlag> shown_flags(const BuildBand& b, SheetFlags flags) {
  if (flags == SheetFlags::All) return b.flags;
  std::vector<analysis::BandFlag> shown;
  for (const analysis::BandFlag f : b.flags) {
    if (f == analysis::BandFlag::C1BelowCout || f == analysis::BandFlag::NoMatchAtEdge) {
      shown.push_back(f);
    }
  }
  return shown;
}

Node band_node(const BuildBand& b, SheetFlags flags) {
  const BandOf of{&b, flags};
  return record(kBand, &of);
}

Node bands_node(std::span<const BuildBand> bands, SheetFlags flags) {
  Node n;
  n.kind = Node::Kind::List;
  for (const BuildBand& b : bands) n.items.push_back(band_node(b, flags));
  return n;
}

std::vector<Node> edge_rows(std::span<const BuildBand> bands, SheetFlags flags) {
  std::vector<Node> rows;
  for (const BuildBand& b : bands) {
    for (const Edge e : analysis::kEdges) {
      const EdgeOf edge{&b, e, flags};
      rows.push_back(record(kEdgeRow, &edge));
    }
  }
  return rows;
}

}  // namespace pilnet::cli
