// The introduction screen, the first thing the designer sees: a banner, the
// title, a diagram of the Pi-L network, what the network and the program do,
// and a menu that leads on to data entry or to two pages of notes.
#pragma once

#include "screens/session.hpp"

namespace pilnet {

// Draws the whole introduction and waits for E, M or Q. Returns with CHOICE 'E'
// (enter data), or with what the notes pages leave on M ('E' or 'B'); Q ends
// the program. W25 stays selected.
void INTRODUCTION(Session& ses);

}  // namespace pilnet
