#include "model/chain.hpp"

#include "model/coil_loss.hpp"
#include "model/harmonic_rejection.hpp"
#include "model/input_impedance.hpp"
#include "model/theoretical_values.hpp"
#include "model/working_set.hpp"

namespace pilnet {

void run_calculation_chain(DesignState& s) {
  CALCULATETHEORETICALVALUES(s);
  CALCULATECOILLOSS(s);
  RESTOREVALUES(s);
  CALCULATEINPUTIMPEDANCE(s);
  CALCULATEHARMONICREJECTION(s);
}

}  // namespace pilnet
