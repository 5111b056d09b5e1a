#include "tests/analysis/ladder_by_hand.hpp"

#include <cmath>
#include <numbers>

namespace pilnet::analysis {

Expected work_back(const Network& n, double f_mhz, double p_load_w) {
  using C = std::complex<double>;
  const double w = 2 * std::numbers::pi * f_mhz * 1e6;  // rad/s
  const double xl1 = w * n.l1_uh * 1e-6, xl2 = w * n.l2_uh * 1e-6;
  Expected e;
  e.xc1 = 1 / (w * n.c1_pf * 1e-12);
  e.xc2 = 1 / (w * n.c2_pf * 1e-12);
  e.z_l1 = {n.r_l1 ? *n.r_l1 : xl1 / n.qi, xl1};
  e.z_l2 = {n.r_l2 ? *n.r_l2 : xl2 / n.qi, xl2};
  e.i_load = 1;
  e.v_out = e.i_load * n.load;
  e.v_j = e.v_out + e.i_load * e.z_l2;
  e.i_c2 = e.v_j / C(0, -e.xc2);
  e.i_l1 = e.i_load + e.i_c2;
  e.v_a = e.v_j + e.i_l1 * e.z_l1;
  e.i_c1 = e.v_a / C(0, -e.xc1);
  e.i_a = e.i_l1 + e.i_c1;
  e.k = std::sqrt(p_load_w / (n.load.real() / 2));
  return e;
}

double swr_by_hand(const Network& n, double f_mhz, double r_ref) {
  const Expected e = work_back(n, f_mhz);
  const std::complex<double> z = e.v_a / e.i_a;
  const double g = std::abs((z - r_ref) / (z + r_ref));
  return (1 + g) / (1 - g);
}

}  // namespace pilnet::analysis
