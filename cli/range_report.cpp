#include "cli/range_report.hpp"

#include <cmath>
#include <string>

#include "cli/report_text.hpp"
#include "cli/stress_json.hpp"

namespace pilnet::cli {
namespace {

using Json = nlohmann::ordered_json;

Json load_json(const analysis::RangeLoad& load) {
  return {{"phase_deg", load.phase_deg},
          {"R", number_or_null(load.z.real())},
          {"X", number_or_null(load.z.imag())},
          {"C1", load.match ? number_or_null(load.match->c1_pf) : Json(nullptr)},
          {"C2", load.match ? number_or_null(load.match->c2_pf) : Json(nullptr)}};
}

std::string span_text(const std::optional<analysis::Span>& s) {
  return s ? "from " + fig(s->min) + " to " + fig(s->max) + " pF" : "---";
}

void write_part(std::ostream& out, const char* name, const analysis::PartStress& p) {
  out << line("  %-6s %12s V %12s A %12s", name, fig(p.v_peak).c_str(), fig(p.i_rms).c_str(),
              fig(p.kvar).c_str());
}

}  // namespace

Json range_json(const analysis::TuningRange& r) {
  Json loads = Json::array();
  for (const analysis::RangeLoad& load : r.loads) loads.push_back(load_json(load));
  Json j;
  j["swr"] = r.swr;
  j["reference_ohm"] = number_or_null(r.reference_ohm);
  j["L1"] = number_or_null(r.l1_uh);
  j["L2"] = number_or_null(r.l2_uh);
  j["R1"] = number_or_null(r.r1_ohm);
  j["loads"] = loads;
  j["C1"] = span_json(r.c1);
  j["C2"] = span_json(r.c2);
  j["unmatched"] = r.unmatched;
  j["worst"] = parts_json(r.worst);
  return j;
}

void write_range_text(std::ostream& out, const analysis::TuningRange& r, double f_mhz, double p_w) {
  if (!std::isfinite(r.l1_uh) || !std::isfinite(r.l2_uh) || !std::isfinite(r.r1_ohm)) {
    out << "No tuning range: the design has no component values to build it from.\n";
    return;
  }
  out << line("Tuning range with the coils fixed at L1 %s uH and L2 %s uH", fig(r.l1_uh).c_str(),
              fig(r.l2_uh).c_str())
      << line("Loads on the circle of SWR %s around %s ohms, each matched to", fig(r.swr).c_str(),
              fig(r.reference_ohm).c_str())
      << line("R1 %s ohms at %s MHz by C1 and C2 alone", fig(r.r1_ohm).c_str(), fig(f_mhz).c_str())
      << line("\n  %9s %12s %12s %12s %12s", "phase deg", "R ohms", "X ohms", "C1 pF", "C2 pF");
  for (const analysis::RangeLoad& load : r.loads) {
    out << line("  %9s %12s %12s %12s %12s", fig(load.phase_deg).c_str(),
                fig(load.z.real()).c_str(), fig(load.z.imag()).c_str(),
                load.match ? fig(load.match->c1_pf).c_str() : "unmatched",
                load.match ? fig(load.match->c2_pf).c_str() : "");
  }
  out << line("\nC1 %s", span_text(r.c1).c_str()) << line("C2 %s", span_text(r.c2).c_str())
      << line("%d of %zu loads unmatched", r.unmatched, r.loads.size());
  if (!r.worst) return;
  out << line("\nWorst stresses over the matched loads, %s W in the load", fig(p_w).c_str())
      << line("  %-6s %14s %14s %12s", "Part", "peak volts", "rms current", "kvar");
  write_part(out, "C1", r.worst->c1);
  write_part(out, "L1", r.worst->l1);
  write_part(out, "C2", r.worst->c2);
  write_part(out, "L2", r.worst->l2);
}

}  // namespace pilnet::cli
