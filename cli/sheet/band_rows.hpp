// A band of either sheet as one row of one shape, for `bands` and `parts`
// alike: band, f_mhz {min, max, centre}, theta_deg, theta_raised, l1_uh,
// l2_uh, q_loaded, edges {low, centre, high: {f_mhz, c1_pf, tune_pf, c2_pf,
// stress}} for R3 at each, the spans c1_pf, tune_pf and c2_pf over every
// matched load, unmatched, the padders, worst, harmonics_dbc and flags.
#pragma once

#include <span>
#include <vector>

#include "analysis/build_band.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// Which of a band's flags a sheet shows: the band sheet judges R3's matches
// only, the build sheet everything it retunes.
enum class SheetFlags { Matches, All };

Node band_node(const analysis::BuildBand& b, SheetFlags flags);
Node bands_node(std::span<const analysis::BuildBand> bands, SheetFlags flags);

// The flags a sheet shows of a band.
std::vector<analysis::BandFlag> shown_flags(const analysis::BuildBand& b, SheetFlags flags);

// One row per edge of each band, for the band sheet's CSV: band, edge, f_mhz,
// l1_uh, l2_uh, c1_pf, tune_pf, c2_pf, flags.
std::vector<Node> edge_rows(std::span<const analysis::BuildBand> bands, SheetFlags flags);

}  // namespace pilnet::cli
