// What `range` writes, by its tables: the coils kept, each load of the
// circle with the C1 and C2 that match it (none for an unmatched load), the
// spans, the count unmatched and the worst stresses; as JSON or as text.
#pragma once

#include <ostream>
#include <string>

#include "analysis/tuning_range.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// What shaped the range: the circle's steps, or the file of the one load
// measured in its place (empty for the circle).
struct RangeAsked {
  int steps = 0;
  std::string load_file;
};

// {pilnet, schema, inputs (the seven, then swr and steps, or load_file),
// l1_uh, l2_uh, r1_ohm, loads [{phase_deg, r_ohm, x_ohm, c1_pf, c2_pf}], c1_pf
// {min, max}, c2_pf {min, max}, unmatched, worst {c1, l1, c2, l2}}.
Node range_node(const analysis::TuningRange& r, const RangeAsked& asked);

void write_range_text(std::ostream& out, const analysis::TuningRange& r, const RangeAsked& asked);

}  // namespace pilnet::cli
