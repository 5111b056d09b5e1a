#include "analysis/match.hpp"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pilnet::analysis {
namespace {

// The capacitance in pF of a susceptance b in siemens at f_mhz.
double capacitance_of(double b, double f_mhz) {
  return b * 1e6 / (2 * std::numbers::pi * f_mhz);
}

// A back-substituted pair must present R1 to this relative accuracy; a root
// refined to the last bits leaves some 1e-14, so a miss means a false root.
constexpr double kMatchTolerance = 1e-10;

// The branch from the anode through L1: L1 in series with C2 in parallel with
// (L2 and the load). Its admittance as a function of C2's susceptance b2.
struct Branch {
  Complex z_l1;
  Complex y_out;  // admittance of L2 and the load

  Complex admittance(double b2) const { return 1.0 / (z_l1 + 1.0 / (y_out + Complex{0, b2})); }
};

// With Y = G + jB the admittance at the junction (B = Bout + b2) and
// Z_L1 = r1 + jX1, Re(1 / (Z_L1 + 1/Y)) = 1/R1 multiplies out to a quadratic
// in B (the factor G^2 + B^2 > 0 drops out, since G > 0 with a resistive load):
//   q(B) = a B^2 - 2 X1 B + c,  a = |Z_L1|^2 - R1 r1,  c = a G^2 + (2 r1 - R1) G + 1,
// and Re(Y_b) - 1/R1 has the sign of -q(B). Geometrically: the branch
// impedance runs along a circle as C2 grows and the conductance circle of
// 1/R1 cuts it at most twice. So there are at most two roots, one on each side
// of the vertex B = X1 / a, with q monotonic between the vertex and either
// root bound; splitting the search at the vertex brackets every root, however
// close the pair, which no fixed sampling grid guarantees.
struct Quadratic {
  double a, b, c;  // a B^2 + b B + c
};

Quadratic conductance_condition(const Branch& br, double r1_ohm) {
  const double r = br.z_l1.real(), x = br.z_l1.imag(), g = br.y_out.real();
  const double a = std::norm(br.z_l1) - r1_ohm * r;
  return {a, -2 * x, a * g * g + (2 * r - r1_ohm) * g + 1};
}

// Every real root of a B^2 + b B + c lies within this magnitude (the larger
// of the Cauchy-type bounds for the two roots); doubled for margin.
double root_bound(const Quadratic& q) {
  if (q.a != 0) return 2 * (std::fabs(q.b / q.a) + std::sqrt(std::fabs(q.c / q.a)));
  if (q.b != 0) return 2 * std::fabs(q.c / q.b);
  return 0;
}

// The ladder, with the pair in it, presents r1_ohm + j0 at the anode.
bool presents_r1(const Network& coils, Complex load, double f_mhz, double r1_ohm, Match m) {
  Network n = coils;
  n.c1_pf = m.c1_pf;
  n.c2_pf = m.c2_pf;
  n.load = load;
  const Complex zin = solve(n, f_mhz).zin;
  return std::isfinite(zin.real()) && std::isfinite(zin.imag()) &&
         std::abs(zin - r1_ohm) <= kMatchTolerance * r1_ohm;
}

}  // namespace

std::vector<Match> all_matches(const Network& coils, Complex load, double f_mhz, double r1_ohm) {
  std::vector<Match> found;
  if (!(f_mhz > 0) || !(r1_ohm > 0) || !std::isfinite(f_mhz) || !std::isfinite(r1_ohm)) {
    return found;
  }
  Network n = coils;
  n.load = load;
  const Elements e = elements_at(n, f_mhz);
  const Branch br{e.z_l1, 1.0 / (e.z_l2 + e.z_load)};
  if (!(br.y_out.real() > 0) || !std::isfinite(br.y_out.imag()) || !std::isfinite(br.z_l1.real()) ||
      !std::isfinite(br.z_l1.imag())) {
    return found;
  }

  const Quadratic q = conductance_condition(br, r1_ohm);
  const double b_out = br.y_out.imag();
  // Search b2 over (0, hi]: C2 must be positive, and beyond the root bound
  // (in B = Bout + b2) q keeps one sign.
  const double hi = root_bound(q) - b_out;
  if (!(hi > 0) || !std::isfinite(hi)) return found;
  std::vector<double> points{0.0, hi};
  if (q.a != 0) {
    const double vertex = -q.b / (2 * q.a) - b_out;
    if (vertex > 0 && vertex < hi) points.insert(points.begin() + 1, vertex);
  }

  const auto excess = [&](double b2) { return br.admittance(b2).real() - 1 / r1_ohm; };
  const auto keep = [&](double b2) {
    if (!(b2 > 0)) return;
    const Match m{capacitance_of(-br.admittance(b2).imag(), f_mhz), capacitance_of(b2, f_mhz)};
    if (m.c1_pf > 0 && presents_r1(coils, load, f_mhz, r1_ohm, m)) found.push_back(m);
  };

  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const double lo = points[i], up = points[i + 1];
    const double f_lo = excess(lo), f_up = excess(up);
    if (f_lo == 0) keep(lo);  // a root on the vertex itself (hi lies beyond every root)
    if (!((f_lo < 0 && f_up > 0) || (f_lo > 0 && f_up < 0))) continue;
    std::uintmax_t iterations = 200;
    const auto [left, right] = boost::math::tools::toms748_solve(
        excess, lo, up, f_lo, f_up, boost::math::tools::eps_tolerance<double>(), iterations);
    // The end of the final bracket with the smaller residual.
    keep(std::fabs(excess(left)) <= std::fabs(excess(right)) ? left : right);
  }
  std::sort(found.begin(), found.end(),
            [](const Match& x, const Match& y) { return x.c2_pf < y.c2_pf; });
  return found;
}

std::optional<Match> match(const Network& design, Complex load, double f_mhz, double r1_ohm) {
  const std::vector<Match> pairs = all_matches(design, load, f_mhz, r1_ohm);
  if (pairs.empty()) return std::nullopt;
  return *std::min_element(pairs.begin(), pairs.end(), [&](const Match& x, const Match& y) {
    return std::fabs(x.c2_pf - design.c2_pf) < std::fabs(y.c2_pf - design.c2_pf);
  });
}

}  // namespace pilnet::analysis
