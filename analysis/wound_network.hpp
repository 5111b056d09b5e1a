// The design's coils wound as real single-layer coils and the network built
// with them. Each coil is wound so that its apparent inductance at F, from
// the field model of the coil (coil/apparent_coil.hpp), is the design's
// inductance, and its loss in the ladder is its apparent resistance
// (winding_loss.hpp), taken exactly at F and at each harmonic the analysis
// reports and at the 2:1 band's edges, in place of X/QI; a coil not wound
// keeps X/QI.
#pragma once

#include <optional>

#include "analysis/ladder.hpp"
#include "analysis/measured_load.hpp"
#include "analysis/network_analysis.hpp"
#include "analysis/winding_loss.hpp"
#include "coil/apparent_coil.hpp"
#include "coil/solved.hpp"
#include "coil/winding.hpp"
#include "model/design_state.hpp"

namespace pilnet::analysis {

enum class DesignCoil { L1, L2 };

// A coil wound for the design, with its figures at F and its loss at F and at
// harmonics 2 to kHighestHarmonic.
struct DesignWinding {
  coil::ApparentCoil coil;
  WindingLoss loss;
};

// The coils wound for the design, each where one was asked for.
struct WoundCoils {
  std::optional<DesignWinding> l1, l2;
};

// Winding w wound for the design's L1 or L2 at F. Faults: those of
// coil::wind_apparent (an unsound winding; no turns, or none below the
// self-resonance, that give the inductance; more turns than the field model
// takes); NotPositive where the design has no such coil.
coil::Solved<DesignWinding> wind_design_coil(const DesignState& s, DesignCoil which,
                                             const coil::Winding& w);

// The design's network (network_of) with the wound coils' losses.
Network wound_network_of(const DesignState& s, const WoundCoils& coils);

// That network analysed (analyse_network, into the measured load where one is
// given), each coil's resistance taken exactly at the 2:1 band's edges too:
// the edges found once with it interpolated from F, then again with it taken
// there, which the coils' losses keep.
std::optional<NetworkAnalysis> analyse_wound(const DesignState& s, WoundCoils& coils,
                                             const MeasuredLoad* load = nullptr);

}  // namespace pilnet::analysis
