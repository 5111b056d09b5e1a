#include "model/conversion.hpp"

#include "model/division.hpp"

namespace pilnet {

// A zero reactance (or resistance) in parallel is a division by zero here; the
// inner quotient is kept undefined so that the outer division cannot turn its
// infinity into a series value of exactly zero.
void PATOSE(DesignState& s, Real AA, Real BB) {
  s.RS = AA / ((divide(AA, BB) * divide(AA, BB)) + 1);
  s.XS = BB / ((divide(BB, AA) * divide(BB, AA)) + 1);
}

void SETOPA(DesignState& s, Real AA, Real BB) {
  s.RP = AA + ((BB * BB) / AA);
  s.XP = BB + ((AA * AA) / BB);
}

}  // namespace pilnet
