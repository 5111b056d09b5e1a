// The working set: the copy of the design that the tune-up screen varies.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

// Copies the theoretical values into the working set, exactly and in this
// order: C1, C2, L1, L2, the external load R3 and the frequency F.
void RESTOREVALUES(DesignState& s);

}  // namespace pilnet
