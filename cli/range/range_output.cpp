#include "cli/range/range_output.hpp"

#include <array>

#include "analysis/design_point.hpp"
#include "cli/output/document.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/part_stress.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parse/echoed_word.hpp"

namespace pilnet::cli {
namespace {

using analysis::LoadCircle;
using analysis::RangeLoad;

constexpr Table<RangeLoad, 5> kLoad{{
    {"phase_deg", "deg", "phase", [](const RangeLoad& l) { return Value(l.phase_deg); }},
    {"r_ohm", "ohms", "R", [](const RangeLoad& l) { return Value(l.z.real()); }},
    {"x_ohm", "ohms", "X", [](const RangeLoad& l) { return Value(l.z.imag()); }},
    {"c1_pf", "pF", "C1",
     [](const RangeLoad& l) { return l.match ? Value(l.match->c1_pf) : Value(); }},
    {"c2_pf", "pF", "C2",
     [](const RangeLoad& l) { return l.match ? Value(l.match->c2_pf) : Value(); }},
}};

constexpr Table<LoadCircle, 8> kCircle{{
    {"l1_uh", "uH", "L1", [](const LoadCircle& c) { return Value(c.l1_uh); }},
    {"l2_uh", "uH", "L2", [](const LoadCircle& c) { return Value(c.l2_uh); }},
    {"r1_ohm", "ohms", "R1", [](const LoadCircle& c) { return Value(c.r1_ohm); }},
    {"loads", "", "Loads", nullptr,
     [](const LoadCircle* c) { return list(kLoad, c ? c->loads : std::vector<RangeLoad>{}); }},
    {"c1_pf", "pF", "C1", nullptr,
     [](const LoadCircle* c) { return span_node(c ? c->c1 : std::nullopt); }},
    {"c2_pf", "pF", "C2", nullptr,
     [](const LoadCircle* c) { return span_node(c ? c->c2 : std::nullopt); }},
    {"unmatched", "", "unmatched", [](const LoadCircle& c) { return Value(c.unmatched); }},
    {"worst", "", "Worst stresses", nullptr,
     [](const LoadCircle* c) {
       Node n = stresses_node(c ? c->worst : std::nullopt);
       return n;
     }},
}};

// The text's widths; the phase's column is narrower.
constexpr std::array<int, kLoad.size()> kWidths{9, 12, 12, 12, 12};

}  // namespace

Node range_node(const analysis::TuningRange& r, const RangeAsked& asked) {
  Node inputs = inputs_node(r.at.design);
  if (asked.load_file.empty()) {
    add_field(inputs, "swr", Value(r.swr));
    add_field(inputs, "steps", Value(asked.steps));
  } else {
    add_field(inputs, "load_file", Value(asked.load_file));
  }
  Node d = document(std::move(inputs));
  const Node circle = record(kCircle, static_cast<const LoadCircle*>(&r));
  for (const Member& f : circle.fields) d.fields.push_back(f);
  return d;
}

void write_range_text(std::ostream& out, const analysis::TuningRange& r, const RangeAsked& asked) {
  const double f_mhz = analysis::value_of(r.at.design.F);
  const double p_w = analysis::value_of(r.at.design.P);
  const bool measured = !asked.load_file.empty();
  out << line("Tuning range with the coils fixed at L1 {} uH and L2 {} uH", fig(r.l1_uh),
              fig(r.l2_uh));
  if (measured) {
    out << line("The load measured in {} at F,", echoed(asked.load_file))
        << line("SWR {} around R3 {} ohms, matched to", fig(r.swr), fig(r.reference_ohm))
        << line("R1 {} ohms at {} MHz by C1 and C2 alone", fig(r.r1_ohm), fig(f_mhz)) << '\n';
  } else {
    out << line("Loads on the circle of SWR {} around {} ohms, each matched to", fig(r.swr),
                fig(r.reference_ohm))
        << line("R1 {} ohms at {} MHz by C1 and C2 alone", fig(r.r1_ohm), fig(f_mhz)) << '\n';
  }
  std::string heading = " ";
  for (std::size_t i = 0; i < kLoad.size(); ++i) {
    heading += fmt::format(
        " {:>{}}", std::string(kLoad[i].caption) + ' ' + std::string(kLoad[i].unit), kWidths[i]);
  }
  out << line("{}", heading);
  for (const RangeLoad& load : r.loads) {
    const Node row = record(kLoad, &load);
    std::string text = " ";
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      const Member& f = row.fields[i];
      // An unmatched load says so where its C1 would stand.
      const bool unmatched = !load.match && f.key == "c1_pf";
      const std::string cell = load.match || f.unit != "pF" ? text_of(f.node.value, f.text)
                               : unmatched                  ? "unmatched"
                                                            : "";
      text += fmt::format(" {:>{}}", cell, kWidths[i]);
    }
    out << line("{}", text);
  }
  if (measured) {
    // The one load's C1 and C2 stand in its row.
    if (!r.worst) out << "\nNo C1 and C2 match this load to R1 with these coils.\n";
  } else {
    out << line("\nC1 {}", span_text(r.c1, "pF")) << line("C2 {}", span_text(r.c2, "pF"))
        << line("{} of {} loads unmatched", r.unmatched, r.loads.size());
  }
  if (!r.worst) return;
  out << (measured ? line("\nStresses with the load matched, {} W in it", fig(p_w))
                   : line("\nWorst stresses over the matched loads, {} W in the load", fig(p_w)))
      << parts_heading() << parts_rows(*r.worst);
}

}  // namespace pilnet::cli
