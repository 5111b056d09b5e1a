#include "analysis/theta_for_tune.hpp"

#include <boost/math/tools/roots.hpp>

#include "analysis/design_point.hpp"
#include "analysis/loaded_q.hpp"
#include "model/limits.hpp"

namespace pilnet::analysis {
namespace {

// The tune headroom of one load of the band; none where its coils cannot
// match it.
std::optional<double> headroom_of(const BandDesign& d, const LoadAt& at, const TuneTarget& t) {
  // R3's pair is the design's own, matched already.
  const std::optional<Match> m =
      at.phase_deg ? match(d.network, at.z, d.f_mhz[at.edge], value_of(d.at.design.R1))
                   : d.match[at.edge];
  if (!m) return std::nullopt;
  return m->c1_pf - t.cout_pf - t.least_tune_pf;
}

// Calls take(load, its tune headroom) for each load of the band its coils can
// match, until take returns false.
template <typename Take>
void each_headroom(const BandDesign& d, const TuneTarget& t, Take take) {
  for (const Edge e : kEdges) {
    for (const LoadAt& at : loads_at(e, d.network.load.real(), t.swr, t.steps)) {
      const std::optional<double> headroom = headroom_of(d, at, t);
      if (headroom && !take(at, *headroom)) return;
    }
  }
}

// Some load is matched and none falls short: all the bisection needs, so it
// stops at the first load that falls short.
bool serves(const BandDesign& d, const TuneTarget& t) {
  bool any = false, short_of = false;
  each_headroom(d, t, [&](const LoadAt&, double headroom) {
    any = true;
    short_of = headroom < 0;
    return !short_of;
  });
  return any && !short_of;
}

double q_of(const BandDesign& d) {
  return loaded_q(d.network, d.centre_mhz, value_of(d.at.design.R1));
}

// The two ends of a bracket of the resolution around the root of f in
// [lo, hi], f(lo) and f(hi) of opposite signs.
template <typename F>
std::pair<double, double> bracket(F f, double lo, double hi) {
  return boost::math::tools::bisect(
      f, lo, hi, [](double a, double b) { return b - a <= kThetaResolutionDeg; });
}

// The least THETA above `from` that serves (the upper end of the final
// bracket), and the load with the least headroom there; none where the
// ceiling does not serve. A load's C1 rises with THETA, so the least THETA at
// which every load serves is the least at which the one that needs the most
// does: bisect for one load, starting with the one short at `from`, and again
// for whichever load is still short at the THETA found, until none is. Each
// bisection matches one load a step, where a test of every load matches the
// whole circle, and takes the same steps as that test's would from `from`,
// so that the THETA is the same. Where a load does not behave so, the
// bisection of the test of every load decides.
template <typename At>
std::optional<Headroom> least_serving(At at, const TuneTarget& t, double from, double ceiling,
                                      LoadAt candidate, double* theta) {
  const int most_rounds = 3 * (1 + t.steps) + 1;
  for (int round = 0; round < most_rounds; ++round) {
    // A load the coils cannot match at some THETA is left out there.
    const auto sign = [&](double theta_tried) {
      const std::optional<double> h = headroom_of(at(theta_tried), candidate, t);
      return !h || *h >= 0 ? 1.0 : -1.0;
    };
    if (sign(ceiling) < 0) return std::nullopt;
    if (sign(from) > 0) break;
    const double found = bracket(sign, from, ceiling).second;
    const std::optional<Headroom> least = tune_headroom(at(found), t);
    if (!least) break;
    if (least->pf >= 0) {
      *theta = found;
      return least;
    }
    candidate = least->at;
  }
  const auto serves_at = [&](double theta_tried) {
    return serves(at(theta_tried), t) ? 1.0 : -1.0;
  };
  if (serves_at(ceiling) < 0) return std::nullopt;
  *theta = bracket(serves_at, from, ceiling).second;
  return tune_headroom(at(*theta), t);
}

}  // namespace

std::optional<Headroom> tune_headroom(const BandDesign& d, const TuneTarget& t) {
  std::optional<Headroom> least;
  each_headroom(d, t, [&](const LoadAt& at, double headroom) {
    if (!least || headroom < least->pf) least = Headroom{headroom, at};
    return true;
  });
  return least;
}

TunedBand design_band_for_tune(const DesignInputs& six, const Band& band, const TuneTarget& t) {
  TunedBand tuned;
  tuned.chosen = design_band(six, band);
  const std::optional<Headroom> given = tune_headroom(tuned.chosen, t);
  if (!given || given->pf >= 0) return tuned;

  const auto at = [&](double theta) {
    DesignInputs in = six;
    in.THETA = theta;
    return design_band(in, band);
  };
  const auto over_cap = [&](double theta) { return q_of(at(theta)) - t.max_q; };
  const double from = value_of(tuned.chosen.at.design.THETA);
  const double ceiling = static_cast<double>(*kLimitTHETA.upper);
  if (!(from < ceiling)) {
    tuned.unreachable = true;
    tuned.binding = given->at;
    return tuned;
  }
  // The least THETA that serves, where one does; else the THETA wanted is the
  // highest there is.
  double least_theta = ceiling;
  const std::optional<Headroom> at_least =
      least_serving(at, t, from, ceiling, given->at, &least_theta);
  std::optional<double> needed;
  if (at_least) needed = least_theta;
  tuned.unreachable = !needed;
  double theta = needed.value_or(ceiling);
  if (over_cap(theta) > 0) {
    tuned.beyond_max_q = true;
    if (needed) tuned.q_needed = q_of(at(*needed));
    // The lower end of the final bracket: its Q is at most the cap.
    theta = over_cap(from) >= 0 ? from : bracket(over_cap, from, theta).first;
  }
  if (theta > from) {
    tuned.chosen = at(theta);
    tuned.raised = true;
  }
  if (needed && theta == *needed) {
    tuned.binding = at_least->at;
  } else if (const std::optional<Headroom> least = tune_headroom(tuned.chosen, t)) {
    tuned.binding = least->at;
  }
  return tuned;
}

}  // namespace pilnet::analysis
