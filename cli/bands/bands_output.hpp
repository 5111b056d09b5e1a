// What `bands` writes: the build sheet of R3 alone as the band sheet, in
// text, JSON or CSV, its band rows those of every sheet (sheet/band_rows.hpp).
#pragma once

#include <ostream>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// {pilnet, schema, inputs (six, cout_pf), bands [...], tune_pf {min, max},
// c2_pf {min, max}}: the spans over every band's matched edges.
Node bands_document(const analysis::BuildSheet& sheet);

// One record per band edge.
std::vector<Node> bands_rows(const analysis::BuildSheet& sheet);

// A readable sheet within 80 columns.
void write_bands_text(std::ostream& out, const analysis::BuildSheet& sheet);

}  // namespace pilnet::cli
