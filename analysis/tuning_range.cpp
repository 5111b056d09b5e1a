#include "analysis/tuning_range.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/design_point.hpp"
#include "analysis/impedance.hpp"

namespace pilnet::analysis {
namespace {

void take_worst(PartStress& worst, const PartStress& s) {
  worst.v_peak = std::max(worst.v_peak, s.v_peak);
  worst.i_rms = std::max(worst.i_rms, s.i_rms);
  worst.kvar = std::max(worst.kvar, s.kvar);
  worst.loss_w = std::max(worst.loss_w, s.loss_w);
}

bool finite(const Stresses& s) {
  for (const PartStress& p : {s.c1, s.l1, s.c2, s.l2}) {
    if (!std::isfinite(p.v_peak) || !std::isfinite(p.i_rms) || !std::isfinite(p.kvar) ||
        !std::isfinite(p.loss_w)) {
      return false;
    }
  }
  return std::isfinite(s.anode_v_peak) && std::isfinite(s.input_power_w);
}

}  // namespace

Complex load_on_circle(double r3_ohm, double swr, double phase_deg) {
  const double rho = (swr - 1) / (swr + 1);
  // Exact at the quarter turns, so that the real loads of the circle (phase 0
  // and 180) carry no rounding reactance.
  const double quarters = phase_deg / 90;
  Complex turn = std::polar(1.0, phase_deg * std::numbers::pi / 180);
  if (quarters == std::floor(quarters)) {
    constexpr Complex kQuarterTurns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    turn = kQuarterTurns[static_cast<long long>(std::fmod(quarters, 4) + 4) % 4];
  }
  const Complex gamma = rho * turn;
  return r3_ohm * (1.0 + gamma) / (1.0 - gamma);
}

void take_worst(Stresses& worst, const Stresses& s) {
  worst.anode_v_peak = std::max(worst.anode_v_peak, s.anode_v_peak);
  worst.input_power_w = std::max(worst.input_power_w, s.input_power_w);
  take_worst(worst.c1, s.c1);
  take_worst(worst.l1, s.l1);
  take_worst(worst.c2, s.c2);
  take_worst(worst.l2, s.l2);
  worst.load_v_peak = std::max(worst.load_v_peak, s.load_v_peak);
  worst.load_i_rms = std::max(worst.load_i_rms, s.load_i_rms);
}

std::optional<Stresses> matched_stresses(const Network& coils, Complex load, Match m, double f_mhz,
                                         double p_load_w) {
  Network tuned = coils;
  tuned.c1_pf = m.c1_pf;
  tuned.c2_pf = m.c2_pf;
  tuned.load = load;
  const Stresses s = stresses(tuned, f_mhz, p_load_w);
  if (!finite(s)) return std::nullopt;
  return s;
}

namespace {

// The circle's coils and R1, no load yet.
LoadCircle empty_circle(const Network& design, double r1_ohm, double swr) {
  LoadCircle r;
  r.swr = swr;
  r.reference_ohm = design.load.real();
  r.l1_uh = design.l1_uh;
  r.l2_uh = design.l2_uh;
  r.r1_ohm = r1_ohm;
  return r;
}

// The load retuned and taken into the circle's spans, count and worst.
void take_in(LoadCircle& r, const Network& design, RangeLoad load, double f_mhz, double r1_ohm,
             double p_load_w) {
  const Solutions both = solutions(design, load.z, f_mhz, r1_ohm);
  load.branch = nearest(both, design.c2_pf);
  if (load.branch) {
    load.match = both.of(*load.branch);
    load.other = both.of(other(*load.branch));
    const std::optional<Stresses> s =
        matched_stresses(design, load.z, *load.match, f_mhz, p_load_w);
    if (s) {
      widen(r.c1, load.match->c1_pf);
      widen(r.c2, load.match->c2_pf);
      if (!r.worst) r.worst = *s;
      take_worst(*r.worst, *s);
    } else {
      // No power reaches such a load: nothing to tune for.
      load.match.reset();
      load.branch.reset();
      load.other.reset();
    }
  }
  r.unmatched += !load.match;
  r.loads.push_back(load);
}

}  // namespace

LoadCircle retune_circle(const Network& design, double f_mhz, double r1_ohm, double p_load_w,
                         double swr, int steps) {
  LoadCircle r = empty_circle(design, r1_ohm, swr);
  r.loads.reserve(static_cast<std::size_t>(std::max(steps, 0)));
  for (int k = 0; k < steps; ++k) {
    RangeLoad load;
    load.phase_deg = circle_phase_deg(k, steps);
    load.z = load_on_circle(r.reference_ohm, swr, load.phase_deg);
    take_in(r, design, load, f_mhz, r1_ohm, p_load_w);
  }
  return r;
}

LoadCircle retune_one(const Network& design, Complex load, double f_mhz, double r1_ohm,
                      double p_load_w) {
  const double r3 = design.load.real();
  const Complex gamma = (load - r3) / (load + r3);
  LoadCircle r = empty_circle(design, r1_ohm, swr(load, r3));
  double phase = std::arg(gamma) * 180 / std::numbers::pi;
  if (phase < 0) phase += 360;
  take_in(r, design, {phase, load, std::nullopt, std::nullopt, std::nullopt}, f_mhz, r1_ohm,
          p_load_w);
  return r;
}

TuningRange tuning_range(const OperatingPoint& at, double swr, int steps) {
  const DesignState& design = at.design;
  TuningRange r;
  static_cast<LoadCircle&>(r) = retune_circle(network_of(design), value_of(design.F),
                                              value_of(design.R1), value_of(design.P), swr, steps);
  r.at = at;
  return r;
}

TuningRange tuning_range(const OperatingPoint& at, Complex load) {
  const DesignState& design = at.design;
  TuningRange r;
  static_cast<LoadCircle&>(r) = retune_one(network_of(design), load, value_of(design.F),
                                           value_of(design.R1), value_of(design.P));
  r.at = at;
  return r;
}

}  // namespace pilnet::analysis
