#include "coil/ring_crowding.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "coil/copper.hpp"

namespace pilnet::coil {
namespace {

using Eigen::Index;
using Eigen::MatrixXd;

constexpr double kPi = std::numbers::pi;

// Points round each wire for the blocks of rings k pitches apart: the
// trapezoidal rule converges geometrically at a rate set by the gap between
// the wires, so close wires take more; and enough for the harmonics. The
// ring's own block uses Kress's product rule for its logarithm.
int points(const RingWinding& w, int k, int harmonics) {
  const int least = 2 * harmonics + 6;
  if (k == 0) return 64;
  const double gap = k * w.p - 2 * w.rho;
  const double wanted = 8 * kPi * w.rho / std::max(gap, 1e-3 * w.rho);
  const int n = static_cast<int>(std::clamp(wanted, static_cast<double>(least), 256.0));
  return n + n % 2;
}

// Column j of the basis at the angles: 1, cos theta, sin theta, cos 2 theta, ...
MatrixXd basis(const Eigen::VectorXd& theta, int harmonics) {
  MatrixXd psi(theta.size(), 1 + 2 * harmonics);
  for (Index i = 0; i < theta.size(); ++i) {
    psi(i, 0) = 1;
    for (int m = 1; m <= harmonics; ++m) {
      psi(i, 2 * m - 1) = std::cos(m * theta(i));
      psi(i, 2 * m) = std::sin(m * theta(i));
    }
  }
  return psi;
}

// Kress's weights R_j(t_i) for int_0^{2pi} ln(4 sin^2((t - s)/2)) f(s) ds on n
// equally spaced points (R. Kress, "Linear Integral Equations", 3rd ed.,
// 2014, sect. 12.3): -(4 pi / n) sum_{m=1}^{n/2-1} cos(m d) / m - (4 pi / n^2)
// cos(n d / 2), d = t_i - s_j.
Eigen::VectorXd kress_weights(int n) {
  Eigen::VectorXd r(n);
  for (int j = 0; j < n; ++j) {
    const double d = 2 * kPi * j / n;
    double sum = 0;
    for (int m = 1; m < n / 2; ++m) sum += std::cos(m * d) / m;
    r(j) = -4 * kPi / n * sum - 4 * kPi / (static_cast<double>(n) * n) * std::cos(n * d / 2);
  }
  return r;
}

}  // namespace

RingBlocks::RingBlocks(RingKernel kernel, RingWinding w, int harmonics)
    : kernel_(kernel), w_(w), harmonics_(harmonics) {}

void RingBlocks::reach(int k) {
  for (int i = reached() + 1; i <= k; ++i) {
    t_.push_back(block(i));
    const double z = i * w_.p;
    reduced_.push_back(ring_interaction(kernel_, w_.a, w_.a, std::hypot(z, w_.rho)));
  }
}

MatrixXd RingBlocks::block(int k) const {
  const int n = points(w_, k, harmonics_);
  Eigen::VectorXd theta(n), r(n), z(n);
  for (int i = 0; i < n; ++i) {
    theta(i) = 2 * kPi * i / n;
    r(i) = w_.a + w_.rho * std::cos(theta(i));
    z(i) = w_.rho * std::sin(theta(i));
  }
  const MatrixXd psi = basis(theta, harmonics_);
  MatrixXd kern(n, n);
  if (k > 0) {
    // The other ring's points half a step round from these, so that the
    // points of touching turns never meet (the rule is the same for a
    // periodic integrand).
    Eigen::VectorXd theta2(n), r2(n), z2(n);
    for (int j = 0; j < n; ++j) {
      theta2(j) = 2 * kPi * (j + 0.5) / n;
      r2(j) = w_.a + w_.rho * std::cos(theta2(j));
      z2(j) = k * w_.p + w_.rho * std::sin(theta2(j));
    }
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) kern(i, j) = ring_interaction(kernel_, r(i), r2(j), z(i) - z2(j));
    }
    return psi.transpose() * kern * basis(theta2, harmonics_) / (static_cast<double>(n) * n);
  }
  // The ring with itself: c ln(4 sin^2(u/2)) by Kress's weights, the smooth
  // rest by the trapezoidal rule, each over 2 pi and both then over (2 pi)^2.
  const Eigen::VectorXd weight = kress_weights(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const double c = ring_log_coefficient(kernel_, r(i), r(j));
      const int d = std::abs(i - j);
      double smooth = 0;
      if (i == j) {
        smooth = ring_touching_value(kernel_, r(i), w_.rho);
      } else {
        const double s = std::sin((theta(i) - theta(j)) / 2);
        smooth = ring_interaction(kernel_, r(i), r(j), z(i) - z(j)) - c * std::log(4 * s * s);
      }
      kern(i, j) = c * weight(d) + 2 * kPi / n * smooth;
    }
  }
  return psi.transpose() * kern * psi * (2 * kPi / n) / (4 * kPi * kPi);
}

RingCrowding ring_crowding(RingBlocks& blocks, int rings, double last) {
  const int h = blocks.harmonics(), per = 2 * h;
  blocks.reach(rings - 1);
  // Each energy term of the last ring is `last` times a whole ring's.
  const auto weight = [&](int n, int m) {
    const double wn = n == rings - 1 ? last : 1.0, wm = m == rings - 1 ? last : 1.0;
    return n == m ? wn : wn * wm;
  };
  // T between ring n and ring m, at (row, column).
  const auto element = [&](int n, int m, int row, int col) {
    return m >= n ? blocks.at(m - n)(row, col) : blocks.at(n - m)(col, row);
  };
  const Index modes = static_cast<Index>(rings) * per;
  MatrixXd a(modes, modes), b(modes, rings);
  RingCrowding c;
  c.uniform.resize(rings, rings);
  for (int n = 0; n < rings; ++n) {
    for (int m = 0; m < rings; ++m) {
      const double w = weight(n, m);
      c.uniform(n, m) = w * (element(n, m, 0, 0) - blocks.reduced(std::abs(m - n)));
      for (int i = 0; i < per; ++i) {
        b(n * per + i, m) = w * element(n, m, i + 1, 0);
        for (int j = 0; j < per; ++j) a(n * per + i, m * per + j) = w * element(n, m, i + 1, j + 1);
      }
    }
  }
  // Every pair of rings: the harmonics of all the turns add up, and cut at
  // some diameters of the coil the figures come only slowly right.
  const MatrixXd x = a.llt().solve(b);
  c.screening = b.transpose() * x;
  if (blocks.kernel() == RingKernel::Potential) {
    // Per unit charge on the last ring's part rather than per unit of charge
    // density a whole ring would hold.
    c.uniform.row(rings - 1) /= last;
    c.uniform.col(rings - 1) /= last;
    c.screening.row(rings - 1) /= last;
    c.screening.col(rings - 1) /= last;
    return c;
  }
  for (int m = 1; m <= h; ++m) {
    const double self = kMu0 * blocks.winding().a / (4 * m);
    MatrixXd rows(2 * rings, rings);
    for (int n = 0; n < rings; ++n) {
      const double w = std::sqrt(self * (n == rings - 1 ? last : 1.0));
      rows.row(2 * n) = w * x.row(n * per + 2 * m - 2);
      rows.row(2 * n + 1) = w * x.row(n * per + 2 * m - 1);
    }
    c.loss.push_back(rows.transpose() * rows);
  }
  return c;
}

Eigen::MatrixXcd crowded_inductance(const RingCrowding& c,
                                    std::span<const std::complex<double>> kappa) {
  const Eigen::MatrixXcd h = c.screening.cast<std::complex<double>>();
  Eigen::MatrixXcd sum = h;
  for (std::size_t m = 0; m < c.loss.size() && m < kappa.size(); ++m) {
    sum += kappa[m] * c.loss[m].cast<std::complex<double>>();
  }
  const Eigen::MatrixXcd f = h * sum.partialPivLu().solve(h);
  return c.uniform.cast<std::complex<double>>() - f;
}

}  // namespace pilnet::coil
