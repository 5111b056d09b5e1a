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
  add_field(d, "bands", bands_node(sheet.bands, SheetFlags::All));
  add_field(d, "parts", record(kParts, &sheet.parts));
  if (has_coils(r)) add_field(d, "coils", coils_node(r));
  return d;
}

std::vector<Node> parts_rows(const PartsReport& r) {
  std::vector<Node> rows;
  for (const BuildBand& b : r.sheet.bands) {
    Node row = band_node(b, SheetFlags::All);
    if (has_coils(r)) {
      for (Member& f : tap_fields(r, b)) row.fields.push_back(std::move(f));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pilnet::cli
