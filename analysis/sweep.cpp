#include "analysis/sweep.hpp"

#include <algorithm>

#include "analysis/design_point.hpp"
#include "analysis/impedance.hpp"

namespace pilnet::analysis {

double sweep_frequency(double from_mhz, double to_mhz, int points, int i) {
  // The last point exactly at the end, whatever the rounding of the steps.
  if (i == points - 1) return to_mhz;
  return from_mhz + i * ((to_mhz - from_mhz) / (points - 1));
}

bool distinct_frequencies(double from_mhz, double to_mhz, int points) {
  double previous = sweep_frequency(from_mhz, to_mhz, points, 0);
  for (int i = 1; i < points; ++i) {
    const double f = sweep_frequency(from_mhz, to_mhz, points, i);
    if (!(f > previous)) return false;
    previous = f;
  }
  return true;
}

std::vector<SweepPoint> sweep(const Network& n, double from_mhz, double to_mhz, int points,
                              double r_ref) {
  const std::vector<Complex> loads(static_cast<std::size_t>(std::max(points, 0)), n.load);
  return sweep(n, from_mhz, to_mhz, points, r_ref, loads);
}

std::vector<SweepPoint> sweep(const Network& n, double from_mhz, double to_mhz, int points,
                              double r_ref, std::span<const Complex> loads) {
  std::vector<SweepPoint> out;
  out.reserve(loads.size());
  Network loaded = n;
  for (int i = 0; i < points; ++i) {
    const double f = sweep_frequency(from_mhz, to_mhz, points, i);
    loaded.load = loads[static_cast<std::size_t>(i)];
    const Complex z = solve(loaded, f).zin;
    out.push_back({f, z, swr(z, r_ref)});
  }
  return out;
}

DesignSweep sweep_design(const OperatingPoint& at, double from_mhz, double to_mhz, int points) {
  const Network n = tuneup_network_of(at.design);
  const double r1 = value_of(at.design.R1);
  return {at, sweep(n, from_mhz, to_mhz, points, r1), bandwidth_2to1(n, value_of(at.design.F), r1)};
}

std::variant<DesignSweep, OutsideSpan> sweep_design(const OperatingPoint& at, double from_mhz,
                                                    double to_mhz, int points,
                                                    const MeasuredLoad& load) {
  std::vector<double> frequencies;
  frequencies.reserve(static_cast<std::size_t>(std::max(points, 0)));
  for (int i = 0; i < points; ++i)
    frequencies.push_back(sweep_frequency(from_mhz, to_mhz, points, i));
  const auto loads = load.at_each(frequencies);
  if (const auto* outside = std::get_if<OutsideSpan>(&loads)) return *outside;
  const Network n = tuneup_network_of(at.design);
  const double f = value_of(at.design.F), r1 = value_of(at.design.R1);
  return DesignSweep{at,
                     sweep(n, from_mhz, to_mhz, points, r1, std::get<std::vector<Complex>>(loads)),
                     bandwidth_2to1(n, f, r1, [&](double at_mhz) { return load.covered(at_mhz); })};
}

OutputSweep output_sweep(const DesignSweep& sweep) {
  std::vector<double> frequencies;
  frequencies.reserve(sweep.rows.size());
  for (const SweepPoint& p : sweep.rows) frequencies.push_back(p.f_mhz);
  const Network n = tuneup_network_of(sweep.at.design);
  const double r1 = value_of(sweep.at.design.R1), r3 = value_of(sweep.at.design.R3);
  return {sweep.at, n, r1, r3, output_s11(n, frequencies, r1, r3)};
}

}  // namespace pilnet::analysis
