#include "model/input_impedance.hpp"

namespace pilnet {

void CALCULATEINPUTIMPEDANCE(DesignState& s) {
  (void)s;
}  // provisional

}  // namespace pilnet
