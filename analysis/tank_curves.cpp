#include "analysis/tank_curves.hpp"

#include <cmath>

#include "analysis/design_point.hpp"
#include "analysis/output_port.hpp"

namespace pilnet::analysis {

TankCurves tank_curves(const TankFit& fit, const TankSweep& sweep) {
  TankCurves c;
  for (const OutputPoint& p : sweep.points) {
    if (!(p.f_mhz > 0) || !std::isfinite(p.s11.real()) || !std::isfinite(p.s11.imag())) continue;
    c.f_mhz.push_back(p.f_mhz);
    c.measured.push_back(p.s11);
  }
  const double r1 = value_of(fit.at.design.R1);
  const auto s11_of = [&](const Network& n) {
    std::vector<Complex> s;
    for (const OutputPoint& p : output_s11(n, c.f_mhz, r1, sweep.z0_ohm)) s.push_back(p.s11);
    return s;
  };
  c.designed = s11_of(network_of(fit.at.design));
  if (fit.fitted) c.fitted = s11_of(fit.fitted->network);
  return c;
}

double s11_db(Complex s11) {
  return 20 * std::log10(std::abs(s11));
}

}  // namespace pilnet::analysis
