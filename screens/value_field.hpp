// Writing a number into one of the design screen's value fields.
#pragma once

#include "screens/session.hpp"

namespace pilnet {

// Moves to (column, row) of the current window and writes the value right-aligned
// in the width with the decimals ("---" when undefined), leaving no character of
// a wider earlier value of the same field behind.
void write_value(Session& ses, Field field, int column, int row, long double value, int width,
                 int decimals);

}  // namespace pilnet
