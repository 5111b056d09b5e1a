// The tests' own cross-section model of a coil: each turn a ring, its wire's
// surface a ring of thin filament loops, every pair of loops by Maxwell's
// mutual inductance or the mean potential of two coaxial circles, each
// filament's own by the geometric mean distance of the strip it stands for
// (e^{-3/2} of its width). The wire is a perfect conductor, as at radio
// frequencies: the filaments of one turn share their flux (or potential), and
// the turn's inductance and coefficients of potential follow by Kron's
// reduction. This is the classical filament method, with no harmonics and
// no product rule: it shares nothing with the coil layer's cross-section model
// but the physics. SI units.
#pragma once

#include <Eigen/Dense>

namespace pilnet::test {

struct FilamentCoil {
  double a = 0;    // mean radius
  double rho = 0;  // wire radius
  double p = 0;    // pitch
  int turns = 0;
  int filaments = 24;  // round each wire
};

struct FilamentFigures {
  Eigen::MatrixXd inductance;  // between the turns, H
  // The loss of unit currents in the turns over the surface resistance R_s:
  // P = R_s I^T loss I, per ohm per square.
  Eigen::MatrixXd loss;
  Eigen::MatrixXd potential;  // between the turns' charges, V/C
};

FilamentFigures filament_figures(const FilamentCoil& c);

// Two coaxial circles of radii r1 and r2, dz apart: Maxwell's mutual
// inductance, and the mean potential of one from unit charge on the other.
double circles_mutual(double r1, double r2, double dz);
double circles_potential(double r1, double r2, double dz);

}  // namespace pilnet::test
