#include "model/coil_loss.hpp"

#include <cmath>

#include "model/constants.hpp"
#include "model/conversion.hpp"

namespace pilnet {

CoilLossSteps coil_loss_steps(DesignState& s) {
  CoilLossSteps t;
  s.RC1 = s.XL1 / s.QI;
  s.RC2 = s.XL2 / s.QI;
  SETOPA(s, s.R3 + s.RC2, s.XL2);
  t.X_junction = ((-s.XP) * s.XC2) / (s.XP - s.XC2);
  PATOSE(s, s.RP, t.X_junction);
  t.E = sqrtl((s.RS * s.RS) + (s.XS * s.XS));
  s.ZIN = sqrtl(((s.RS + s.RC1) * (s.RS + s.RC1)) + ((s.XL1 + s.XS) * (s.XL1 + s.XS)));
  t.Y = (s.V * kRmsOfPeak) / s.ZIN;
  s.P1 = (t.Y * t.Y) * s.RC1;
  // No real root when P1 exceeds P: the undefined current leaves P2, EFF and VP undefined.
  t.X_current = sqrtl((s.P - s.P1) / (s.R3 + s.RC2));
  s.P2 = (t.X_current * t.X_current) * s.RC2;
  s.EFF = ((s.P - s.P1) - s.P2) / s.P;
  s.VP = ((t.Y * kPeakOfRms) * t.E) * sqrtl(s.EFF);
  return t;
}

void CALCULATECOILLOSS(DesignState& s) {
  coil_loss_steps(s);
}

}  // namespace pilnet
