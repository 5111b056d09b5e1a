// One design after another: limit and echo the inputs, calculate, show the
// results and the menu, act on one key.
#pragma once

#include "screens/session.hpp"

namespace pilnet {

// Returns when the designer presses B; Q ends the program.
void run_design_loop(Session& ses);

}  // namespace pilnet
