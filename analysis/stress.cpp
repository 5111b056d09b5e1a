#include "analysis/stress.hpp"

#include <cmath>
#include <numbers>

namespace pilnet::analysis {
namespace {

// Peak phasors: rms is peak / sqrt 2, and the complex power V I* / 2.
constexpr double kRmsOfPeak = 1 / std::numbers::sqrt2;

PartStress part(Complex v, Complex i, Complex z) {
  const double i2 = std::norm(i) / 2;  // mean square current
  return {std::abs(v), std::abs(i) * kRmsOfPeak, std::abs(i2 * z.imag()) / 1000, i2 * z.real()};
}

}  // namespace

Stresses stresses(const Network& n, double f_mhz, double p_load_w) {
  const Solution s = solve(n, f_mhz);
  const Elements& e = s.e;
  // Load power for 1 V at the anode; everything scales with the anode voltage,
  // powers with its square.
  const double p_per_volt2 = std::norm(s.i_l2) / 2 * e.z_load.real();
  const double k = std::sqrt(p_load_w / p_per_volt2);

  Stresses out;
  out.anode_v_peak = k * std::abs(s.v_a);
  out.input_power_w = k * k * (s.v_a * std::conj(s.i_a)).real() / 2;
  out.c1 = part(k * s.v_a, k * s.i_c1, e.z_c1);
  out.l1 = part(k * (s.v_a - s.v_j), k * s.i_l1, e.z_l1);
  out.c2 = part(k * s.v_j, k * s.i_c2, e.z_c2);
  out.l2 = part(k * (s.v_j - s.v_out), k * s.i_l2, e.z_l2);
  out.load_v_peak = k * std::abs(s.v_out);
  out.load_i_rms = k * std::abs(s.i_l2) * kRmsOfPeak;
  return out;
}

}  // namespace pilnet::analysis
