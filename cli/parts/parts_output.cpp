#include <array>

#include "analysis/design_point.hpp"
#include "cli/coil/coil_output.hpp"
#include "cli/output/band_flags.hpp"
#include "cli/output/document.hpp"
#include "cli/output/edge_names.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/part_stress.hpp"
#include "cli/parts/parts_report.hpp"
#include "cli/parts/tapped_coil_output.hpp"

namespace pilnet::cli {
namespace {

using analysis::BuildBand;
using analysis::BuildEdge;
using analysis::BuildSheet;
using analysis::value_of;

constexpr Table<BuildEdge, 4> kEdge{{
    {"f_mhz", "MHz", "f", [](const BuildEdge& e) { return Value(e.f_mhz); }},
    {"c1_pf", "pF", "C1", [](const BuildEdge& e) { return e.r3 ? Value(e.r3->c1_pf) : Value(); }},
    {"tune_pf", "pF", "tune", [](const BuildEdge& e) { return Value(e.tune_pf); }},
    {"c2_pf", "pF", "C2", [](const BuildEdge& e) { return e.r3 ? Value(e.r3->c2_pf) : Value(); }},
}};

constexpr Table<BuildBand, 3> kBandFrequencies{{
    {"min", "MHz", "from", [](const BuildBand& b) { return Value(b.band.from_mhz); }},
    {"max", "MHz", "to", [](const BuildBand& b) { return Value(b.band.to_mhz); }},
    {"centre", "MHz", "centre", [](const BuildBand& b) { return Value(b.centre_mhz); }},
}};

constexpr Table<BuildBand, 3> kEdges{{
    {"low", "", "low", nullptr,
     [](const BuildBand* b) { return record(kEdge, b ? &b->edges[analysis::kLow] : nullptr); }},
    {"centre", "", "centre", nullptr,
     [](const BuildBand* b) { return record(kEdge, b ? &b->edges[analysis::kCentre] : nullptr); }},
    {"high", "", "high", nullptr,
     [](const BuildBand* b) { return record(kEdge, b ? &b->edges[analysis::kHigh] : nullptr); }},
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

constexpr Table<BuildBand, 17> kBand{{
    {"band", "m", "Band", [](const BuildBand& b) { return Value(b.band.name); }},
    {"f_mhz", "MHz", "f", nullptr, [](const BuildBand* b) { return record(kBandFrequencies, b); }},
    {"theta_deg", "deg", "THETA", [](const BuildBand& b) { return Value(b.theta_deg); }},
    {"theta_raised", "", "raised", [](const BuildBand& b) { return Value(b.theta_raised); }},
    {"l1_uh", "uH", "L1", [](const BuildBand& b) { return Value(b.network.l1_uh); }},
    {"l2_uh", "uH", "L2", [](const BuildBand& b) { return Value(b.network.l2_uh); }},
    {"q_loaded", "", "loaded Q", [](const BuildBand& b) { return Value(b.q_loaded); }},
    {"edges", "", "R3 matched at", nullptr, [](const BuildBand* b) { return record(kEdges, b); }},
    {"c1_pf", "pF", "C1", nullptr,
     [](const BuildBand* b) { return span_node(b ? b->c1_pf : std::nullopt); }},
    {"tune_pf", "pF", "tune", nullptr,
     [](const BuildBand* b) { return span_node(b ? b->tune_pf : std::nullopt); }},
    {"c2_pf", "pF", "C2", nullptr,
     [](const BuildBand* b) { return span_node(b ? b->c2_pf : std::nullopt); }},
    {"unmatched", "", "unmatched", [](const BuildBand& b) { return Value(b.unmatched); }},
    {"tune_padder_pf", "pF", "tune padder",
     [](const BuildBand& b) { return padder(b.tune_padder); }},
    {"load_padder_pf", "pF", "load padder",
     [](const BuildBand& b) { return padder(b.load_padder); }},
    {"worst", "", "worst", nullptr,
     [](const BuildBand* b) { return worst_node(b ? b->worst : std::nullopt); }},
    {"harmonics_dbc", "dBc", "harmonics", nullptr, harmonics_node},
    {"flags", "", "flags", [](const BuildBand& b) { return flag_keys(b.flags); }},
}};

constexpr Table<analysis::CapacitorToBuy, 5> kCapacitor{{
    {"pf", "pF", "range", nullptr,
     [](const analysis::CapacitorToBuy* c) {
       return span_node(c ? std::optional(c->pf) : std::nullopt);
     }},
    {"v_peak", "V", "peak V", [](const analysis::CapacitorToBuy& c) { return Value(c.v_peak); }},
    {"i_rms_a", "A", "rms A", [](const analysis::CapacitorToBuy& c) { return Value(c.i_rms); }},
    {"rate_v_peak", "V", "rate V",
     [](const analysis::CapacitorToBuy& c) { return Value(c.rate_v); }},
    {"rate_i_rms_a", "A", "rate A",
     [](const analysis::CapacitorToBuy& c) { return Value(c.rate_a); }},
}};

constexpr Table<analysis::CoilToBuy, 4> kCoil{{
    {"uh", "uH", "most", [](const analysis::CoilToBuy& c) { return Value(c.uh_max); }},
    {"v_peak", "V", "peak V", [](const analysis::CoilToBuy& c) { return Value(c.v_peak); }},
    {"i_rms_a", "A", "rms A", [](const analysis::CoilToBuy& c) { return Value(c.i_rms); }},
    {"rate_i_rms_a", "A", "rate A", [](const analysis::CoilToBuy& c) { return Value(c.rate_a); }},
}};

constexpr Table<analysis::PartsToBuy, 4> kParts{{
    {"tune", "", "tune", nullptr,
     [](const analysis::PartsToBuy* p) { return record(kCapacitor, p ? p->tune : std::nullopt); }},
    {"load", "", "load", nullptr,
     [](const analysis::PartsToBuy* p) { return record(kCapacitor, p ? p->load : std::nullopt); }},
    {"l1", "", "L1", nullptr,
     [](const analysis::PartsToBuy* p) { return record(kCoil, p ? p->l1 : std::nullopt); }},
    {"l2", "", "L2", nullptr,
     [](const analysis::PartsToBuy* p) { return record(kCoil, p ? p->l2 : std::nullopt); }},
}};

Node span_or_none(const std::optional<analysis::Span>& span) {
  Node n = span_node(span);
  n.present = span.has_value();
  return n;
}

Node inputs_of(const PartsReport& r) {
  const analysis::BuildOptions& o = r.sheet.options;
  Node inputs = inputs_node(r.sheet.at.design, false);
  add_field(inputs, "cout_pf", Value(o.cout_pf));
  add_field(inputs, "tune_pf", span_or_none(o.tune_pf));
  add_field(inputs, "load_pf", span_or_none(o.load_pf));
  add_field(inputs, "swr", Value(o.swr));
  add_field(inputs, "steps", Value(o.steps));
  add_field(inputs, "margin", Value(o.margin));
  add_field(inputs, "conduction_deg", Value(o.conduction_deg));
  add_field(inputs, "limit_dbc", Value(o.limit_dbc));
  const auto asked = [](const std::optional<WindingChoice>& c) {
    return winding_node(c ? &c->winding : nullptr, c ? c->awg : std::nullopt);
  };
  add_field(inputs, "l1_coil", asked(r.coils.l1));
  add_field(inputs, "l2_coil", asked(r.coils.l2));
  return inputs;
}

}  // namespace

Node parts_node(const PartsReport& r) {
  const BuildSheet& sheet = r.sheet;
  Node d = document(inputs_of(r));
  add_field(d, "bands", list(kBand, sheet.bands));
  add_field(d, "parts", record(kParts, &sheet.parts));
  if (has_coils(r)) add_field(d, "coils", coils_node(r));
  return d;
}

std::vector<Node> parts_rows(const PartsReport& r) {
  std::vector<Node> rows;
  for (const BuildBand& b : r.sheet.bands) {
    Node row = record(kBand, &b);
    if (has_coils(r)) {
      for (Member& f : tap_fields(r, b)) row.fields.push_back(std::move(f));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pilnet::cli
