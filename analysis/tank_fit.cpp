#include "analysis/tank_fit.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/design_point.hpp"
#include "analysis/impedance.hpp"
#include "analysis/least_squares.hpp"

namespace pilnet::analysis {
namespace {

// The residual of a point the model cannot compute: far beyond any |dS11|
// of a passive network (at most 2), so that the solver turns back.
constexpr double kUncomputable = 10;

// The fitted values in the solver's order: C1, L1, C2, L2, then one Q or the
// two coils' Qs.
std::vector<double> values_of(const TankValues& v, QFit q) {
  std::vector<double> out{v.c1_pf, v.l1_uh, v.c2_pf, v.l2_uh, v.q_l1};
  if (q == QFit::EachCoil) out.push_back(v.q_l2);
  return out;
}

TankValues tank_values(std::span<const double> v, QFit q) {
  return {v[0], v[1], v[2], v[3], v[4], q == QFit::EachCoil ? v[5] : v[4]};
}

// The network of the values, the design's load in its output.
Network network_with(const Network& design, const TankValues& v) {
  Network n = design;
  n.c1_pf = v.c1_pf;
  n.l1_uh = v.l1_uh;
  n.c2_pf = v.c2_pf;
  n.l2_uh = v.l2_uh;
  n.qi = v.q_l1;
  n.q_l1 = v.q_l1;
  n.q_l2 = v.q_l2;
  return n;
}

// What the solver varies: x = 1 + ln(value / design value). GSL steps each x
// by a fraction of |x| (a fixed step where x is 0) for its Jacobian; near 1,
// that is a fixed fraction of each value.
struct Scaling {
  std::vector<double> design;
  double value(std::size_t i, double x) const { return design[i] * std::exp(x - 1); }
};

bool finite(Complex z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag());
}

// The points fitted.
TankSweep window_of(const TankSweep& sweep, const TankFitOptions& o) {
  TankSweep w{{}, sweep.z0_ohm};
  for (const OutputPoint& p : sweep.points) {
    if (!(p.f_mhz > 0) || !finite(p.s11)) continue;
    if (o.from_mhz && p.f_mhz < *o.from_mhz) continue;
    if (o.to_mhz && p.f_mhz > *o.to_mhz) continue;
    w.points.push_back(p);
  }
  return w;
}

// Re and Im of S11 of the values' network less the measured, point by point.
void fill_residuals(const Network& design, double r1, const TankSweep& w, const TankValues& v,
                    std::span<double> r) {
  const Network n = network_with(design, v);
  for (std::size_t k = 0; k < w.points.size(); ++k) {
    const OutputPoint& p = w.points[k];
    const Complex d = reflection(output_impedance(n, p.f_mhz, r1), w.z0_ohm) - p.s11;
    r[2 * k] = finite(d) ? d.real() : kUncomputable;
    r[2 * k + 1] = finite(d) ? d.imag() : kUncomputable;
  }
}

// sqrt of the mean |dS11|^2: the residuals' sum of squares over the points.
double rms_of(double sum_of_squares, std::size_t points) {
  return std::sqrt(sum_of_squares / static_cast<double>(points));
}

double design_rms(const Network& design, double r1, const TankSweep& w, const TankValues& v) {
  std::vector<double> r(2 * w.points.size());
  fill_residuals(design, r1, w, v, r);
  double sum = 0;
  for (const double x : r) sum += x * x;
  return rms_of(sum, w.points.size());
}

bool finite_positive(double x) {
  return std::isfinite(x) && x > 0;
}

// Each value's standard error, and whether the solution determines every
// value: a regular Jacobian and, at a minimum (where the residuals measure
// the noise), no standard error of a logarithm at kMaxLogError or more.
struct Spread {
  std::vector<double> errors;
  bool determined = true;
};

Spread spread_of(const LeastSquares& solved, const std::vector<double>& values,
                 std::size_t residuals) {
  const std::size_t p = values.size();
  const double variance = solved.sum_of_squares / static_cast<double>(residuals - p);
  Spread s;
  s.determined = solved.rcond >= kMinJacobianRcond;
  for (std::size_t i = 0; i < p; ++i) {
    // The standard error of x_i is that of ln(value), and d value = value dx.
    const double of_log = std::sqrt(variance * solved.inverse_jtj[i * p + i]);
    s.errors.push_back(values[i] * of_log);
    const bool noise_fixes_it = !solved.converged || of_log < kMaxLogError;
    s.determined =
        s.determined && noise_fixes_it && std::isfinite(s.errors[i]) && finite_positive(values[i]);
  }
  return s;
}

FittedTank judged(const OperatingPoint& at, const Network& design, const TankValues& values) {
  FittedTank t;
  t.values = values;
  t.network = network_with(design, values);
  const double f = value_of(at.design.F), r1 = value_of(at.design.R1);
  t.zin = solve(t.network, f).zin;
  t.swr = swr(t.zin, r1);
  t.band_2to1 = bandwidth_2to1(t.network, f, r1);
  t.retune = match(t.network, t.network.load, f, r1);
  return t;
}

}  // namespace

TankFit fit_tank(const OperatingPoint& at, const TankSweep& measured, const TankFitOptions& o) {
  TankFit fit;
  fit.at = at;
  fit.q = o.q;
  const Network design = network_of(at.design);
  fit.design = {design.c1_pf, design.l1_uh, design.c2_pf, design.l2_uh, design.qi, design.qi};
  const double r1 = value_of(at.design.R1);
  const TankSweep w = window_of(measured, o);
  fit.points = w.points.size();
  if (!w.points.empty()) fit.window_mhz = Span{w.points.front().f_mhz, w.points.back().f_mhz};

  const Scaling scaling{values_of(fit.design, o.q)};
  const std::size_t p = scaling.design.size();
  const auto positive = [](double v) { return finite_positive(v); };
  if (!std::all_of(scaling.design.begin(), scaling.design.end(), positive) || !positive(r1)) {
    fit.flags.push_back(FitFlag::Undetermined);
    return fit;
  }
  const std::size_t residuals = 2 * w.points.size();
  if (residuals <= p) {
    fit.flags.push_back(FitFlag::WindowTooNarrow);
    return fit;
  }
  fit.design_rms = design_rms(design, r1, w, fit.design);

  const auto values_at = [&](std::span<const double> x) {
    std::vector<double> v(p);
    for (std::size_t i = 0; i < p; ++i) v[i] = scaling.value(i, x[i]);
    return v;
  };
  const Residuals residual_fn = [&](std::span<const double> x, std::span<double> r) {
    fill_residuals(design, r1, w, tank_values(values_at(x), o.q), r);
  };
  LeastSquaresOptions lso;
  lso.max_iterations = o.max_iterations;
  const LeastSquares solved =
      least_squares(residual_fn, std::vector<double>(p, 1.0), residuals, lso);

  const std::vector<double> values = values_at(solved.x);
  const Spread spread = spread_of(solved, values, residuals);
  if (!solved.converged) fit.flags.push_back(FitFlag::NotConverged);
  if (!spread.determined) fit.flags.push_back(FitFlag::Undetermined);
  if (!fit.flags.empty()) return fit;

  FittedTank t = judged(at, design, tank_values(values, o.q));
  std::vector<double> ratio(p);
  for (std::size_t i = 0; i < p; ++i) ratio[i] = values[i] / scaling.design[i];
  t.ratio = tank_values(ratio, o.q);
  t.std_error = tank_values(spread.errors, o.q);
  t.residual_rms = rms_of(solved.sum_of_squares, w.points.size());
  t.iterations = solved.iterations;
  fit.fitted = t;
  return fit;
}

}  // namespace pilnet::analysis
