// One band of the build sheet: the band designed at its centre (with the Pi
// phase raised where the tune capacitor runs out), then retuned for every load
// a real antenna presents at its edges (the design load R3 and the loads of an
// SWR circle around it): the spans of C1 and C2 that takes, the fixed padders
// that fit them to the variable capacitors, the worst stress on each part, and
// the harmonics that reach the load.
//
// Where the choice is the sheet's own:
// - THETA is raised for R3 at the three edges only (theta_for_tune.hpp); the
//   circle's loads may still need less than MIN, which the tune padder then
//   reports as a range too small.
// - A load counts as matched only where the pair presents R1 and power can
//   reach the load (finite stresses); R3 at an edge is one load like the rest.
// - The spans, the padders and the worst figures take in every matched load,
//   R3 and the circle's, at all three edges.
// - The loaded Q is that of the band's design, its theoretical C1 (with cout
//   in it) at the centre, as the design report gives it.
// - The harmonics need R3 matched at the centre; where it is not, none.
// - The anode swing is judged against V with P watts in the load. V and P
//   set R1 = V^2 / 2P for P at the anode, so the coils' loss alone takes the
//   swing above V: expect the flag on every band with lossy coils.
// - Coils wound as real windings (tapped_coils.hpp) are wound for the
//   inductances the design gives with QI, so the design and the raising of
//   THETA keep X/QI; every retune after them, and so the spans, padders,
//   stresses, losses and harmonics, takes each coil's tap resistance.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis/amateur_bands.hpp"
#include "analysis/band_design.hpp"
#include "analysis/band_flag.hpp"
#include "analysis/band_tap.hpp"
#include "analysis/harmonic_output.hpp"
#include "analysis/match.hpp"
#include "analysis/padder.hpp"
#include "analysis/span.hpp"
#include "analysis/stress.hpp"
#include "analysis/tuning_range.hpp"
#include "coil/winding.hpp"
#include "model/design_inputs.hpp"
#include "model/operating_point.hpp"

namespace pilnet::analysis {

// What the builder has and asks for, beside the six design inputs.
struct BuildOptions {
  double cout_pf = 0;                    // the device's output capacitance and strays, beside C1
  std::optional<Span> tune_pf;           // the tune variable's MIN..MAX, where one is chosen
  std::optional<Span> load_pf;           // the load variable's MIN..MAX, where one is chosen
  double swr = 2;                        // the circle of loads around R3
  int steps = 36;                        // loads on that circle; 0 for R3 alone
  double margin = 2;                     // from the worst figure to the rating to buy
  std::optional<double> conduction_deg;  // the anode current's full conduction angle
  double limit_dbc = 43;                 // harmonics must lie this many dB below the carrier
  // Each coil wound once on this winding for the sheet's bands and tapped for
  // each (tapped_coils.hpp), where given; a coil not given keeps X/QI.
  std::optional<coil::Winding> l1_coil, l2_coil;
};

// The band sheet's options: R3 alone at each edge, beside cout; no circle, no
// variables (so no padders and no raising of THETA), no harmonics.
inline BuildOptions band_sheet_options(double cout_pf) {
  BuildOptions o;
  o.cout_pf = cout_pf;
  o.steps = 0;
  return o;
}

// One load retuned at an edge: the pair that matches it, the tune capacitance
// that leaves beside cout, and the stresses with P watts in the load.
struct BuildLoad {
  Complex z;
  // None where the coils cannot match it, or where no power reaches it.
  std::optional<Match> match;
  std::optional<double> tune_pf;   // C1 less cout, where matched
  std::optional<Stresses> stress;  // where matched
};

struct BuildEdge {
  double f_mhz = 0;
  BuildLoad r3;       // the design load
  LoadCircle circle;  // the loads of the SWR circle, each matched at f_mhz
};

struct BuildBand {
  Band band;
  double centre_mhz = 0;
  OperatingPoint at;  // the design at the centre and the THETA used
  // Built from it: the band's L1 and L2 and their losses. Every match and
  // stress of the band is of these coils.
  Network network;
  double theta_deg = 0;            // the THETA used, as stored
  bool theta_raised = false;       // above the one given, for the tune capacitor's MIN
  bool theta_unreachable = false;  // even the highest THETA leaves the tune capacitor short
  double q_loaded = 0;             // R1 / XC1 of the design's C1 at the centre
  std::array<BuildEdge, 3> edges;  // by Edge
  // Over every matched load of the three edges: C1, the tune capacitance
  // C1 - cout, and C2. None where no load is matched.
  std::optional<Span> c1_pf, tune_pf, c2_pf;
  int unmatched = 0;                               // of the 3 (1 + steps) loads
  std::optional<Padder> tune_padder, load_padder;  // where the variable's range is given
  // Each figure the greatest over the matched loads, with P watts in the load.
  std::optional<Stresses> worst;
  // Harmonics 2 to 5 with the network retuned to R3 at the centre, where a
  // conduction angle is given and R3 is matched there.
  std::optional<std::vector<HarmonicLevel>> harmonics;
  std::vector<BandFlag> flags;  // each once, in the order of BandFlag
  // Where the coil is wound (BuildOptions): its tap for this band, whose
  // resistance the network carries in place of X/QI.
  std::optional<BandTap> l1_tap, l2_tap;
};

// The band designed from six of the inputs (six.F is not used) and the
// options, at the THETA it needs: its network, X/QI in its coils, and its
// edges' frequencies; nothing retuned yet.
BuildBand design_build_band(const DesignInputs& six, const Band& band, const BuildOptions& options);

// The band retuned with its network's coils as they stand (X/QI, or the taps
// put in them): the edges, spans, padders, stresses, harmonics and flags, and
// each tap's currents. A design without a network (analysis::has_network) is
// not retuned: it matches no load and raises no flag.
void retune_build_band(BuildBand& b, const BuildOptions& options);

}  // namespace pilnet::analysis
