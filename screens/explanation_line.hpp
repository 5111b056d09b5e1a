// The one-line explanation a panel shows when some of its values are missing.
#pragma once

#include <string_view>

#include "screens/session.hpp"

namespace pilnet {

// Writes the text in light red from column 1 of the window's row, blanking the
// rest of an earlier explanation; an empty text leaves the row blank. The
// line stops short of the last column, so that the row never scrolls.
void write_explanation_line(Session& ses, int row, std::string_view text);

}  // namespace pilnet
