// The Pi-L ladder worked backwards from the load current, in SI units: a
// formula set of the tests' own, independent of the impedance reduction the
// analysis uses.
#pragma once

#include <complex>

#include "analysis/ladder.hpp"

namespace pilnet::analysis {

struct Expected {
  std::complex<double> v_a, i_a, v_j, i_c1, i_l1, i_c2, i_load, v_out;
  std::complex<double> z_l1, z_l2;
  double xc1, xc2;
  double k;  // scale from 1 A peak in the load to the power asked for
};

// For 1 A peak in the load; coil losses X/QI at f, or fixed where the network
// fixes them.
Expected work_back(const Network& n, double f_mhz, double p_load_w = 1);

// The input SWR against r_ref, from the same.
double swr_by_hand(const Network& n, double f_mhz, double r_ref);

}  // namespace pilnet::analysis
