// The ideal, lossless component values of the network from the design inputs.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

// From F, P, V, R3, THETA and BETA: OMEGA, R1, R2, the reactances XL2, XC3,
// XL1, XC4, XC1 (capacitive ones as positive magnitudes), L1, L2, C1, C4, C3,
// C2 and XC2, in that order. A value too large for the 6-byte real (extreme V,
// P or R3) is undefined, and so is everything computed from it.
void CALCULATETHEORETICALVALUES(DesignState& s);

}  // namespace pilnet
