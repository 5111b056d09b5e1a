#include "analysis/build_band.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/design_point.hpp"
#include "analysis/loaded_q.hpp"
#include "analysis/network_analysis.hpp"
#include "analysis/theta_for_tune.hpp"

namespace pilnet::analysis {
namespace {

// The band at the given THETA, or at the one the tune capacitor's MIN calls
// for where its range is given.
TunedBand tuned_band(const DesignInputs& six, const Band& band, const BuildOptions& o) {
  if (!o.tune_pf) return {design_band(six, band)};
  return design_band_for_tune(six, band, o.cout_pf, o.tune_pf->min);
}

// Matched loads, with their spans of C1 and C2 and their worst stresses, into
// the band's.
void take_in(BuildBand& b, Span c1, Span c2, const Stresses& worst, double cout_pf) {
  widen(b.c1_pf, c1);
  widen(b.tune_pf, Span{c1.min - cout_pf, c1.max - cout_pf});
  widen(b.c2_pf, c2);
  if (!b.worst) {
    b.worst = worst;
  } else {
    take_worst(*b.worst, worst);
  }
}

// R3 and the circle's loads at each edge, matched with the band's network.
void retune_edges(BuildBand& b, const BuildOptions& o) {
  const Network& coils = b.network;
  const double r1 = value_of(b.at.design.R1), p = value_of(b.at.design.P);
  for (const Edge e : kEdges) {
    BuildEdge& edge = b.edges[e];
    // R3 counts, like a circle load, only where power can reach the load.
    edge.r3.z = coils.load;
    if (const std::optional<Match> m = match(coils, coils.load, edge.f_mhz, r1)) {
      if (const auto s = matched_stresses(coils, coils.load, *m, edge.f_mhz, p)) {
        edge.r3.match = m;
        edge.r3.tune_pf = m->c1_pf - o.cout_pf;
        edge.r3.stress = s;
        take_in(b, {m->c1_pf, m->c1_pf}, {m->c2_pf, m->c2_pf}, *s, o.cout_pf);
      }
    }
    b.unmatched += !edge.r3.match;
    edge.circle = retune_circle(coils, edge.f_mhz, r1, p, o.swr, o.steps);
    b.unmatched += edge.circle.unmatched;
    if (edge.circle.worst) {
      take_in(b, *edge.circle.c1, *edge.circle.c2, *edge.circle.worst, o.cout_pf);
    }
  }
}

// I_a, the coil's worst rms current over the band's loads, and I_b = I_a M / L_b.
void take_currents(std::optional<BandTap>& t, const std::optional<Stresses>& worst,
                   PartStress Stresses::*coil) {
  if (!t || !worst) return;
  t->coil_i_rms = ((*worst).*coil).i_rms;
  // A magnitude: M from the difference of three inductances can come out
  // below zero for turns far apart, where the coupling is all but nil.
  t->shorted_i_rms = std::abs(t->tap.shorted_i_ratio) * *t->coil_i_rms;
}

std::vector<BandFlag> flags_of(const BuildBand& b, const BuildOptions& o) {
  const auto is = [](const std::optional<Padder>& pad, PadderFit fit) {
    return pad && pad->fit == fit;
  };
  const bool harmonic_above =
      b.harmonics && std::any_of(b.harmonics->begin(), b.harmonics->end(),
                                 [&](const auto& h) { return h.dbc && *h.dbc > -o.limit_dbc; });
  const bool r3_unmatched =
      std::any_of(b.edges.begin(), b.edges.end(), [](const BuildEdge& e) { return !e.r3.match; });
  // In the order of BandFlag.
  const std::pair<BandFlag, bool> all[] = {
      {BandFlag::C1BelowCout, b.tune_pf && b.tune_pf->min <= 0},
      {BandFlag::NoMatchAtEdge, r3_unmatched},
      {BandFlag::TuneMinUnreachable, b.theta_unreachable},
      {BandFlag::TuneRangeTooSmall, is(b.tune_padder, PadderFit::RangeTooSmall)},
      {BandFlag::LoadRangeTooSmall, is(b.load_padder, PadderFit::RangeTooSmall)},
      {BandFlag::PadderNotE12,
       is(b.tune_padder, PadderFit::NotE12) || is(b.load_padder, PadderFit::NotE12)},
      {BandFlag::AnodeSwingAboveV, b.worst && b.worst->anode_v_peak > value_of(b.at.design.V)},
      {BandFlag::HarmonicAboveLimit, harmonic_above},
  };
  std::vector<BandFlag> flags;
  for (const auto& [flag, set] : all) {
    if (set) flags.push_back(flag);
  }
  return flags;
}

}  // namespace

BuildBand design_build_band(const DesignInputs& six, const Band& band, const BuildOptions& o) {
  TunedBand tuned = tuned_band(six, band, o);
  BandDesign& d = tuned.chosen;
  BuildBand b;
  b.band = band;
  b.centre_mhz = d.centre_mhz;
  b.at = std::move(d.at);
  b.network = d.network;
  b.theta_deg = value_of(b.at.design.THETA);
  b.theta_raised = tuned.raised;
  b.theta_unreachable = tuned.unreachable;
  for (const Edge e : kEdges) b.edges[e].f_mhz = d.f_mhz[e];
  return b;
}

void retune_build_band(BuildBand& b, const BuildOptions& o) {
  if (!has_network(b.at.design)) return;
  b.q_loaded = loaded_q(b.network, b.centre_mhz, value_of(b.at.design.R1));
  retune_edges(b, o);
  if (o.tune_pf) b.tune_padder = choose_padder(b.tune_pf, *o.tune_pf);
  if (o.load_pf) b.load_padder = choose_padder(b.c2_pf, *o.load_pf);
  if (o.conduction_deg && b.edges[kCentre].r3.match) {
    Network retuned = b.network;
    retuned.c1_pf = b.edges[kCentre].r3.match->c1_pf;
    retuned.c2_pf = b.edges[kCentre].r3.match->c2_pf;
    b.harmonics = harmonic_output(retuned, b.centre_mhz, *o.conduction_deg);
  }
  take_currents(b.l1_tap, b.worst, &Stresses::l1);
  take_currents(b.l2_tap, b.worst, &Stresses::l2);
  b.flags = flags_of(b, o);
}

}  // namespace pilnet::analysis
