// Two figures of a network solved at F, written alike wherever one is
// reported (design's network, the fitted tank): its input impedance
// {r_ohm, x_ohm, z_ohm, angle_deg} and its 2:1 band {min, max}.
#pragma once

#include <optional>

#include "analysis/bandwidth.hpp"
#include "analysis/ladder.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// The impedance's record; every field none where z is null.
Node impedance_node(const analysis::Complex* z);

// The band's edges, each none where the SWR stays below 2 on its side; the
// record of none where there is no band (the SWR at F 2 or more).
Node band_edges_node(const std::optional<analysis::BandEdges>& band);

}  // namespace pilnet::cli
