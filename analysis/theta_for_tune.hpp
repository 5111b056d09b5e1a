// Raising the Pi section's phase shift THETA where the tune capacitor runs
// out. On the high bands the C1 a load needs can fall to the device's own
// output capacitance cout, or to less than the tune capacitor's minimum above
// it; a higher THETA raises the loaded Q and with it C1, until the tune
// capacitor again has MIN or more to give for every load it must match: R3
// and the loads of the SWR circle around it, at both edges and the centre.
// A higher loaded Q costs coil loss and bandwidth, so the raise stops at a
// loaded Q the builder chooses.
#pragma once

#include <optional>

#include "analysis/amateur_bands.hpp"
#include "analysis/band_design.hpp"
#include "analysis/band_load.hpp"
#include "model/design_inputs.hpp"

namespace pilnet::analysis {

// The Pi phase is raised to within this many degrees of the least that serves.
inline constexpr double kThetaResolutionDeg = 0.001;

// What the tune capacitor must give.
struct TuneTarget {
  double cout_pf = 0;
  double least_tune_pf = 0;  // the variable's MIN and any headroom above it
  double swr = 2;            // the circle of loads around R3, at every edge
  int steps = 36;            // loads on that circle; 0 for R3 alone
  double max_q = 25;         // the loaded Q R1 / XC1 the raise stops at
};

// The least tune headroom over a band's loads, and the load that has it.
struct Headroom {
  double pf = 0;  // C1 - cout - least_tune_pf: negative where the capacitor cannot reach
  LoadAt at;
};

struct TunedBand {
  BandDesign chosen;               // the band designed at the THETA used
  bool raised = false;             // that THETA is above the one given
  bool unreachable = false;        // no THETA up to the limits' highest gives MIN to every load
  bool beyond_max_q = false;       // the THETA that would serves takes the loaded Q above max_q
                                   // (or none does, and the raise stopped at max_q below it):
                                   // chosen is designed at the cap
  std::optional<double> q_needed;  // that THETA's loaded Q, where beyond_max_q and one serves
  // Where THETA had to be raised: the load with the least headroom at the
  // THETA used, the one that sets it (or still falls short).
  std::optional<LoadAt> binding;
};

// The least headroom over every load of the band that its coils can match
// with positive C1 and C2 (matched to R1, each pair the one whose C2 is
// nearest the design's), those that need C1 below cout included. None where
// no load is matched.
std::optional<Headroom> tune_headroom(const BandDesign& d, const TuneTarget& t);

// The band designed from six of the inputs (six.F is not used) at the given
// THETA (as limited) where the headroom there is not negative, or where no
// load is matched: with nothing to tune, nothing tells for a higher Q.
// Otherwise at the smallest THETA up to the limit's upper bound, found by
// bisection to kThetaResolutionDeg, at which it is not: above the given THETA
// a design that matches no load counts as one the tune capacitor cannot
// reach, and a load that cannot be matched is left out of the test, as it is
// at the given THETA. That THETA is capped where its loaded Q would pass
// max_q: then the band is designed at the highest THETA (to the same
// resolution) whose Q is at most max_q, and never below the given THETA.
// Where even the upper bound falls short, at that bound or the cap,
// unreachable; where the given THETA is that bound already, there,
// unreachable and not raised. chosen.at is the design at the THETA used; what
// the limits did to the inputs as given is design_band(six, band).at.limits.
TunedBand design_band_for_tune(const DesignInputs& six, const Band& band, const TuneTarget& t);

}  // namespace pilnet::analysis
