// Capacitors in parallel share one voltage, and the current in proportion to
// their capacitance: of I into C in all, a part C_k carries I C_k / C. So the
// tune variable carries I_C1 (C1 - cout - pad) / C1, the device's output
// capacitance and the tune padder the rest; the load variable I_C2 (C2 -
// pad) / C2 and its padder I_C2 pad / C2.
#pragma once

#include <algorithm>
#include <optional>

namespace pilnet::analysis {

// A variable capacitor and the padder beside it, each by its own figures.
struct CapacitorShare {
  double v_peak = 0;        // across the variable and its padder alike
  double i_rms = 0;         // the variable's own current
  double padder_i_rms = 0;  // the padder's; 0 without one
};

// The current in part_pf of whole_pf that carries i_rms in all; the whole
// current, to the last bit, where the part is the whole.
inline double current_share(double i_rms, double part_pf, double whole_pf) {
  return i_rms * (part_pf / whole_pf);
}

// Each figure of worst (none yet: no load seen) raised to that of s.
inline void take_worst(std::optional<CapacitorShare>& worst, const CapacitorShare& s) {
  if (!worst) {
    worst = s;
    return;
  }
  worst->v_peak = std::max(worst->v_peak, s.v_peak);
  worst->i_rms = std::max(worst->i_rms, s.i_rms);
  worst->padder_i_rms = std::max(worst->padder_i_rms, s.padder_i_rms);
}

}  // namespace pilnet::analysis
