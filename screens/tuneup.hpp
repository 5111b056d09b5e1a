// The tune-up screen, on which the working set is varied while the designer
// watches the impedance.
#pragma once

#include "screens/session.hpp"

namespace pilnet {

// Returns with CHOICE 'M' after redrawing the design screen; Q ends the program.
void TUNEUPSCREEN(Session& ses);

}  // namespace pilnet
