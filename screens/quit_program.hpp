// Ending the program with Q, from any menu: it needs the console alone, so every
// screen that offers Q can call it.
#pragma once

#include "console/console.hpp"

namespace pilnet {

// Clears the whole screen to light grey on black, cursor at the top left, and
// ends the program with exit code 0.
[[noreturn]] void QUITPROGRAM(Console& con);

}  // namespace pilnet
