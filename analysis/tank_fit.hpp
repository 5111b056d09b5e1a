// The built tank fitted to a network analyser's sweep of it: S11 measured at
// the output with the anode terminated in R1 (the cold tune), and the C1,
// L1, C2, L2 and coil Q whose network (output_port.hpp) reflects so.
//
// Weighted nonlinear least squares (least_squares.hpp) on the real and the
// imaginary part of S11 - S11 measured at every point of the window, all
// residuals weighted alike: an analyser's trace noise is much the same at
// every point of a sweep. The solver sees each value as 1 + ln(value /
// design value), which starts at 1 for every one, however many picofarads or
// microhenries it is. Standard errors come from the Jacobian at the solution,
// s^2 (J^T J)^-1 with s^2 the residual variance (the sum of squares over the
// residuals less the values), so they need no noise figure given.
//
// A fit is reported only where it converged and determined every value; the
// flags say why not otherwise. With one, the fitted network is judged as the
// design is: its match and 2:1 band at F with R3 in the output, and the C1
// and C2 that match R1 there with the fitted coils, or none, which says that
// the fix is in the coils.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/bandwidth.hpp"
#include "analysis/ladder.hpp"
#include "analysis/match.hpp"
#include "analysis/output_port.hpp"
#include "analysis/span.hpp"
#include "model/operating_point.hpp"

namespace pilnet::analysis {

// One Q for both coils, or one each.
enum class QFit { One, EachCoil };

struct TankValues {
  double c1_pf = 0, l1_uh = 0, c2_pf = 0, l2_uh = 0;
  double q_l1 = 0, q_l2 = 0;  // equal where one Q is fitted
};

// S11 as the analyser measured it, against its reference.
struct TankSweep {
  std::vector<OutputPoint> points;  // frequencies increasing
  double z0_ohm = 50;
};

struct TankFitOptions {
  QFit q = QFit::One;
  // The window of the sweep fitted, both ends included; the whole sweep
  // without. Points at 0 Hz, and any whose S11 is not finite, are never
  // fitted.
  std::optional<double> from_mhz, to_mhz;
  std::size_t max_iterations = 200;
};

enum class FitFlag {
  WindowTooNarrow,  // too few points in the window: two numbers each, and more than the values
  NotConverged,     // the solver stopped short of a minimum
  Undetermined,     // the sweep does not fix every value: see below
};

// The values are not determined where the Jacobian at the end is singular,
// its reciprocal condition number (each column the change of S11 with a
// relative change of one value) below kMinJacobianRcond: the
// central-difference Jacobian is itself good to about 1e-10, so a smaller
// figure cannot tell a narrow window from a singular one. Nor are they where
// noise leaves the standard error of some value's logarithm at kMaxLogError
// or more: the sweep cannot then tell the value from 37 % of itself or from
// 2.7 times as much, as over a window far narrower than the tank's band.
inline constexpr double kMinJacobianRcond = 1e-8;
inline constexpr double kMaxLogError = 1;

struct FittedTank {
  TankValues values;
  TankValues ratio;         // fitted over design
  TankValues std_error;     // in the values' units
  double residual_rms = 0;  // of |S11 fitted - S11 measured| over the window
  std::size_t iterations = 0;
  // Built with the fitted values and the design's load R3, and judged at F
  // against R1 as the design is.
  Network network;
  Complex zin;  // at the anode
  double swr = 0;
  std::optional<BandEdges> band_2to1;
  // C1 and C2 matching R1 at F with the fitted coils, nearest the fitted C2;
  // none where no setting of the capacitors can: the coils must change.
  std::optional<Match> retune;
};

struct TankFit {
  OperatingPoint at;  // the design, whose values the fit starts from
  QFit q = QFit::One;
  TankValues design;
  std::size_t points = 0;            // in the window
  std::optional<Span> window_mhz;    // the first and last frequency fitted
  double design_rms = 0;             // the designed tank against the sweep, as residual_rms
  std::vector<FitFlag> flags;        // in the order of FitFlag; none for a fit
  std::optional<FittedTank> fitted;  // exactly when there are no flags
};

// The fit of the design's tank to the sweep. A design without a network
// (has_network) is the caller's to refuse; given one, nothing is fitted and
// it is flagged Undetermined.
TankFit fit_tank(const OperatingPoint& at, const TankSweep& measured,
                 const TankFitOptions& options = {});

}  // namespace pilnet::analysis
