#include <array>

#include "analysis/design_point.hpp"
#include "cli/coil/coil_output.hpp"
#include "cli/output/document.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/part_stress.hpp"
#include "cli/parts/parts_report.hpp"
#include "cli/parts/tapped_coil_output.hpp"
#include "cli/sheet/band_rows.hpp"

namespace pilnet::cli {
namespace {

using analysis::BuildBand;
using analysis::BuildSheet;
using analysis::value_of;

constexpr Table<analysis::CapacitorToBuy, 6> kCapacitor{{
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
    {"test_v_peak", "V", "test V",
     [](const analysis::CapacitorToBuy& c) { return Value(c.test_v); }},
}};

constexpr Table<analysis::CoilToBuy, 5> kCoil{{
    {"uh", "uH", "most", [](const analysis::CoilToBuy& c) { return Value(c.uh_max); }},
    {"v_peak", "V", "peak V", [](const analysis::CoilToBuy& c) { return Value(c.v_peak); }},
    {"i_rms_a", "A", "rms A", [](const analysis::CoilToBuy& c) { return Value(c.i_rms); }},
    {"rate_v_peak", "V", "rate V", [](const analysis::CoilToBuy& c) { return Value(c.rate_v); }},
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

Value names_of(std::span<const analysis::Band> bands) {
  Value::Words names;
  for (const analysis::Band& b : bands) names.emplace_back(b.name);
  return names;
}

std::string_view variable_name(analysis::Variable v) {
  return v == analysis::Variable::Tune ? "tune" : "load";
}

constexpr Table<analysis::PadderToBuy, 7> kPadder{{
    {"beside", "", "beside",
     [](const analysis::PadderToBuy& p) { return Value(variable_name(p.beside)); }},
    {"pf", "pF", "padder", [](const analysis::PadderToBuy& p) { return Value(p.pf); }},
    {"bands", "", "bands", [](const analysis::PadderToBuy& p) { return names_of(p.bands); }},
    {"v_peak", "V", "peak V", [](const analysis::PadderToBuy& p) { return Value(p.v_peak); }},
    {"i_rms_a", "A", "rms A", [](const analysis::PadderToBuy& p) { return Value(p.i_rms); }},
    {"rate_v_peak", "V", "rate V", [](const analysis::PadderToBuy& p) { return Value(p.rate_v); }},
    {"rate_i_rms_a", "A", "rate A", [](const analysis::PadderToBuy& p) { return Value(p.rate_a); }},
}};

// A row of the buy list's CSV: a variable, a coil or a padder, each by its
// own figures; a figure a part has not is none.
struct BuyRow {
  std::string_view part;
  std::optional<std::string_view> beside;
  std::vector<analysis::Band> bands;
  std::optional<analysis::Span> pf;
  std::optional<double> uh, v_peak, i_rms, rate_v, rate_a, test_v;
};

constexpr Table<BuyRow, 10> kBuyRow{{
    {"part", "", "part", [](const BuyRow& r) { return Value(r.part); }},
    {"beside", "", "beside", [](const BuyRow& r) { return r.beside ? Value(*r.beside) : Value(); }},
    {"bands", "", "bands", [](const BuyRow& r) { return names_of(r.bands); }},
    {"pf", "pF", "range", nullptr,
     [](const BuyRow* r) { return span_node(r ? r->pf : std::nullopt); }},
    {"uh", "uH", "inductance", [](const BuyRow& r) { return Value(r.uh); }},
    {"v_peak", "V", "peak V", [](const BuyRow& r) { return Value(r.v_peak); }},
    {"i_rms_a", "A", "rms A", [](const BuyRow& r) { return Value(r.i_rms); }},
    {"rate_v_peak", "V", "rate V", [](const BuyRow& r) { return Value(r.rate_v); }},
    {"rate_i_rms_a", "A", "rate A", [](const BuyRow& r) { return Value(r.rate_a); }},
    {"test_v_peak", "V", "test V", [](const BuyRow& r) { return Value(r.test_v); }},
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
  add_field(inputs, "headroom_pf", Value(o.headroom_pf));
  add_field(inputs, "max_q", Value(o.max_q));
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

std::string ratings_note() {
  return std::string(kRatingsNote[0]) + " " + std::string(kRatingsNote[1]);
}

Node parts_node(const PartsReport& r) {
  const BuildSheet& sheet = r.sheet;
  Node d = document(inputs_of(r));
  add_field(d, "bands", bands_node(sheet.bands));
  add_field(d, "parts", record(kParts, &sheet.parts));
  add_field(d, "padders", list(kPadder, sheet.parts.padders));
  add_field(d, "buy_bands", names_of(sheet.parts.bands));
  add_field(d, "left_out", left_out_node(sheet.parts.left_out));
  add_field(d, "ratings", Value(ratings_note()));
  if (has_coils(r)) add_field(d, "coils", coils_node(r));
  return d;
}

std::vector<Node> parts_rows(const PartsReport& r) {
  std::vector<Node> rows;
  for (const BuildBand& b : r.sheet.bands) {
    Node row = band_node(b);
    if (has_coils(r)) {
      for (Member& f : tap_fields(r, b)) row.fields.push_back(std::move(f));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Node> buy_rows(const PartsReport& r) {
  const analysis::PartsToBuy& p = r.sheet.parts;
  std::vector<BuyRow> rows;
  for (const auto& [name, c] : {std::pair{"tune", &p.tune}, std::pair{"load", &p.load}}) {
    if (*c) {
      rows.push_back({name,
                      {},
                      p.bands,
                      (*c)->pf,
                      {},
                      (*c)->v_peak,
                      (*c)->i_rms,
                      (*c)->rate_v,
                      (*c)->rate_a,
                      (*c)->test_v});
    }
  }
  for (const auto& [name, c] : {std::pair{"l1", &p.l1}, std::pair{"l2", &p.l2}}) {
    if (*c) {
      rows.push_back({name,
                      {},
                      p.bands,
                      {},
                      (*c)->uh_max,
                      (*c)->v_peak,
                      (*c)->i_rms,
                      (*c)->rate_v,
                      (*c)->rate_a,
                      {}});
    }
  }
  for (const analysis::PadderToBuy& pad : p.padders) {
    rows.push_back({"padder",
                    variable_name(pad.beside),
                    pad.bands,
                    analysis::Span{pad.pf, pad.pf},
                    {},
                    pad.v_peak,
                    pad.i_rms,
                    pad.rate_v,
                    pad.rate_a,
                    {}});
  }
  std::vector<Node> nodes;
  for (const BuyRow& row : rows) nodes.push_back(record(kBuyRow, &row));
  if (nodes.empty()) nodes.push_back(record(kBuyRow, static_cast<const BuyRow*>(nullptr)));
  return nodes;
}

}  // namespace pilnet::cli
