// Rejection of the 2nd and 3rd harmonic by the working network.
#pragma once

#include "model/design_state.hpp"
#include "model/junction.hpp"

namespace pilnet {

// For 2FF and then 3FF: the load-to-input voltage ratio of the network behind
// CC1, as the division between LL1 and the CC2 node times the division between
// LL2 and the load RR, with its inverse written to H2 and H3 in decibels.
// The loss of LL2 is in the node impedance but not in the output division; LL1
// is taken without loss. RP, XP, RS, XS are left from the 3rd harmonic.
void CALCULATEHARMONICREJECTION(DesignState& s);

// The values the calculation passes through at one harmonic.
struct HarmonicSteps {
  Real WW;                 // angular frequency of the harmonic, 10^6 rad/s
  Real X2, X3, X4;         // reactances of LL1, CC2 (negative), LL2
  Real D;                  // magnitude of the output branch, without the loss of LL2
  JunctionSteps junction;  // LL2 with its loss and the load, then with CC2
  Real C;                  // magnitude of the junction impedance
  Real B;                  // magnitude of that impedance in series with the reactance of LL1
  Real ratio;              // load over input voltage
  Real H;                  // the rejection, dB
};

struct HarmonicRejectionSteps {
  HarmonicSteps second;
  HarmonicSteps third;
};

// Does exactly what CALCULATEHARMONICREJECTION does and returns those values as well.
HarmonicRejectionSteps harmonic_rejection_steps(DesignState& s);

}  // namespace pilnet
