// The designed network as built: solved exactly at the design frequency with
// lossy coils and the design's power in the load.
#pragma once

#include <optional>
#include <vector>

#include "analysis/bandwidth.hpp"
#include "analysis/harmonics.hpp"
#include "analysis/ladder.hpp"
#include "analysis/measured_load.hpp"
#include "analysis/stress.hpp"
#include "model/design_state.hpp"

namespace pilnet::analysis {

struct NetworkAnalysis {
  Stresses power;     // at F, with P watts in the load
  double efficiency;  // power in the load over the power the anode delivers
  Complex zin;        // impedance presented at the anode
  double q_loaded;    // R1 / XC1 (loaded_q.hpp)
  // Q by stored energy: the reactive power of L1 and L2 over the input power.
  double q_stored_energy;
  std::vector<HarmonicAttenuation> harmonics;  // 2 to 5, less those left out
  // With a measured load, the harmonics it does not cover, which are left out.
  std::vector<int> harmonics_left_out;
  double swr;                               // at F, against R1
  std::optional<BandEdges> bandwidth_2to1;  // against R1
};

// The one test of whether a design has a network: it has the values a
// network is built from and judged by (R1 and C1, L1, C2, L2), and the network
// they build, solved at F with P watts in the load, gives finite figures.
bool has_network(const DesignState& s);

// Nothing exactly when has_network is false.
std::optional<NetworkAnalysis> analyse_network(const DesignState& s);

// The same for n, the design's network with other coil losses (its wound
// coils, say), judged at the design's F, P and R1; nothing where n cannot be
// solved there.
std::optional<NetworkAnalysis> analyse_network(const DesignState& s, const Network& n);

// The same with a measured load in place of n's, the load at each frequency
// analysed: at F for the stresses, the efficiency and the input impedance; at
// each harmonic it covers (the rest left out); and at every frequency the 2:1
// band's search reaches, which stops at the load's span. Nothing where the
// load does not cover F or n cannot be solved there.
std::optional<NetworkAnalysis> analyse_network(const DesignState& s, const Network& n,
                                               const MeasuredLoad& load);

}  // namespace pilnet::analysis
