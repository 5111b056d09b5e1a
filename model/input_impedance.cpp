#include "model/input_impedance.hpp"

#include <cmath>

#include "model/constants.hpp"
#include "model/conversion.hpp"
#include "model/division.hpp"
#include "model/junction.hpp"

namespace pilnet {

InputImpedanceSteps input_impedance_steps(DesignState& s) {
  InputImpedanceSteps t;
  t.WW = s.FF * k2Pi;
  t.X1 = (-1000000 / t.WW) / s.CC1;
  t.X2 = t.WW * s.LL1;
  t.X3 = (-1000000 / t.WW) / s.CC2;
  t.X4 = t.WW * s.LL2;
  t.junction = junction_impedance(s, t.X3, t.X4);
  t.X_l1 = s.XS + t.X2;
  s.Q = t.X_l1 / (s.RS + t.X2 / s.QI);
  SETOPA(s, s.RS + t.X2 / s.QI, t.X_l1);
  t.RP_l1 = s.RP;
  t.XP_l1 = s.XP;
  t.X_input = (s.XP * t.X1) / (s.XP + t.X1);
  PATOSE(s, s.RP, t.X_input);
  s.INPUTR = s.RS;
  s.INPUTX = s.XS;
  s.INPUTZ = sqrtl((s.RS * s.RS) + (s.XS * s.XS));
  // With no resistance left (RS stored as zero) the angle is undefined, not a plain 90 degrees.
  s.INPUTA = atanl(divide(s.XS, s.RS)) * k180OverPi;
  return t;
}

void CALCULATEINPUTIMPEDANCE(DesignState& s) {
  input_impedance_steps(s);
}

bool at_exact_resonance(const InputImpedanceSteps& t) {
  return t.junction.XP + t.X3 == 0 || t.X_l1 == 0 || t.XP_l1 + t.X1 == 0;
}

}  // namespace pilnet
