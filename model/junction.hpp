// The impedance at the junction of the working network, where CC2 sits.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

struct JunctionSteps {
  Real RP, XP;  // LL2 with its loss and the load RR, parallel form
  Real X;       // that parallel reactance combined with CC2
  Real RS, XS;  // the impedance at the junction, series form
};

// LL2 (reactance X4, series loss X4 / QI) and the load RR, in parallel with
// CC2 (reactance X3, negative): the impedance at the junction in series form,
// left in RS and XS. Writes RP, XP, then RS, XS, and returns them with X.
JunctionSteps junction_impedance(DesignState& s, Real X3, Real X4);

}  // namespace pilnet
