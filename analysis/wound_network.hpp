// The design's coils wound as real single-layer coils, and the network built
// with them: each wound coil's loss follows its winding (winding_loss.hpp) in
// place of X/QI; a coil not wound keeps X/QI.
#pragma once

#include <optional>

#include "analysis/ladder.hpp"
#include "coil/coil_report.hpp"
#include "coil/solved.hpp"
#include "coil/winding.hpp"
#include "model/design_state.hpp"

namespace pilnet::analysis {

enum class DesignCoil { L1, L2 };

// The coils wound for the design, each where one was asked for.
struct WoundCoils {
  std::optional<coil::CoilReport> l1, l2;
};

// Winding w wound for the design's L1 or L2 at F, with its figures there.
// Faults: those of coil::wind (an unsound winding, or no turns from
// coil::kMinTurns to coil::kMaxTurns that give the inductance); NotPositive
// where the design has no such coil.
coil::Solved<coil::CoilReport> wind_design_coil(const DesignState& s, DesignCoil which,
                                                const coil::Winding& w);

// The design's network (network_of) with the wound coils' losses.
Network wound_network_of(const DesignState& s, const WoundCoils& coils);

}  // namespace pilnet::analysis
