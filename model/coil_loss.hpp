// Coil losses, power transfer efficiency and the peak voltage on C2 of the theoretical network.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

void CALCULATECOILLOSS(DesignState& s);

}  // namespace pilnet
