// Coil losses, power transfer efficiency and the peak voltage on C2 of the theoretical network.
#pragma once

#include "model/design_state.hpp"

namespace pilnet {

// Gives each coil the series loss resistance of its reactance over QI and
// writes RC1, RC2, RP, XP, RS, XS, ZIN, P1, P2, EFF and VP. The anode voltage V
// drives the L1 branch; whatever of P is not lost in L1 flows into the L2
// branch. When the loss in L1 exceeds P there is no L2 current: P1 stays
// defined, P2, EFF and VP are undefined.
void CALCULATECOILLOSS(DesignState& s);

// The values the coil-loss calculation passes through besides those it writes
// into the design state.
struct CoilLossSteps {
  Real X_junction;  // XP in parallel with C2: the junction's net parallel reactance (negative)
  Real E;           // magnitude of the junction impedance, the load L1 works into, ohms
  Real Y;           // RMS current in L1, A
  Real X_current;   // RMS current in L2 and the external load, A
};

// Does exactly what CALCULATECOILLOSS does and returns those values as well.
CoilLossSteps coil_loss_steps(DesignState& s);

}  // namespace pilnet
