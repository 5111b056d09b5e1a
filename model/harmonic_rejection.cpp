#include "model/harmonic_rejection.hpp"

namespace pilnet {

void CALCULATEHARMONICREJECTION(DesignState& s) {
  (void)s;
}  // provisional

}  // namespace pilnet
