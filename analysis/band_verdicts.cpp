#include "analysis/band_verdicts.hpp"

#include <algorithm>
#include <utility>

#include "analysis/design_point.hpp"

namespace pilnet::analysis {
namespace {

bool is(const std::optional<Padder>& pad, PadderFit fit) {
  return pad && pad->fit == fit;
}

// The flags of `all` that are set, in their order.
template <std::size_t N>
std::vector<BandFlag> set_of(const std::pair<BandFlag, bool> (&all)[N]) {
  std::vector<BandFlag> flags;
  for (const auto& [flag, set] : all) {
    if (set) flags.push_back(flag);
  }
  return flags;
}

}  // namespace

std::vector<BandFlag> band_flags(const BuildBand& b, const BuildOptions& o) {
  bool below_cout = false, circle_unmatched = false;
  for (const BuildEdge& edge : b.edges) {
    below_cout = below_cout || (edge.r3.match && edge.r3.match->c1_pf <= o.cout_pf);
    for (const BuildLoad& load : edge.circle) {
      below_cout = below_cout || (load.match && load.match->c1_pf <= o.cout_pf);
      circle_unmatched = circle_unmatched || load.fit != LoadFit::Matched;
    }
  }
  const bool r3_unmatched = std::any_of(b.edges.begin(), b.edges.end(), [](const BuildEdge& e) {
    return e.r3.fit == LoadFit::NoMatch;
  });
  const bool harmonic_above =
      b.harmonics && std::any_of(b.harmonics->begin(), b.harmonics->end(),
                                 [&](const auto& h) { return h.dbc && *h.dbc > -o.limit_dbc; });
  // In the order of BandFlag.
  const std::pair<BandFlag, bool> all[] = {
      {BandFlag::C1BelowCout, below_cout},
      {BandFlag::NoMatchAtEdge, r3_unmatched},
      {BandFlag::LoadsUnmatched, circle_unmatched},
      {BandFlag::TuneMinUnreachable, b.theta_unreachable},
      {BandFlag::TuneMinBeyondMaxQ, b.theta_beyond_max_q},
      {BandFlag::TuneRangeTooSmall, is(b.tune_padder, PadderFit::RangeTooSmall)},
      {BandFlag::LoadRangeTooSmall, is(b.load_padder, PadderFit::RangeTooSmall)},
      {BandFlag::PadderNotE12,
       is(b.tune_padder, PadderFit::NotE12) || is(b.load_padder, PadderFit::NotE12)},
      {BandFlag::PadderTolerance, is(b.tune_padder, PadderFit::E12NominalOnly) ||
                                      is(b.load_padder, PadderFit::E12NominalOnly)},
      {BandFlag::AnodeSwingAboveV,
       b.anode_over_v_pct && *b.anode_over_v_pct > kAnodeSwingAllowancePct},
      {BandFlag::TankLossHigh,
       b.worst_efficiency_pct && *b.worst_efficiency_pct < 100 * (1 - kTankLossShare)},
      {BandFlag::HarmonicAboveLimit, harmonic_above},
  };
  return set_of(all);
}

std::vector<BandFlag> left_out_for(const BuildBand& b, const BuildOptions& o) {
  bool no_match = false, below_cout = false, below_min = false;
  for (const BuildEdge& edge : b.edges) {
    no_match = no_match || edge.r3.fit == LoadFit::NoMatch;
    below_cout = below_cout || edge.r3.fit == LoadFit::BelowCout;
    // Below cout is below MIN too: where a tune variable is given, the raise
    // of THETA stopped short of both.
    below_min =
        below_min || (o.tune_pf && (edge.r3.fit == LoadFit::BelowCout ||
                                    (edge.r3.tune_pf && *edge.r3.tune_pf < o.tune_pf->min)));
  }
  const bool raise_stopped = b.theta_unreachable || b.theta_beyond_max_q;
  const std::pair<BandFlag, bool> all[] = {
      {BandFlag::C1BelowCout, below_cout},
      {BandFlag::NoMatchAtEdge, no_match},
      {BandFlag::TuneMinUnreachable, below_min && b.theta_unreachable},
      {BandFlag::TuneMinBeyondMaxQ, below_min && b.theta_beyond_max_q},
      {BandFlag::TuneRangeTooSmall,
       below_min && !raise_stopped && is(b.tune_padder, PadderFit::RangeTooSmall)},
  };
  return set_of(all);
}

}  // namespace pilnet::analysis
