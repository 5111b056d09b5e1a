// Partial inductances and potential coefficients of stretches of a helix, the
// circuit model's elements.
//
// A helix of radius a and pitch p, in turns tau from its start, is r(tau) =
// (a cos 2 pi tau, a sin 2 pi tau, p tau). Between the stretches [a1, b1] and
// [a2, b2] (in turns) of wire of radius rho the partial inductance and the
// coefficient of potential (charge spread evenly along each stretch, the
// potential averaged over the other) are
//   L = (mu0 / 4 pi) int int dr1 . dr2 / R = mu0 pi int int g(t1 - t2) dt1 dt2,
//   P = (1 / (4 pi eps0 (b1 - a1)(b2 - a2))) int int h(t1 - t2) dt1 dt2,
// with the wire seen from rho away, R = sqrt(|r1 - r2|^2 + rho^2) (the thin
// wire's reduced kernel; the cross-section model corrects it):
//   h(u) = 1 / sqrt(4 a^2 sin^2(pi u) + p^2 u^2 + rho^2),
//   g(u) = (a^2 cos 2 pi u + (p / 2 pi)^2) h(u).
// Both depend on t1 - t2 alone, so each double integral is one integral of
// the kernel against the overlap of the stretches, a piecewise linear
// weight. The kernels peak where u is a whole number of turns, the wire
// passing itself (u = 0) or the turns beside it, within sqrt(k^2 p^2 + rho^2)
// of each other: each peak is integrated through u = k + eps sinh(v), which
// makes it smooth, by Boost.Math's Gauss-Legendre rule.
#pragma once

namespace pilnet::coil {

struct Helix {
  double a = 0;    // radius of the wire's centre, m
  double p = 0;    // pitch, m
  double rho = 0;  // wire radius, m
};

// L in henries between the stretches [a1, b1] and [a2, b2], in turns.
double helix_inductance(const Helix& h, double a1, double b1, double a2, double b2);

// P in volts per coulomb between the stretches, each of positive length.
double helix_potential(const Helix& h, double a1, double b1, double a2, double b2);

}  // namespace pilnet::coil
