#include "analysis/tapped_coils.hpp"

#include <array>
#include <cmath>
#include <future>
#include <vector>

#include "analysis/field_loss.hpp"
#include "analysis/harmonic_range.hpp"
#include "analysis/network_analysis.hpp"
#include "coil/field_tap.hpp"

namespace pilnet::analysis {
namespace {

// The high bands, 20 m and up, on the hot end's section; 160 and 80 m, up to
// 4 MHz, on the cold end's.
constexpr double kHotFromMhz = 14, kColdToMhz = 4;

// The taps are sought on threads of their own; where no thread can be had, a
// task runs when its result is asked for. The fuzzer reads its coverage as
// one run's, which other threads would blur: its build runs the tasks one
// after another.
#ifdef PILNET_ONE_THREAD
constexpr std::launch kTaskLaunch = std::launch::deferred;
#else
constexpr std::launch kTaskLaunch = std::launch::async | std::launch::deferred;
#endif

// Which coil of the network: its inductance, its winding loss, its tap.
struct CoilOf {
  double Network::*l_uh;
  std::optional<WindingLoss> Network::*wound;
  std::optional<BandTap> BuildBand::*tap;
};

constexpr CoilOf kL1{&Network::l1_uh, &Network::wound_l1, &BuildBand::l1_tap};
constexpr CoilOf kL2{&Network::l2_uh, &Network::wound_l2, &BuildBand::l2_tap};

// The sheet's bands that have a network, and the inductance each needs of
// the coil.
struct Designed {
  std::vector<BuildBand*> bands;
  const CoilOf& of;

  double l_of(const BuildBand* b) const { return b->network.*of.l_uh; }

  // The band accepted of the largest inductance (of the smallest, with
  // `least`), or none.
  template <class Accepts>
  BuildBand* pick(Accepts accepts, bool least = false) const {
    BuildBand* best = nullptr;
    for (BuildBand* b : bands) {
      if (!accepts(*b)) continue;
      if (!best || (least ? l_of(b) < l_of(best) : l_of(b) > l_of(best))) best = b;
    }
    return best;
  }
};

// The band each section is wound for, hot end first; or the section that no
// band chosen serves.
struct Plan {
  std::vector<std::pair<coil::Winding, BuildBand*>> sections;
  std::optional<std::size_t> unserved;
};

Plan plan_of(const SheetWinding& w, const Designed& d) {
  const auto any = [](const BuildBand&) { return true; };
  if (!w.cold) return {{{w.hot, d.pick(any)}}, std::nullopt};
  const auto serves = [](SectionFor s) {
    return [s](const BuildBand& b) { return section_for(b.band) == s; };
  };
  // Without a high band, the hot end's section takes the highest of those
  // either may serve, leaving the rest to the cold end's.
  BuildBand* hot = d.pick(serves(SectionFor::Hot));
  if (!hot) hot = d.pick(serves(SectionFor::Either), true);
  if (!hot) return {{}, 0};
  BuildBand* cold = d.pick(
      [&](const BuildBand& b) { return &b != hot && section_for(b.band) != SectionFor::Hot; });
  if (!cold) return {{}, 1};
  return {{{w.hot, hot}, {*w.cold, cold}}, std::nullopt};
}

coil::BandEdges edges_of(const BuildBand& b) {
  return {b.edges[kLow].f_mhz, b.centre_mhz, b.edges[kHigh].f_mhz};
}

// The band's tap: in the sections that serve it, the one whose quarter turn
// comes nearest its inductance; where none of them gives a tap, in any.
std::optional<coil::FieldTap> band_tap(const coil::WoundCoil& coil, const BuildBand& b,
                                       double l_uh) {
  const std::size_t sections = coil.sections().size();
  std::vector<std::size_t> first, then;
  for (std::size_t s = 0; s < sections; ++s) {
    const SectionFor use = section_for(b.band);
    const bool serves =
        sections == 1 || use == SectionFor::Either || (use == SectionFor::Hot) == (s == 0);
    (serves ? first : then).push_back(s);
  }
  const coil::BandEdges edges = edges_of(b);
  for (const std::vector<std::size_t>* tried : {&first, &then}) {
    std::optional<coil::FieldTap> best;
    for (const std::size_t s : *tried) {
      coil::Solved<coil::FieldTap> t = coil::tap_for_band(coil, l_uh, edges, s);
      if (t && (!best || std::abs(t->l_error_pct) < std::abs(best->l_error_pct))) best = *t;
    }
    if (best) return best;
  }
  return std::nullopt;
}

// The tapped coil's loss: its apparent resistance at the band's edges and
// centre, and where harmonics are reckoned at the centre's.
WindingLoss tap_loss(const coil::WoundCoil& coil, const coil::FieldTap& t, const BuildBand& b,
                     bool harmonics) {
  const std::array<LossPoint, 3> known{{{b.edges[kLow].f_mhz, t.r_apparent_ohm[0]},
                                        {b.centre_mhz, t.r_apparent_ohm[1]},
                                        {b.edges[kHigh].f_mhz, t.r_apparent_ohm[2]}}};
  std::vector<double> more;
  if (harmonics) {
    for (int n = 2; n <= kHighestHarmonic; ++n) more.push_back(n * b.centre_mhz);
  }
  return field_loss(coil, t.at, known, more);
}

std::optional<TappedCoil> tap_coil(std::span<BuildBand> bands, const std::optional<SheetWinding>& w,
                                   const CoilOf& of, bool harmonics) {
  if (!w) return std::nullopt;
  Designed d{{}, of};
  for (BuildBand& b : bands) {
    if (has_network(b.at.design)) d.bands.push_back(&b);
  }
  if (d.bands.empty()) return std::nullopt;

  TappedCoil c;
  const BuildBand* largest = d.pick([](const BuildBand&) { return true; });
  c.band = largest->band;
  c.l_uh = d.l_of(largest);
  const Plan plan = plan_of(*w, d);
  if (plan.unserved) {
    c.unwound = UnwoundSection{*plan.unserved, std::nullopt, 0, coil::Fault::NoTapInSection};
    return c;
  }
  std::vector<coil::Section> before;
  for (std::size_t i = 0; i < plan.sections.size(); ++i) {
    const auto& [winding, band] = plan.sections[i];
    const double l = d.l_of(band);
    coil::Solved<coil::WoundCoil> wound =
        coil::WoundCoil::wound(before, winding, l, band->centre_mhz);
    if (!wound) {
      c.unwound = UnwoundSection{i, band->band, l, wound.fault()};
      c.sections.clear();
      return c;
    }
    before = wound->sections();
    c.sections.push_back({before.back(), band->band, l});
    c.coil.emplace(*wound);
  }
  // The whole coil serves the band its last section was wound for.
  c.band = c.sections.back().band;
  c.l_uh = c.sections.back().l_uh;
  auto figures = std::async(kTaskLaunch, [&c, f = plan.sections.back().second->centre_mhz] {
    return coil::apparent_figures(*c.coil, f);
  });

  // A tap costs some tens of field solves, and the bands' taps share
  // nothing but the coil: each band's is sought on a thread of its own, with
  // a copy of the coil's field, so that none waits on another's memo.
  struct Tapped {
    coil::FieldTap tap;
    WindingLoss loss;
  };
  std::vector<std::future<std::optional<Tapped>>> taps;
  for (const BuildBand* b : d.bands) {
    taps.push_back(std::async(kTaskLaunch, [coil = c.coil->detached(), &d, b, harmonics] {
      std::optional<coil::FieldTap> t = band_tap(coil, *b, d.l_of(b));
      if (!t) return std::optional<Tapped>();
      WindingLoss loss = tap_loss(coil, *t, *b, harmonics);
      return std::optional<Tapped>(Tapped{std::move(*t), std::move(loss)});
    }));
  }
  for (std::size_t i = 0; i < d.bands.size(); ++i) {
    BuildBand* b = d.bands[i];
    std::optional<Tapped> t = taps[i].get();
    if (!t) {
      c.untapped.push_back(b->band);
      continue;
    }
    b->network.*of.wound = std::move(t->loss);
    b->*of.tap = BandTap{std::move(t->tap), std::nullopt, std::nullopt};
  }
  c.figures = figures.get();
  return c;
}

}  // namespace

SectionFor section_for(const Band& b) {
  const double centre = centre_mhz(b);
  if (centre >= kHotFromMhz) return SectionFor::Hot;
  if (centre <= kColdToMhz) return SectionFor::Cold;
  return SectionFor::Either;
}

TappedCoils tap_coils(std::span<BuildBand> bands, const BuildOptions& o) {
  const bool harmonics = o.conduction_deg.has_value();
  // The two coils are wound and tapped at once: each writes its own members
  // of the bands.
  auto l2 = std::async(kTaskLaunch, [&] { return tap_coil(bands, o.l2_coil, kL2, harmonics); });
  std::optional<TappedCoil> l1 = tap_coil(bands, o.l1_coil, kL1, harmonics);
  return {std::move(l1), l2.get()};
}

}  // namespace pilnet::analysis
