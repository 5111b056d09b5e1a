// What `parts` writes: the build sheet as text, JSON or CSV, from its tables.
#pragma once

#include <ostream>

#include "analysis/build_sheet.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// The sheet, and the coils to wind as they were given (the gauge a wire was
// named by). A sheet whose coil could not be wound is a usage error, never
// written.
struct PartsReport {
  analysis::BuildSheet sheet;
  CoilChoices coils;
};

// {pilnet, schema, inputs, bands [...], parts {tune, load, l1, l2}, and with
// a coil to wind coils {l1, l2}}; doc/pilnet.1 and doc/schema/parts.schema.json
// describe each key.
Node parts_node(const PartsReport& r);

// One record per band, for the CSV: the band's keys, and with a coil to wind
// its taps' (l1_tap.turns, ...).
std::vector<Node> parts_rows(const PartsReport& r);

// A readable sheet within 80 columns: a table per band, the worst stresses,
// the parts to buy, the coils with their taps where given and, with a
// conduction angle, the harmonics.
void write_parts_text(std::ostream& out, const PartsReport& r);

}  // namespace pilnet::cli
