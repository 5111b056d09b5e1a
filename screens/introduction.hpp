// The introduction screen, the first thing the designer sees.
#pragma once

#include "screens/session.hpp"

namespace pilnet {

// Shows the introduction and waits for E (returns with CHOICE 'E') or Q (ends
// the program).
void INTRODUCTION(Session& ses);

}  // namespace pilnet
