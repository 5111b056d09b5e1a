// Rejection of the 2nd and 3rd harmonic by the working network.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

void CALCULATEHARMONICREJECTION(DesignState& s);

}  // namespace pilnet
