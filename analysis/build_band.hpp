// One band of the build sheet: the band designed at its centre (with the Pi
// phase raised where the tune capacitor runs out), then retuned for every load
// a real antenna presents at its edges (the design load R3 and the loads of an
// SWR circle around it): the spans of C1 and C2 that takes, the fixed padders
// that fit them to the variable capacitors and the spans the variables are
// left with, the worst stress on each part and on each part's own share, the
// efficiency, and the harmonics that reach the load.
//
// Where the choice is the sheet's own:
// - THETA is raised for every load the coils can match, R3's and the
//   circle's at the three edges (theta_for_tune.hpp), and only where a tune
//   variable is given; never past the loaded Q max_q.
// - A load counts as matched only where the pair presents R1 with C1 at least
//   cout and power can reach the load (finite stresses); R3 at an edge is one
//   load like the rest. A load that needs C1 below cout is counted unmatched,
//   though its pair is kept to be shown.
// - The spans, the padders and the worst figures take in every matched load,
//   R3 and the circle's, at all three edges.
// - The loaded Q is that of the band's design, its theoretical C1 (with cout
//   in it) at the centre, as the design report gives it.
// - The anode swing is judged against V with P watts in the load. V and P
//   set R1 = V^2 / 2P for P at the anode, so the coils' loss alone takes the
//   swing a little above V; only more than 1 % above is flagged.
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
#include "analysis/band_load.hpp"
#include "analysis/band_tap.hpp"
#include "analysis/capacitor_share.hpp"
#include "analysis/harmonic_output.hpp"
#include "analysis/match.hpp"
#include "analysis/padder.hpp"
#include "analysis/span.hpp"
#include "analysis/stress.hpp"
#include "coil/winding.hpp"
#include "model/design_inputs.hpp"
#include "model/operating_point.hpp"

namespace pilnet::analysis {

// What the builder has and asks for, beside the six design inputs.
struct BuildOptions {
  double cout_pf = 0;           // the device's output capacitance and strays, beside C1
  std::optional<Span> tune_pf;  // the tune variable's MIN..MAX, where one is chosen
  std::optional<Span> load_pf;  // the load variable's MIN..MAX, where one is chosen
  double swr = 2;               // the circle of loads around R3
  int steps = 36;               // loads on that circle; 0 for R3 alone
  // The tune capacitance every load must have above MIN, where THETA is
  // raised for a tune variable, and the loaded Q R1 / XC1 the raise stops at.
  double headroom_pf = 0;
  double max_q = 25;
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

struct BuildEdge {
  double f_mhz = 0;
  BuildLoad r3;                   // the design load
  std::vector<BuildLoad> circle;  // the loads of the SWR circle, by phase
};

// The worst of one harmonic over a band's matched loads.
struct WorstHarmonic {
  int n = 0;
  std::optional<double> source_db;  // In / I1 of the pulses, the same at every load
  std::optional<double> dbc;        // the highest that reaches the load; none where In vanishes
  std::optional<LoadAt> at;         // the load that has it
};

struct BuildBand {
  Band band;
  double centre_mhz = 0;
  OperatingPoint at;  // the design at the centre and the THETA used
  // Built from it: the band's L1 and L2 and their losses. Every match and
  // stress of the band is of these coils.
  Network network;
  double theta_deg = 0;                 // the THETA used, as stored
  bool theta_raised = false;            // above the one given, for the tune capacitor's MIN
  bool theta_unreachable = false;       // even the highest THETA leaves the tune capacitor short
  bool theta_beyond_max_q = false;      // MIN needs a loaded Q above max_q: raised to the cap
  std::optional<double> q_needed;       // the loaded Q MIN needs, where beyond max_q and one serves
  std::optional<LoadAt> theta_binding;  // where THETA had to be raised, the load that sets it
  double q_loaded = 0;                  // R1 / XC1 of the design's C1 at the centre
  std::array<BuildEdge, 3> edges;       // by Edge
  int loads = 0;                        // 3 (1 + steps)
  int unmatched = 0;                    // of those, the loads not matched
  // Over every matched load of the three edges, each none where no load is
  // matched: the whole C1 and C2, and the tune capacitance C1 - cout that the
  // tune variable and its padder give together.
  std::optional<Span> c1_pf, c2_pf, tune_need_pf;
  std::optional<Padder> tune_padder, load_padder;  // where the variable's range is given
  // Each variable's own span, with the band's padder in parallel.
  std::optional<Span> tune_pf, load_pf;
  // Each figure the greatest over the matched loads, with P watts in the load.
  std::optional<Stresses> worst;
  // The same for each variable and its padder, each by its own share.
  std::optional<CapacitorShare> tune_share, load_share;
  // P in the load over the anode's input power, in percent, and that input
  // power, for R3 at the centre where it is matched; the least efficiency
  // over the matched loads.
  std::optional<double> efficiency_pct, input_power_w, worst_efficiency_pct;
  // How far the worst anode swing lies above V, in percent of V (below zero
  // where it lies below).
  std::optional<double> anode_over_v_pct;
  // Harmonics 2 to 5, each the worst over the matched loads, where a
  // conduction angle is given and a load is matched; each load's own are in
  // its BuildLoad.
  std::optional<std::vector<WorstHarmonic>> harmonics;
  std::vector<BandFlag> flags;  // each once, in the order of BandFlag
  // Why the parts to buy leave the band out (some of its flags); empty where
  // they cover it.
  std::vector<BandFlag> left_out;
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
