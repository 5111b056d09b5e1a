// What `bands` writes: the band sheet as text, JSON or CSV, from its tables.
#pragma once

#include <ostream>
#include <vector>

#include "analysis/band_sheet.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// {pilnet, schema, inputs (six, cout_pf), bands [{band, f_mhz {min, max,
// centre}, l1_uh, l2_uh, edges {low, centre, high: {f_mhz, c1_pf, tune_pf,
// c2_pf}}, stress, flags}], tune_pf {min, max}, c2_pf {min, max}}.
Node bands_node(const analysis::BandSheet& sheet);

// One record per band edge: band, edge, f_mhz, l1_uh, l2_uh, c1_pf, tune_pf,
// c2_pf, flags.
std::vector<Node> bands_rows(const analysis::BandSheet& sheet);

// A readable sheet within 80 columns.
void write_bands_text(std::ostream& out, const analysis::BandSheet& sheet);

}  // namespace pilnet::cli
