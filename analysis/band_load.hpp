// The loads a band is retuned for at each of its edges, the design load R3 and
// the loads of an SWR circle around it, and what a retune with the band's
// coils makes of each: matched, or not and why.
#pragma once

#include <optional>
#include <vector>

#include "analysis/band_design.hpp"
#include "analysis/harmonic_output.hpp"
#include "analysis/ladder.hpp"
#include "analysis/match.hpp"
#include "analysis/stress.hpp"

namespace pilnet::analysis {

// Which load of a band: R3 or one of the circle, at one edge.
struct LoadAt {
  Edge edge = kCentre;
  std::optional<double> phase_deg;  // of its reflection against R3 on the circle; none for R3
  Complex z;
};

enum class LoadFit {
  Matched,    // by C1 at least cout and C2 above zero, and power reaches the load
  BelowCout,  // the pair needs C1 below cout: no tune capacitance can give it
  NoMatch,    // no pair of positive C1 and C2, or none through which power reaches the load
};

struct BuildLoad {
  LoadAt at;
  LoadFit fit = LoadFit::NoMatch;
  std::optional<Match> match;  // the pair nearest the band's design C2; none for NoMatch
  // Where matched:
  std::optional<double> tune_pf;                        // C1 less cout
  std::optional<Stresses> stress;                       // with P watts in the load
  std::optional<std::vector<HarmonicLevel>> harmonics;  // where a conduction angle is given
};

// The loads at an edge: R3 first, then the circle's of SWR swr around it at
// 360 k / steps degrees, k = 0 ... steps - 1 (none for steps 0).
std::vector<LoadAt> loads_at(Edge edge, double r3_ohm, double swr, int steps);

// The load retuned to r1_ohm at f_mhz with the coils of `coils` (its C2 the one
// a match stays nearest), p_load_w watts in the load, cout_pf beside C1, and
// with a conduction angle the harmonics that reach the load.
BuildLoad retune_load(const Network& coils, const LoadAt& at, double f_mhz, double r1_ohm,
                      double p_load_w, double cout_pf, std::optional<double> conduction_deg);

}  // namespace pilnet::analysis
