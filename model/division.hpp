// Division that keeps a division by zero undefined.
#pragma once

#include <limits>

namespace pilnet {

// n / d, or a quiet NaN when d is zero. A plain division by zero gives an
// infinity, and a later division by it or its arc tangent would turn that back
// into a plausible finite number (x / inf = 0, atan(inf) = 90 degrees); a NaN
// stays undefined through every later step. For non-zero d the result is
// exactly n / d.
inline long double divide(long double n, long double d) {
  return d == 0 ? std::numeric_limits<long double>::quiet_NaN() : n / d;
}

}  // namespace pilnet
