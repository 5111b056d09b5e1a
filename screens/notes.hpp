// Two pages of notes on the Pi-L network: its filtering, what the computed
// harmonic rejection means, the choice of the two phase angles, the operating Q
// and the Q of real coils.
#pragma once

#include "screens/session.hpp"

namespace pilnet {

// Shows page 1 until M, then page 2 until E or B, and returns with that key in
// CHOICE; Q on either page ends the program. Always starts at page 1. Paints
// rows 1 to 24 and the menu row, leaving W25 selected.
void NOTES(Session& ses);

}  // namespace pilnet
