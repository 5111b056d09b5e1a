// Two coaxial circles, the building block of the coil's cross-section model:
// radii r1 and r2, dz apart along the axis, in metres. With
//   s = (r1 + r2)^2 + dz^2,  k^2 = 4 r1 r2 / s,  k'^2 = ((r1 - r2)^2 + dz^2) / s,
// their mutual inductance is Maxwell's
//   M = mu0 sqrt(r1 r2) [(2/k - k) K(k) - (2/k) E(k)]
//     = mu0 sqrt(r1 r2) k [(2/3) R_D(0, k'^2, 1) - R_F(0, k'^2, 1)],
// and a unit charge spread evenly on one raises the mean potential of the
// other by
//   Phi = (1 / (4 pi eps0)) (2 / pi) K(k) / sqrt(s).
// Carlson's integrals of k'^2 itself keep close circles exact, where k is 1
// to within the rounding (E. B. Rosa and F. W. Grover, Bull. Bureau of
// Standards 8, 1912, formula 1; W. R. Smythe, "Static and Dynamic
// Electricity", 1968, sect. 5.091).
#pragma once

namespace pilnet::coil {

// The magnetic or the electric interaction of two coaxial circles.
enum class RingKernel { Mutual, Potential };

// M in henries or Phi in volts per coulomb.
double ring_interaction(RingKernel kernel, double r1, double r2, double dz);

// Near each other, the interaction of two circles d apart on a wire of radius
// rho round a circle of radius r goes as c ln(4 sin^2(u/2)) + smooth, d =
// 2 rho |sin(u/2)|: the coefficient c (for r1, r2 their radii), and the
// smooth part's value where they meet (r1 = r2 = r).
double ring_log_coefficient(RingKernel kernel, double r1, double r2);
double ring_touching_value(RingKernel kernel, double r, double rho);

}  // namespace pilnet::coil
