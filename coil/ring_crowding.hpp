// How current and charge crowd round the wire of a coil: the cross-section
// model, each turn a coaxial ring.
//
// Turn n, of wire radius rho on the mean radius a, is a ring at z = n p. At
// the angle theta round its wire, from the outward radial direction towards
// +z, it carries the surface current (or charge)
//   K_n(theta) = (1 / (2 pi rho)) [c_n0 + sum_{m=1}^{M} (c_nm cos m theta + s_nm sin m theta)],
// c_n0 the turn's own current I_n (or charge Q_n). Galerkin's method, with the
// interaction of two coaxial circles (ring_kernel.hpp) between every pair of
// surface points, turns the energy into a quadratic form of the coefficients:
// blocks T(k) between rings k pitches apart (a winding's turns are all alike,
// so T depends on k alone; T(-k) = T(k)^T), split into the harmonics' A, their
// coupling B to the turns' own currents, and L_00 among those currents.
//
// A perfect conductor puts the harmonics where the energy is least for given
// I_n: c = -A^{-1} B I, and L_HF = L_00 - B^T A^{-1} B. The real wire's
// interior adds kappa_m(f) times each harmonic's free-space self-term to A
// (wire_impedance.hpp): A + Lambda(f). The turns then see
//   F(f) = B^T (A + Lambda)^{-1} B ~= H (H + sum_m lambda_m S_m)^{-1} H,
// H = B^T A^{-1} B, S_m = X^T E_m X, X = A^{-1} B, E_m the harmonics of order
// m. The last form needs no solve of the rings' harmonics at each frequency;
// it is exact for a lone wire at every ratio of radius to skin depth (the
// harmonics of a lone wire do not couple), exact to first order in
// Lambda for any coil (the skin effect developed, which is where coils
// work), and goes to 0, no crowding, as Lambda grows at low frequency.
// Charge is always on the surface: the perfect conductor's P_HF = P_00 -
// B^T A^{-1} B with the potential's kernel.
//
// The coil's last turn may be a part f of a ring. It is taken as a ring whose
// every energy term, with itself and with the other rings, is f times a whole
// ring's: its crowding is a whole ring's, over the length it has.
#pragma once

#include <Eigen/Dense>
#include <complex>
#include <span>
#include <vector>

#include "coil/ring_kernel.hpp"

namespace pilnet::coil {

// A winding as rings, in metres.
struct RingWinding {
  double a = 0;    // mean radius
  double rho = 0;  // wire radius
  double p = 0;    // pitch
};

// The Galerkin blocks T(k) of one kernel for a winding, with M harmonics:
// (1 + 2M) square, index 0 the turn's own current, 2m - 1 and 2m cos and sin
// m theta. Computed for k = 0 ... as far as asked.
class RingBlocks {
 public:
  RingBlocks(RingKernel kernel, RingWinding w, int harmonics);

  // Make T(0) ... T(k) available.
  void reach(int k);
  int reached() const { return static_cast<int>(t_.size()) - 1; }
  const Eigen::MatrixXd& at(int k) const { return t_[static_cast<std::size_t>(k)]; }
  // The same interaction for the wire taken as a filament on the mean radius
  // seen from rho away, 1 / sqrt(R^2 + rho^2): what the helix model uses.
  double reduced(int k) const { return reduced_[static_cast<std::size_t>(k)]; }
  int harmonics() const { return harmonics_; }
  RingKernel kernel() const { return kernel_; }
  const RingWinding& winding() const { return w_; }

 private:
  Eigen::MatrixXd block(int k) const;

  RingKernel kernel_;
  RingWinding w_;
  int harmonics_;
  std::vector<Eigen::MatrixXd> t_;
  std::vector<double> reduced_;
};

// The crowding of a coil of `rings` rings, the last a part `last` (0, 1] of a
// ring, in the units of the kernel (H or V/C) per unit of the turns' current
// or charge; for the potential, per unit of charge on the part of a ring.
struct RingCrowding {
  // L_00 less the reduced kernel's: what the exact round wire with its
  // current (or charge) evenly round it adds to the helix model.
  Eigen::MatrixXd uniform;
  Eigen::MatrixXd screening;          // H = B^T A^{-1} B
  std::vector<Eigen::MatrixXd> loss;  // S_m, m = 1 ... M, each times the order's mu0 a / (4 m)
};

RingCrowding ring_crowding(RingBlocks& blocks, int rings, double last);

// The rings' correction to the helix model at the wire's kappa_1 ... kappa_M:
// uniform - F, complex, in henries (the potential has no loss: uniform -
// screening).
Eigen::MatrixXcd crowded_inductance(const RingCrowding& c,
                                    std::span<const std::complex<double>> kappa);

}  // namespace pilnet::coil
