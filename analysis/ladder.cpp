#include "analysis/ladder.hpp"

#include <numbers>

namespace pilnet::analysis {
namespace {

// Angular frequency in 10^6 rad/s: with MHz and uH a reactance in ohms is
// omega * L, and with pF it is 10^6 / (omega * C).
double omega_of(double f_mhz) {
  return 2 * std::numbers::pi * f_mhz;
}

Complex coil(double f_mhz, double l_uh, const std::optional<double>& fixed_r,
             const std::optional<WindingLoss>& wound, double qi) {
  const double x = omega_of(f_mhz) * l_uh;
  if (fixed_r) return {*fixed_r, x};
  if (wound) return {winding_resistance(*wound, f_mhz), x};
  return {x / qi, x};
}

Complex capacitor(double omega, double c_pf) {
  return {0, -1e6 / (omega * c_pf)};
}

Complex parallel(Complex a, Complex b) {
  return a * b / (a + b);
}

}  // namespace

Elements elements_at(const Network& n, double f_mhz) {
  const double w = omega_of(f_mhz);
  return {capacitor(w, n.c1_pf), coil(f_mhz, n.l1_uh, n.r_l1, n.wound_l1, n.q_l1.value_or(n.qi)),
          capacitor(w, n.c2_pf), coil(f_mhz, n.l2_uh, n.r_l2, n.wound_l2, n.q_l2.value_or(n.qi)),
          n.load};
}

Solution solve(const Network& n, double f_mhz) {
  Solution s;
  s.e = elements_at(n, f_mhz);
  const Elements& e = s.e;
  const Complex z_out_branch = e.z_l2 + e.z_load;  // L2 and the load
  const Complex z_j = parallel(e.z_c2, z_out_branch);
  const Complex z_l1_branch = e.z_l1 + z_j;  // L1 and all behind it
  s.zin = parallel(e.z_c1, z_l1_branch);

  s.v_a = 1.0;
  s.i_c1 = s.v_a / e.z_c1;
  s.i_l1 = s.v_a / z_l1_branch;
  s.i_a = s.i_c1 + s.i_l1;
  s.v_j = s.v_a - s.i_l1 * e.z_l1;
  s.i_c2 = s.v_j / e.z_c2;
  s.i_l2 = s.v_j / z_out_branch;
  s.v_out = s.i_l2 * e.z_load;
  return s;
}

}  // namespace pilnet::analysis
