#include "analysis/least_squares.hpp"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace pilnet::analysis {
namespace {

// GSL reports errors to a process-wide handler that aborts by default; for
// the fit they come back as status codes instead, and the handler is put
// back after.
class QuietGslErrors {
 public:
  QuietGslErrors() : previous_(gsl_set_error_handler_off()) {}
  ~QuietGslErrors() { gsl_set_error_handler(previous_); }
  QuietGslErrors(const QuietGslErrors&) = delete;
  QuietGslErrors& operator=(const QuietGslErrors&) = delete;

 private:
  gsl_error_handler_t* previous_;
};

struct WorkspaceFree {
  void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};
struct MatrixFree {
  void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
};
struct VectorFree {
  void operator()(gsl_vector* v) const { gsl_vector_free(v); }
};

// The residuals at x into f. GSL hands over strided views (a column of its
// Jacobian for f), so both go through contiguous copies.
int residuals_of(const gsl_vector* x, void* data, gsl_vector* f) {
  const auto& r = *static_cast<const Residuals*>(data);
  std::vector<double> at(x->size), out(f->size);
  for (std::size_t i = 0; i < x->size; ++i) at[i] = gsl_vector_get(x, i);
  r(at, out);
  for (std::size_t i = 0; i < f->size; ++i) gsl_vector_set(f, i, out[i]);
  return GSL_SUCCESS;
}

double sum_of_squares(const gsl_vector* f) {
  double chi2 = 0;
  gsl_blas_ddot(f, f, &chi2);
  return chi2;
}

// GSL's gradient test at the solver's position: every |g_i| max(|x_i|, 1)
// within gtol max(phi, 1), g = J^T f and phi = |f|^2 / 2.
bool gradient_small(gsl_multifit_nlinear_workspace* w, double gtol) {
  const gsl_matrix* j = gsl_multifit_nlinear_jac(w);
  const gsl_vector* f = gsl_multifit_nlinear_residual(w);
  const gsl_vector* x = gsl_multifit_nlinear_position(w);
  const std::unique_ptr<gsl_vector, VectorFree> g(gsl_vector_alloc(x->size));
  gsl_blas_dgemv(CblasTrans, 1.0, j, f, 0.0, g.get());
  const double phi = sum_of_squares(f) / 2;
  for (std::size_t i = 0; i < x->size; ++i) {
    const double scaled =
        std::fabs(gsl_vector_get(g.get(), i)) * std::max(std::fabs(gsl_vector_get(x, i)), 1.0);
    if (!(scaled <= gtol * std::max(phi, 1.0))) return false;
  }
  return true;
}

}  // namespace

LeastSquares least_squares(const Residuals& r, std::vector<double> x0, std::size_t residuals,
                           const LeastSquaresOptions& options) {
  LeastSquares out;
  out.x = x0;
  const std::size_t p = x0.size();
  if (p == 0 || residuals < p) return out;
  const QuietGslErrors quiet;

  gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
  parameters.trs = gsl_multifit_nlinear_trs_lmaccel;
  parameters.fdtype = GSL_MULTIFIT_NLINEAR_CTRDIFF;
  // A central difference is best with a step near eps^(1/3) of the value:
  // its truncation and rounding errors are then both about eps^(2/3).
  parameters.h_df = std::cbrt(DBL_EPSILON);

  gsl_multifit_nlinear_fdf fdf{};
  fdf.f = residuals_of;
  fdf.df = nullptr;   // finite differences
  fdf.fvv = nullptr;  // the geodesic acceleration's too
  fdf.n = residuals;
  fdf.p = p;
  fdf.params = const_cast<Residuals*>(&r);

  const std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceFree> w(
      gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, residuals, p));
  if (!w) return out;
  gsl_vector_view start = gsl_vector_view_array(x0.data(), p);
  if (gsl_multifit_nlinear_init(&start.vector, &fdf, w.get()) != GSL_SUCCESS) return out;

  int info = 0;
  const int status = gsl_multifit_nlinear_driver(options.max_iterations, options.xtol, options.gtol,
                                                 0.0, nullptr, nullptr, &info, w.get());
  out.iterations = gsl_multifit_nlinear_niter(w.get());
  // The driver gives up with GSL_ENOPROG in info where its first iteration
  // finds no step that lowers the cost: a start at the minimum, or stuck.
  out.converged = status == GSL_SUCCESS || (status == GSL_EMAXITER && info == GSL_ENOPROG &&
                                            gradient_small(w.get(), options.gtol));
  const gsl_vector* x = gsl_multifit_nlinear_position(w.get());
  out.x.assign(x->data, x->data + p);
  out.sum_of_squares = sum_of_squares(gsl_multifit_nlinear_residual(w.get()));
  if (gsl_multifit_nlinear_rcond(&out.rcond, w.get()) != GSL_SUCCESS || !std::isfinite(out.rcond)) {
    out.rcond = 0;
  }
  const std::unique_ptr<gsl_matrix, MatrixFree> covariance(gsl_matrix_alloc(p, p));
  gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(w.get()), 0.0, covariance.get());
  out.inverse_jtj.assign(covariance->data, covariance->data + p * p);
  return out;
}

}  // namespace pilnet::analysis
