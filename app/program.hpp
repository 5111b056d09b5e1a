// The main program: introduction, entry of the seven inputs, then the design
// loop, for the whole run.
#pragma once

#include "console/console.hpp"
#include "model/design_state.hpp"

namespace pilnet {

// Runs the program on the console until it ends, and returns its exit code: 0
// for Q, 255 for the break key. The design state is the caller's so that tests
// can look at it afterwards.
int run_program(Console& con, DesignState& state);

}  // namespace pilnet
