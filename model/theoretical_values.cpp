#include "model/theoretical_values.hpp"

namespace pilnet {

void CALCULATETHEORETICALVALUES(DesignState& s) {
  (void)s;
}  // provisional

}  // namespace pilnet
