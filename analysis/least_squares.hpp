// Nonlinear least squares, min over x of the sum of r_i(x)^2, by GSL's
// trust-region Levenberg-Marquardt with geodesic acceleration and a
// central-difference Jacobian. The analyses fit through this one door, so that
// GSL stays in one file.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace pilnet::analysis {

// Fills r (of the size given to least_squares) at x. A value that cannot be
// computed there should be a large finite residual, which the trust region
// turns back from.
using Residuals = std::function<void(std::span<const double> x, std::span<double> r)>;

struct LeastSquaresOptions {
  std::size_t max_iterations = 200;
  // Converged when a step changes no x_i by more than xtol (|x_i| + xtol), or
  // the gradient is as small as GSL's gtol test asks.
  double xtol = 1e-12;
  double gtol = 1e-12;
};

struct LeastSquares {
  std::vector<double> x;
  bool converged = false;
  std::size_t iterations = 0;
  double sum_of_squares = 0;  // at x
  // Of the Jacobian J at x: its reciprocal condition number (0 when
  // singular) and (J^T J)^-1, p x p row by row, the covariance of x for
  // residuals of unit variance.
  double rcond = 0;
  std::vector<double> inverse_jtj;
};

// Needs residuals >= x0.size() >= 1; with fewer, nothing is solved and the
// result is not converged.
LeastSquares least_squares(const Residuals& r, std::vector<double> x0, std::size_t residuals,
                           const LeastSquaresOptions& options = {});

}  // namespace pilnet::analysis
