#include "model/working_set.hpp"

namespace pilnet {

void RESTOREVALUES(DesignState& s) {
  s.CC1 = s.C1;
  s.CC2 = s.C2;
  s.LL1 = s.L1;
  s.LL2 = s.L2;
  s.RR = s.R3;
  s.FF = s.F;
}

}  // namespace pilnet
