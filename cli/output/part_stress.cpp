#include "cli/output/part_stress.hpp"

#include <array>

#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

using analysis::PartStress;

constexpr Table<PartStress, 3> kCapacitor{{
    {"v_peak", "V", "peak volts", [](const PartStress& p) { return Value(p.v_peak); }},
    {"i_rms_a", "A", "rms current", [](const PartStress& p) { return Value(p.i_rms); }},
    {"kvar", "", "kvar", [](const PartStress& p) { return Value(p.kvar); }},
}};

constexpr Table<PartStress, 4> kCoil{{
    {"v_peak", "V", "peak volts", [](const PartStress& p) { return Value(p.v_peak); }},
    {"i_rms_a", "A", "rms current", [](const PartStress& p) { return Value(p.i_rms); }},
    {"kvar", "", "kvar", [](const PartStress& p) { return Value(p.kvar); }},
    {"loss_w", "W", "loss", [](const PartStress& p) { return Value(p.loss_w); }},
}};

using analysis::Stresses;

constexpr Table<Stresses, 4> kStresses{{
    {"c1", "", "C1", nullptr,
     [](const Stresses* s) { return record(kCapacitor, s ? &s->c1 : nullptr); }},
    {"l1", "", "L1", nullptr,
     [](const Stresses* s) { return record(kCoil, s ? &s->l1 : nullptr); }},
    {"c2", "", "C2", nullptr,
     [](const Stresses* s) { return record(kCapacitor, s ? &s->c2 : nullptr); }},
    {"l2", "", "L2", nullptr,
     [](const Stresses* s) { return record(kCoil, s ? &s->l2 : nullptr); }},
}};

// The label column, seven wide, where the table has one.
std::string label_cell(std::string_view label, bool labelled) {
  return labelled ? fmt::format("{:<7}", label) : std::string();
}

}  // namespace

Node stresses_node(const analysis::Stresses* s) {
  return record(kStresses, s);
}

Node stresses_node(const std::optional<analysis::Stresses>& s) {
  return stresses_node(s ? &*s : nullptr);
}

std::string parts_heading(std::string_view label_heading) {
  return line("  {}{:<6} {:>14} {:>14} {:>12} {:>12}",
              label_cell(label_heading, !label_heading.empty()), "Part", kCoil[0].caption,
              kCoil[1].caption, kCoil[2].caption, kCoil[3].caption);
}

std::string parts_rows(const analysis::Stresses& s, std::string_view label, bool labelled) {
  const Node n = stresses_node(&s);
  std::string text;
  for (std::size_t k = 0; k < n.fields.size(); ++k) {
    const Member& part = n.fields[k];
    std::string row =
        fmt::format("  {}{:<6}", label_cell(k == 0 ? label : "", labelled), part.caption);
    for (const Member& f : part.node.fields) {
      const std::string unit = f.unit.empty() ? "" : " " + std::string(f.unit);
      const int width = f.key == "loss_w" ? 10 : 12;
      row += fmt::format(" {:>{}}{}", text_of(f.node.value), width, unit);
    }
    text += line("{}", row);
  }
  return text;
}

}  // namespace pilnet::cli
