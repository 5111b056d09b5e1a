// The ideal, lossless component values of the network from the design inputs.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

void CALCULATETHEORETICALVALUES(DesignState& s);

}  // namespace pilnet
