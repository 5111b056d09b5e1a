#include "model/coil_loss.hpp"

namespace pilnet {

void CALCULATECOILLOSS(DesignState& s) {
  (void)s;
}  // provisional

}  // namespace pilnet
