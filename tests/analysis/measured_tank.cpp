#include "tests/analysis/measured_tank.hpp"

#include <numbers>
#include <random>

#include "analysis/design_point.hpp"
#include "model/design_inputs.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::test {

analysis::TankSweep measured_tank(const Tank& t, const Sweep& s) {
  std::mt19937 engine(s.seed);
  std::normal_distribution<double> noise(0, s.sigma > 0 ? s.sigma : 1);
  analysis::TankSweep out;
  out.z0_ohm = t.z0_ohm;
  for (int i = 0; i < s.points; ++i) {
    const double f = s.from_mhz + (s.to_mhz - s.from_mhz) * i / (s.points - 1);
    const long double w = 2 * std::numbers::pi_v<long double> * f * 1e6L;
    const Ladder ladder{f,
                        t.c1_pf,
                        t.l1_uh,
                        t.c2_pf,
                        t.l2_uh,
                        t.q_l1,
                        {50, 0},
                        w * t.l1_uh * 1e-6L / t.q_l1,
                        w * t.l2_uh * 1e-6L / t.q_l2};
    const LongComplex z = output_impedance(ladder, t.r1_ohm);
    const LongComplex g =
        (z - static_cast<long double>(t.z0_ohm)) / (z + static_cast<long double>(t.z0_ohm));
    analysis::Complex s11(static_cast<double>(g.real()), static_cast<double>(g.imag()));
    if (s.sigma > 0) s11 += analysis::Complex(noise(engine), noise(engine));
    out.points.push_back({f, s11});
  }
  return out;
}

Tank misbuilt_reference(double l1_times, double c1_times, double q) {
  const DesignState d = design_from({3.5L, 400, 2000, 50, 135, 60, 200}, nullptr);
  const analysis::Network n = analysis::network_of(d);
  return {c1_times * n.c1_pf, l1_times * n.l1_uh, n.c2_pf, n.l2_uh, q, q, analysis::value_of(d.R1)};
}

}  // namespace pilnet::test
