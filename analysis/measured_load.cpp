#include "analysis/measured_load.hpp"

#include <algorithm>
#include <cmath>

namespace pilnet::analysis {
namespace {

bool finite(Complex z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag());
}

}  // namespace

std::variant<MeasuredLoad, LoadTableFault> MeasuredLoad::of_impedance(
    std::vector<LoadPoint> points) {
  using Kind = LoadTableFault::Kind;
  if (points.empty()) return LoadTableFault{Kind::Empty};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double f = points[i].f_mhz;
    const bool increasing = i == 0 || f > points[i - 1].f_mhz;
    if (!(std::isfinite(f) && f >= 0 && increasing)) {
      return LoadTableFault{Kind::FrequencyNotIncreasing, i};
    }
    if (!finite(points[i].z)) return LoadTableFault{Kind::ImpedanceNotFinite, i};
  }
  return MeasuredLoad(std::move(points));
}

std::variant<MeasuredLoad, LoadTableFault> MeasuredLoad::of_reflection(
    const std::vector<OutputPoint>& s11, double z0_ohm) {
  std::vector<LoadPoint> points;
  points.reserve(s11.size());
  for (const OutputPoint& p : s11) {
    points.push_back({p.f_mhz, z0_ohm * (1.0 + p.s11) / (1.0 - p.s11)});
  }
  return of_impedance(std::move(points));
}

std::variant<Complex, OutsideSpan> MeasuredLoad::at(double f_mhz) const {
  const Span span = span_mhz();
  if (!(f_mhz >= span.min && f_mhz <= span.max)) return OutsideSpan{f_mhz, span};
  // The first point above f; f lies from the one before it.
  const auto above = std::upper_bound(points_.begin(), points_.end(), f_mhz,
                                      [](double f, const LoadPoint& p) { return f < p.f_mhz; });
  const LoadPoint& from = *(above - 1);
  if (above == points_.end() || from.f_mhz == f_mhz) return from.z;
  const double t = (f_mhz - from.f_mhz) / (above->f_mhz - from.f_mhz);
  return from.z + t * (above->z - from.z);
}

std::optional<Complex> MeasuredLoad::covered(double f_mhz) const {
  const auto z = at(f_mhz);
  if (const Complex* in = std::get_if<Complex>(&z)) return *in;
  return std::nullopt;
}

std::variant<std::vector<Complex>, OutsideSpan> MeasuredLoad::at_each(
    std::span<const double> f_mhz) const {
  std::vector<Complex> loads;
  loads.reserve(f_mhz.size());
  for (const double f : f_mhz) {
    const auto z = at(f);
    if (const auto* outside = std::get_if<OutsideSpan>(&z)) return *outside;
    loads.push_back(std::get<Complex>(z));
  }
  return loads;
}

std::vector<HarmonicLoad> MeasuredLoad::harmonics(double f_mhz, int highest) const {
  std::vector<HarmonicLoad> out;
  for (int n = 2; n <= highest; ++n) {
    out.push_back({n, covered(n * f_mhz)});
  }
  return out;
}

}  // namespace pilnet::analysis
