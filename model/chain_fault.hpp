// Why results of the last calculation chain are undefined, so the screens can
// tell the designer what went wrong and what would bring the design back.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

enum class ChainFault {
  None,                // every result of the chain is defined
  ResultBeyondRange,   // a theoretical value too large for the 6-byte real (extreme V or P)
  L1LossExceedsPower,  // the loss in L1 exceeds the power: no L2 loss, efficiency or C2 voltage
  Resonance,           // the working network is at an exact resonance: no input impedance
};

// The first fault, in chain order, behind an undefined result of the chain.
ChainFault find_chain_fault(const DesignState& s);

}  // namespace pilnet
