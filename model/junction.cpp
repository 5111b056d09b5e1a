#include "model/junction.hpp"

#include "model/conversion.hpp"

namespace pilnet {

JunctionSteps junction_impedance(DesignState& s, Real X3, Real X4) {
  JunctionSteps t;
  SETOPA(s, s.RR + X4 / s.QI, X4);
  t.RP = s.RP;
  t.XP = s.XP;
  t.X = (s.XP * X3) / (s.XP + X3);
  PATOSE(s, s.RP, t.X);
  t.RS = s.RS;
  t.XS = s.XS;
  return t;
}

}  // namespace pilnet
