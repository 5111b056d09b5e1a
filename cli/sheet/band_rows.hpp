// A band of either sheet as one row of one shape, for `bands` and `parts`
// alike: band, f_mhz {min, max, centre}, theta_deg, theta_raised,
// theta_binding {edge, phase_deg, r_ohm, x_ohm}, q_needed, q_loaded, l1_uh,
// l2_uh, efficiency_percent {centre, worst}, input_power_w, edges {low,
// centre, high: R3 at each, {f_mhz, c1_pf, tune_pf, c2_pf, stress,
// harmonics_dbc}}, the whole capacitances c1_pf and c2_pf and each
// variable's own span tune_pf and load_pf over every matched load, the
// padders, loads and unmatched, worst, the variables' own shares tune and
// load, anode_over_v_percent, harmonics_dbc (the worst of each) and flags.
#pragma once

#include <span>
#include <vector>

#include "analysis/band_load.hpp"
#include "analysis/build_band.hpp"
#include "analysis/parts_to_buy.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

Node band_node(const analysis::BuildBand& b);
Node bands_node(std::span<const analysis::BuildBand> bands);

// {edge, phase_deg, r_ohm, x_ohm}: which load of a band, none where none.
Node load_at_node(const std::optional<analysis::LoadAt>& at);

// [{band, flags}]: the bands the parts to buy leave out, and why.
Node left_out_node(std::span<const analysis::LeftOut> left_out);

// One row per edge of each band, for the band sheet's CSV: band, edge, f_mhz,
// l1_uh, l2_uh, c1_pf, tune_pf, c2_pf, flags.
std::vector<Node> edge_rows(std::span<const analysis::BuildBand> bands);

}  // namespace pilnet::cli
