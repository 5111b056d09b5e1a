// What a round copper wire's interior adds to the field outside it, exactly
// for any ratio of its radius r to the skin depth delta.
//
// Inside the wire the current density J obeys the diffusion equation
// laplacian J = j omega mu0 sigma J, whose solutions are J_m(k r) e^{j m theta}
// with k = (1 - j) / delta. Outside, the wire is replaced by a surface current
// K on its circumference that gives the same field outside; harmonic m of K
// and of the field there are tied by the interior solution:
//   m = 0, the current uniform round the wire: the internal impedance
//     z_0 = (k / (2 pi r sigma)) J_0(k r) / J_1(k r)   per metre,
//     R_dc at low frequency, R_s / (2 pi r) (1 + j) when r >> delta;
//   m >= 1, the current crowding round the wire (proximity): the wire's
//     interior adds to the harmonic's self-inductance per unit of its
//     amplitude the fraction
//     kappa_m = 2 m J_m(x) / (x J_{m-1}(x) - 2 m J_m(x)),   x = k r,
//     of the self-inductance mu0 / (4 pi m) per metre the surface current
//     harmonic has in free space. kappa_m -> 0 as 2 m / |x| when r >> delta
//     (the crowding is complete: the wire is a perfect conductor), and grows
//     as -4 m (m + 1) / x^2 when r << delta, where the field soaks through
//     and nothing crowds.
// (The harmonics follow from matching A and dA/dr at r; the m = 0 case is
// S. Ramo, J. R. Whinnery, T. Van Duzer, "Fields and Waves in Communication
// Electronics", sect. 5.12.) Only ratios J_m / J_{m-1} appear; they come from
// Gauss's continued fraction, summed by Boost.Math.
#pragma once

#include <complex>
#include <vector>

namespace pilnet::coil {

// J_m(z) / J_{m-1}(z) for m >= 1 and any complex z other than 0.
std::complex<double> bessel_ratio(std::complex<double> z, int m);

// The internal impedance z_0 per metre of copper wire of diameter wire_mm at
// f_mhz >= 0 (at 0, its DC resistance).
std::complex<double> internal_impedance_ohm_per_m(double wire_mm, double f_mhz);

// kappa_1 ... kappa_{m_max} for copper wire of diameter wire_mm at f_mhz > 0.
std::vector<std::complex<double>> crowding_factors(double wire_mm, double f_mhz, int m_max);

}  // namespace pilnet::coil
