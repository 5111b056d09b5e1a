// Series-parallel conversion of an impedance, the building block of the network
// analysis. Reactances are signed: positive inductive, negative capacitive.
// Arguments are 6-byte reals: an expression passed is rounded at the call.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

// Parallel (AA resistance, BB reactance) to series: writes RS, then XS.
void PATOSE(DesignState& s, Real AA, Real BB);

// Series (AA resistance, BB reactance) to parallel: writes RP, then XP.
void SETOPA(DesignState& s, Real AA, Real BB);

}  // namespace pilnet
