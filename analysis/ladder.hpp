// The Pi-L network as a linear circuit, solved exactly in complex arithmetic.
//
//   a ──┬── L1 (+ X/QI) ──┬── L2 (+ X/QI) ── out
//       C1                C2                 load
//   ────┴─────────────────┴───────────────────┴── ground
//
// Units are the model's: MHz, pF, uH, ohms. Each coil has a series loss
// resistance equal to its reactance at the analysed frequency divided by QI
// (QI held constant over frequency), or by the coil's own Q where it has one,
// unless a fixed loss is given or the coil is wound as a real winding
// (analysis/winding_loss.hpp).
#pragma once

#include <complex>
#include <optional>

#include "analysis/winding_loss.hpp"

namespace pilnet::analysis {

using Complex = std::complex<double>;

struct Network {
  double c1_pf = 0;
  double l1_uh = 0;
  double c2_pf = 0;
  double l2_uh = 0;
  Complex load{50, 0};  // external load, ohms
  double qi = 200;      // intrinsic coil Q
  // A coil's own Q in place of qi, where the two differ (as a fit to a
  // measured tank may find them).
  std::optional<double> q_l1;
  std::optional<double> q_l2;
  // Loss resistances fixed at one frequency (as a SPICE netlist holds them);
  // when absent, X/QI at the frequency analysed.
  std::optional<double> r_l1;
  std::optional<double> r_l2;
  // A coil wound as a real winding: its resistance follows the skin effect
  // from its value at one frequency, in place of X/QI (a fixed loss still
  // comes first).
  std::optional<WindingLoss> wound_l1;
  std::optional<WindingLoss> wound_l2;
};

// Impedances of the elements at one frequency.
struct Elements {
  Complex z_c1, z_l1, z_c2, z_l2, z_load;
};

Elements elements_at(const Network& n, double f_mhz);

// Node voltages and branch currents for 1 V (peak, phase 0) at the anode.
// Everything is linear in the anode voltage: scale by the wanted anode voltage.
struct Solution {
  Complex zin;                     // impedance presented at the anode
  Complex v_a;                     // anode node, 1
  Complex v_j;                     // junction of L1, C2 and L2
  Complex v_out;                   // across the load
  Complex i_a;                     // current drawn from the anode source
  Complex i_c1, i_l1, i_c2, i_l2;  // i_l2 is also the load current
  Elements e;
};

Solution solve(const Network& n, double f_mhz);

}  // namespace pilnet::analysis
