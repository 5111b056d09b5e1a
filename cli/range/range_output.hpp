// What `range` writes, by its tables: the coils kept, each load of the
// circle with the C1 and C2 that match it (none for an unmatched load), the
// spans, the count unmatched and the worst stresses; as JSON or as text.
#pragma once

#include <ostream>

#include "analysis/tuning_range.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// {pilnet, schema, inputs (the seven, swr, steps), l1_uh, l2_uh, r1_ohm,
// loads [{phase_deg, r_ohm, x_ohm, c1_pf, c2_pf}], c1_pf {min, max}, c2_pf
// {min, max}, unmatched, worst {c1, l1, c2, l2}}.
Node range_node(const analysis::TuningRange& r, int steps);

void write_range_text(std::ostream& out, const analysis::TuningRange& r);

}  // namespace pilnet::cli
