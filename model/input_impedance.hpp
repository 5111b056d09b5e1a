// The impedance the working network, with real coils, presents to the amplifying device, and its
// operating Q.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

void CALCULATEINPUTIMPEDANCE(DesignState& s);

}  // namespace pilnet
