// The calculation chain of one design-loop pass, in its fixed order.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

// Theoretical values, coil loss, a fresh copy of the theoretical values into the
// working set, input impedance and harmonic rejection of that working set.
void run_calculation_chain(DesignState& s);

}  // namespace pilnet
