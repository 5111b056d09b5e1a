// One keyboard step of a stored value.
#pragma once

#include "model/real.hpp"

namespace pilnet {

// Stores the stepped value, worked out in extended precision by the caller. A
// result that cannot be stored leaves the value as it was, so that stepping
// never turns a good value into an undefined one.
inline void step(Real& value, long double result) {
  if (const auto stored = Real::store(result)) value = *stored;
}

}  // namespace pilnet
