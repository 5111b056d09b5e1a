#include "analysis/build_band.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/band_verdicts.hpp"
#include "analysis/design_point.hpp"
#include "analysis/loaded_q.hpp"
#include "analysis/network_analysis.hpp"
#include "analysis/theta_for_tune.hpp"
#include "analysis/tuning_range.hpp"

namespace pilnet::analysis {
namespace {

// The band at the given THETA, or at the one the tune capacitor's MIN calls
// for where its range is given.
TunedBand tuned_band(const DesignInputs& six, const Band& band, const BuildOptions& o) {
  if (!o.tune_pf) {
    TunedBand given;
    given.chosen = design_band(six, band);
    return given;
  }
  return design_band_for_tune(six, band,
                              {o.cout_pf, o.tune_pf->min + o.headroom_pf, o.swr, o.steps, o.max_q});
}

// R3 and the circle's loads at each edge, retuned with the band's network.
void retune_edges(BuildBand& b, const BuildOptions& o) {
  const double r1 = value_of(b.at.design.R1), p = value_of(b.at.design.P);
  for (const Edge e : kEdges) {
    BuildEdge& edge = b.edges[e];
    const std::vector<LoadAt> loads = loads_at(e, b.network.load.real(), o.swr, o.steps);
    const auto retuned = [&](const LoadAt& at) {
      return retune_load(b.network, at, edge.f_mhz, r1, p, o.cout_pf, o.conduction_deg);
    };
    edge.r3 = retuned(loads.front());
    edge.circle.clear();
    for (auto at = loads.begin() + 1; at != loads.end(); ++at) edge.circle.push_back(retuned(*at));
  }
}

// Calls take(load) for every load of the band, R3 first at each edge.
template <typename Take>
void each_load(const BuildBand& b, Take take) {
  for (const BuildEdge& edge : b.edges) {
    take(edge.r3);
    for (const BuildLoad& load : edge.circle) take(load);
  }
}

// The counts, and over the matched loads the spans, the worst stresses and
// the least efficiency.
void take_in_loads(BuildBand& b) {
  const double p = value_of(b.at.design.P);
  each_load(b, [&](const BuildLoad& load) {
    ++b.loads;
    if (load.fit != LoadFit::Matched) {
      ++b.unmatched;
      return;
    }
    widen(b.c1_pf, load.match->c1_pf);
    widen(b.c2_pf, load.match->c2_pf);
    widen(b.tune_need_pf, *load.tune_pf);
    if (!b.worst) {
      b.worst = *load.stress;
    } else {
      take_worst(*b.worst, *load.stress);
    }
    const double efficiency = 100 * p / load.stress->input_power_w;
    b.worst_efficiency_pct =
        b.worst_efficiency_pct ? std::min(*b.worst_efficiency_pct, efficiency) : efficiency;
  });
  if (const std::optional<Stresses>& centre = b.edges[kCentre].r3.stress) {
    b.input_power_w = centre->input_power_w;
    b.efficiency_pct = 100 * p / centre->input_power_w;
  }
  if (b.worst) {
    b.anode_over_v_pct = 100 * (b.worst->anode_v_peak / value_of(b.at.design.V) - 1);
  }
}

double pad_of(const std::optional<Padder>& pad) {
  return pad && pad->pf ? *pad->pf : 0;
}

// Each variable's own span beside its padder, and the worst of each one's
// share of C1's and C2's currents.
void share_out(BuildBand& b) {
  const double tune_pad = pad_of(b.tune_padder), load_pad = pad_of(b.load_padder);
  if (b.tune_need_pf)
    b.tune_pf = Span{b.tune_need_pf->min - tune_pad, b.tune_need_pf->max - tune_pad};
  if (b.c2_pf) b.load_pf = Span{b.c2_pf->min - load_pad, b.c2_pf->max - load_pad};
  each_load(b, [&](const BuildLoad& load) {
    if (load.fit != LoadFit::Matched) return;
    const Match& m = *load.match;
    const Stresses& s = *load.stress;
    take_worst(b.tune_share,
               {s.c1.v_peak, current_share(s.c1.i_rms, *load.tune_pf - tune_pad, m.c1_pf),
                current_share(s.c1.i_rms, tune_pad, m.c1_pf)});
    take_worst(b.load_share, {s.c2.v_peak, current_share(s.c2.i_rms, m.c2_pf - load_pad, m.c2_pf),
                              current_share(s.c2.i_rms, load_pad, m.c2_pf)});
  });
}

// Each harmonic's highest level over the loads that have levels, and where.
std::optional<std::vector<WorstHarmonic>> worst_harmonics(const BuildBand& b) {
  std::optional<std::vector<WorstHarmonic>> worst;
  each_load(b, [&](const BuildLoad& load) {
    if (!load.harmonics) return;
    if (!worst) {
      worst.emplace();
      for (const HarmonicLevel& h : *load.harmonics) worst->push_back({h.n, h.source_db, {}, {}});
    }
    for (std::size_t i = 0; i < worst->size() && i < load.harmonics->size(); ++i) {
      const std::optional<double>& dbc = (*load.harmonics)[i].dbc;
      WorstHarmonic& w = (*worst)[i];
      if (dbc && (!w.dbc || *dbc > *w.dbc)) {
        w.dbc = dbc;
        w.at = load.at;
      }
    }
  });
  return worst;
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
  b.theta_beyond_max_q = tuned.beyond_max_q;
  b.q_needed = tuned.q_needed;
  b.theta_binding = tuned.binding;
  for (const Edge e : kEdges) b.edges[e].f_mhz = d.f_mhz[e];
  return b;
}

void retune_build_band(BuildBand& b, const BuildOptions& o) {
  if (!has_network(b.at.design)) return;
  b.q_loaded = loaded_q(b.network, b.centre_mhz, value_of(b.at.design.R1));
  retune_edges(b, o);
  take_in_loads(b);
  if (o.tune_pf) b.tune_padder = choose_padder(b.tune_need_pf, *o.tune_pf);
  if (o.load_pf) b.load_padder = choose_padder(b.c2_pf, *o.load_pf);
  share_out(b);
  b.harmonics = worst_harmonics(b);
  take_currents(b.l1_tap, b.worst, &Stresses::l1);
  take_currents(b.l2_tap, b.worst, &Stresses::l2);
  b.flags = band_flags(b, o);
  b.left_out = left_out_for(b, o);
}

}  // namespace pilnet::analysis
