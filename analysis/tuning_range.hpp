// The range of C1 and C2 that keeps the amplifier matched with the coils of
// the design when the antenna is not the design load: the loads of one SWR
// circle around R3, each retuned to R1 + j0 at the design frequency.
#pragma once

#include <optional>
#include <vector>

#include "analysis/ladder.hpp"
#include "analysis/match.hpp"
#include "analysis/span.hpp"
#include "analysis/stress.hpp"
#include "model/operating_point.hpp"

namespace pilnet::analysis {

struct RangeLoad {
  double phase_deg = 0;        // of the reflection coefficient against R3
  Complex z;                   // the load
  std::optional<Match> match;  // the solution nearest the design's C2
  // Which solution match is, and the other where the load has two.
  std::optional<Branch> branch{};
  std::optional<Match> other{};
};

// The loads of one SWR circle around a network's own load, each retuned to R1
// with the network's coils fixed.
struct LoadCircle {
  double swr = 1;
  double reference_ohm = 0;  // the network's load, R3
  double l1_uh = 0, l2_uh = 0;
  double r1_ohm = 0;
  std::vector<RangeLoad> loads;  // phase 360 k / N degrees, k = 0 ... N - 1
  std::optional<Span> c1, c2;    // over the matched loads; none when none matched
  int unmatched = 0;
  // Each figure the greatest over the matched loads, with the given power in
  // the load; none when none matched.
  std::optional<Stresses> worst;
};

// The circle of a design, at its F and with its P in the load.
struct TuningRange : LoadCircle {
  OperatingPoint at;  // the design whose coils are kept
};

// The phase of load k of a circle of `steps` loads: 360 k / steps degrees.
inline double circle_phase_deg(int k, int steps) {
  return 360.0 * k / steps;
}

// The load at reflection coefficient rho e^(j phase), rho = (S - 1) / (S + 1),
// against the real reference r3_ohm.
Complex load_on_circle(double r3_ohm, double swr, double phase_deg);

// Each figure of `worst` raised to that of `s` where s's is greater.
void take_worst(Stresses& worst, const Stresses& s);

// The stresses of `coils` with the pair m in it and p_load_w watts in `load`
// at f_mhz; none where no power can reach the load, which leaves nothing to
// tune for.
std::optional<Stresses> matched_stresses(const Network& coils, Complex load, Match m, double f_mhz,
                                         double p_load_w);

// The coils of `design` fixed (its C2 the one a match stays nearest), each of
// `steps` loads of the circle of SWR `swr` around its load matched to r1_ohm at
// f_mhz, with p_load_w watts in the load for the stresses.
LoadCircle retune_circle(const Network& design, double f_mhz, double r1_ohm, double p_load_w,
                         double swr, int steps);

// One load in place of the circle, as an antenna measured at f_mhz: retuned
// as each load of a circle is, its SWR against the design's load R3 the
// circle's swr and the phase of its reflection against R3 its phase, from 0
// to 360 degrees (0 for R3 itself).
LoadCircle retune_one(const Network& design, Complex load, double f_mhz, double r1_ohm,
                      double p_load_w);

// The same for the design's own network at its F, R1 and P. An undefined
// design matches nothing.
TuningRange tuning_range(const OperatingPoint& at, double swr, int steps);

// The design's network retuned for one load at its F in place of the circle
// (retune_one).
TuningRange tuning_range(const OperatingPoint& at, Complex load);

}  // namespace pilnet::analysis
