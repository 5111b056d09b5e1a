// The impedance the working network, with real coils, presents to the amplifying device, and its
// operating Q.
#pragma once

#include "model/design_state.hpp"
#include "model/junction.hpp"

namespace pilnet {

// Analyses the working set (FF, CC1, LL1, CC2, LL2, RR, each coil with the
// series loss of its reactance over QI) from the load back to the anode and
// writes Q, INPUTR, INPUTX, INPUTZ, INPUTA, leaving RS, XS equal to INPUTR,
// INPUTX and RP, XP from the L1 branch. At an exact resonance the impedance
// results are undefined; Q stays defined unless the resonance is the L2 branch
// with CC2 (at the series resonance of LL1 it is 0).
void CALCULATEINPUTIMPEDANCE(DesignState& s);

// The values the calculation passes through, from the load back to the anode.
// Reactances are signed: inductive positive, capacitive negative.
struct InputImpedanceSteps {
  Real WW;                 // angular frequency, 10^6 rad/s
  Real X1, X2, X3, X4;     // reactances of CC1, LL1, CC2, LL2
  JunctionSteps junction;  // LL2 with its loss and the load, then with CC2
  Real X_l1;               // the series reactance of LL1 plus that node
  Real RP_l1, XP_l1;       // the L1 branch with its loss, parallel form
  Real X_input;            // that parallel reactance combined with CC1
};

// Does exactly what CALCULATEINPUTIMPEDANCE does and returns those values as well.
InputImpedanceSteps input_impedance_steps(DesignState& s);

// Whether the calculation divided by zero at a resonance of the working
// network: the L2 branch in parallel resonance with CC2, LL1 in series
// resonance with what lies beyond it, or the L1 branch in parallel resonance
// with CC1.
bool at_exact_resonance(const InputImpedanceSteps& t);

}  // namespace pilnet
