// The key loop of a menu.
#pragma once

#include <string_view>

#include "screens/session.hpp"

namespace pilnet {

// Reads keys, each upper-cased into CHOICE, until one is among the accepted
// (upper-case) letters. Other keys, and the zero code that comes first from a
// key without a character, are ignored without a sign on the screen.
void read_menu_key(Session& ses, std::string_view accepted);

}  // namespace pilnet
