#include "model/theoretical_values.hpp"

#include <cmath>

#include "model/constants.hpp"

namespace pilnet {

// The L section (C3 at the junction, L2 in series) raises R3 to R2 with the
// phase shift BETA; the Pi section (C1, L1, C4) matches R2 to the anode load R1
// with the phase shift THETA. Capacitive reactances are positive magnitudes.
void CALCULATETHEORETICALVALUES(DesignState& s) {
  s.OMEGA = s.F * k2Pi;
  s.R1 = ((s.V * s.V) / 2) / s.P;
  const long double c = cosl((s.BETA * kPi) / 180);
  s.R2 = s.R3 / (c * c);
  s.XL2 = s.R3 * sqrtl((s.R2 / s.R3) - 1);
  s.XC3 = s.R2 / sqrtl((s.R2 / s.R3) - 1);
  s.XL1 = sqrtl(s.R1 * s.R2) * sinl(((180 - s.THETA) * kPi) / 180);
  s.XC4 = (s.R2 * s.XL1) / (s.R2 + sqrtl((s.R1 * s.R2) - (s.XL1 * s.XL1)));
  s.XC1 = (s.R1 * s.XL1) / (s.R1 + sqrtl((s.R1 * s.R2) - (s.XL1 * s.XL1)));
  s.L1 = s.XL1 / s.OMEGA;
  s.L2 = s.XL2 / s.OMEGA;
  s.C1 = (1000000 / s.OMEGA) / s.XC1;
  s.C4 = (1000000 / s.OMEGA) / s.XC4;
  s.C3 = (1000000 / s.OMEGA) / s.XC3;
  s.C2 = s.C4 + s.C3;
  s.XC2 = (1000000 / s.OMEGA) / s.C2;
}

}  // namespace pilnet
