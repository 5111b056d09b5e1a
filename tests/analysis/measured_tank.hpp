// A network analyser's sweep of a tank, made by the tests' own ladder
// (reference_ladder.hpp): S11 at the output with the anode terminated in R1,
// with noise of a fixed seed where asked.
#pragma once

#include <optional>

#include "analysis/tank_fit.hpp"

namespace pilnet::test {

struct Tank {
  double c1_pf, l1_uh, c2_pf, l2_uh;
  double q_l1, q_l2;
  double r1_ohm;
  double z0_ohm = 50;
};

struct Sweep {
  double from_mhz, to_mhz;
  int points;
  double sigma = 0;  // of the noise on the real and on the imaginary part
  unsigned seed = 25;
};

analysis::TankSweep measured_tank(const Tank& tank, const Sweep& sweep);

// The reference design (F 3.5 MHz, P 400 W, V 2000 V, R3 50, THETA 135,
// BETA 60, QI 200) built with L1 l1_times and C1 c1_times its design values
// and coils of Q q.
Tank misbuilt_reference(double l1_times, double c1_times, double q);

}  // namespace pilnet::test
