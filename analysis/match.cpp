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
struct L1Branch {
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

Quadratic conductance_condition(const L1Branch& br, double r1_ohm) {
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

Branch other(Branch b) {
  return b == Branch::LowerC2 ? Branch::HigherC2 : Branch::LowerC2;
}

Solutions solutions(const Network& coils, Complex load, double f_mhz, double r1_ohm) {
  Solutions found;
  if (!(f_mhz > 0) || !(r1_ohm > 0) || !std::isfinite(f_mhz) || !std::isfinite(r1_ohm)) {
    return found;
  }
  Network n = coils;
  n.load = load;
  const Elements e = elements_at(n, f_mhz);
  const L1Branch br{e.z_l1, 1.0 / (e.z_l2 + e.z_load)};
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
  // Each bracket with the side of the vertex its root lies on. With the
  // vertex at or below b2 = 0 the lower root needs a negative C2, and only
  // the higher can lie in (0, hi]; the root bound puts hi above the vertex.
  std::vector<double> points{0.0, hi};
  std::vector<Branch> sides{Branch::LowerC2};
  if (q.a != 0) {
    const double vertex = -q.b / (2 * q.a) - b_out;
    if (vertex > 0 && vertex < hi) {
      points.insert(points.begin() + 1, vertex);
      sides.push_back(Branch::HigherC2);
    } else if (!(vertex > 0)) {
      sides = {Branch::HigherC2};
    }
  }

  const auto excess = [&](double b2) { return br.admittance(b2).real() - 1 / r1_ohm; };
  const auto keep = [&](double b2, Branch side) {
    if (!(b2 > 0)) return;
    const Match m{capacitance_of(-br.admittance(b2).imag(), f_mhz), capacitance_of(b2, f_mhz)};
    if (m.c1_pf > 0 && presents_r1(coils, load, f_mhz, r1_ohm, m)) {
      (side == Branch::LowerC2 ? found.lower_c2 : found.higher_c2) = m;
    }
  };

  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const double lo = points[i], up = points[i + 1];
    const double f_lo = excess(lo), f_up = excess(up);
    if (f_lo == 0) keep(lo, sides[i]);  // a root on the vertex itself (hi lies beyond every root)
    if (!((f_lo < 0 && f_up > 0) || (f_lo > 0 && f_up < 0))) continue;
    std::uintmax_t iterations = 200;
    const auto [left, right] = boost::math::tools::toms748_solve(
        excess, lo, up, f_lo, f_up, boost::math::tools::eps_tolerance<double>(), iterations);
    // The end of the final bracket with the smaller residual.
    keep(std::fabs(excess(left)) <= std::fabs(excess(right)) ? left : right, sides[i]);
  }
  return found;
}

std::vector<Match> all_matches(const Network& coils, Complex load, double f_mhz, double r1_ohm) {
  const Solutions s = solutions(coils, load, f_mhz, r1_ohm);
  std::vector<Match> pairs;
  for (const Branch b : {Branch::LowerC2, Branch::HigherC2}) {
    if (s.of(b)) pairs.push_back(*s.of(b));
  }
  return pairs;
}

std::optional<Branch> nearest(const Solutions& s, double c2_pf) {
  if (!s.lower_c2 || !s.higher_c2) {
    if (s.lower_c2) return Branch::LowerC2;
    if (s.higher_c2) return Branch::HigherC2;
    return std::nullopt;
  }
  return std::fabs(s.higher_c2->c2_pf - c2_pf) < std::fabs(s.lower_c2->c2_pf - c2_pf)
             ? Branch::HigherC2
             : Branch::LowerC2;
}

std::optional<Match> match(const Network& design, Complex load, double f_mhz, double r1_ohm) {
  const Solutions s = solutions(design, load, f_mhz, r1_ohm);
  const std::optional<Branch> b = nearest(s, design.c2_pf);
  if (!b) return std::nullopt;
  return s.of(*b);
}

}  // namespace pilnet::analysis
