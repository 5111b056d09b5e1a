#include "coil/field_tap.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "coil/inductance.hpp"
#include "coil/root.hpp"
#include "coil/taps.hpp"
#include "coil/turns.hpp"

namespace pilnet::coil {
namespace {

// A tap whose apparent inductance is the band's within this counts as giving
// it; the root finder gets far closer, a pole of the impedance does not.
constexpr double kMatched = 1e-6;
// Taps are found to some 1e-11 turns of the target's.
constexpr unsigned kRootBits = 37;
// A tap this near the target is taken as it is.
constexpr double kExact = 1e-12;

// The apparent inductance against the target: (L - l) / (L + l), rising
// through 0 at the target, bounded at a pole. A negative L lies past a pole
// of the tapped coil, where the shorted turns resonate below the band: too
// many turns, as an infinite L would be, so that the search turns back
// towards the hot end and the tap below the pole.
double excess(double l, double target) {
  if (l < 0) return 1;
  return (l - target) / (l + target);
}

}  // namespace

bool near_band(double f_mhz, const BandEdges& band) {
  if (f_mhz >= (1 - kNearMargin) * band.low_mhz && f_mhz <= (1 + kNearMargin) * band.high_mhz)
    return true;
  for (int n = 2; n <= kHighestNearHarmonic; ++n) {
    if (near_frequency(f_mhz, n * band.centre_mhz)) return true;
  }
  return false;
}

Solved<FieldTap> tap_for_band(const WoundCoil& coil, double l_uh, const BandEdges& band,
                              std::size_t section, double short_uh) {
  if (!finite_positive(l_uh) || !finite_positive(band.low_mhz) ||
      !(band.centre_mhz >= band.low_mhz) || !(band.high_mhz >= band.centre_mhz) ||
      !std::isfinite(band.high_mhz) || !std::isfinite(short_uh) || short_uh < 0) {
    return Fault::NotPositive;
  }
  const std::vector<Section>& sections = coil.sections();
  if (section >= sections.size()) return Fault::NoTapInSection;
  const double n_section = sections[section].turns;
  double before = 0;
  for (std::size_t s = 0; s < section; ++s) before += sections[s].turns;

  // The search runs over u, the turns used from the hot end, in the section.
  const double u_lo = before, u_hi = before + n_section;
  const CoilField::AtFrequency centre = coil.field().at(band.centre_mhz);
  const double omega = 2 * std::numbers::pi * band.centre_mhz * 1e6;
  const auto tap_at = [&](double u) {
    return TapPoint{section, std::clamp(u - before, 0.0, n_section), short_uh};
  };
  // Each tap tried, with its circuit, its apparent series L and R at the
  // centre and the current in its short there, kept: the one found is not
  // built again.
  struct Tried {
    double excess;
    std::shared_ptr<const CoilCircuit> circuit;
    Apparent at_centre;
    double short_current = 0;
  };
  std::map<double, Tried> tried;
  const auto e_of = [&](double u) {
    if (const auto t = tried.find(u); t != tried.end()) return t->second.excess;
    if (!(u > 0)) return (tried[u] = {-1.0, nullptr, {}, 0}).excess;
    auto circuit =
        std::make_shared<const CoilCircuit>(CoilCircuit::tapped(coil.field(), tap_at(u)));
    const CoilCircuit::Terminals at = circuit->terminals(centre);
    const Apparent a{at.z.imag() / centre.omega * 1e6, at.z.real()};
    const double e = excess(a.l_uh, l_uh);
    // Near enough is the root itself, which ends the root finder's search.
    return (tried[u] = {std::abs(e) <= kExact ? 0.0 : e, circuit, a, std::abs(at.short_current)})
        .excess;
  };

  // Start from the tap the low-frequency inductance gives, then step by the
  // shortfall, as winding the coil does.
  double before_uh = 0;
  for (std::size_t s = 0; s < section; ++s) {
    before_uh += inductance_uh(sections[s].winding, sections[s].turns);
  }
  // Within the hot end's section the low-frequency tap, shorted turns and
  // all (taps.hpp), is the nearer start.
  std::optional<double> start;
  if (section == 0 && sections.size() == 1) {
    if (const Solved<Tap> t = tap_for(sections[0].winding, n_section, l_uh)) {
      start = t->turns;
    }
  }
  if (!start) {
    if (const Solved<Turns> t =
            turns_for(sections[section].winding, std::max(l_uh - before_uh, 1e-3 * l_uh))) {
      start = t->turns;
    }
  }
  double u = std::clamp(before + start.value_or(n_section / 2), u_lo, u_hi);
  if (u == 0) u = std::min(u_hi, kMinTurns);
  std::optional<double> lo, hi, found;
  while (!found) {
    const double e = e_of(u);
    if (e == 0) {
      found = u;  // the whole coil, wound for this band, or a lucky start
      break;
    }
    (e < 0 ? lo : hi) = u;
    if (lo && hi) {
      found = root_between(e_of, *lo, *hi, e_of(*lo), e_of(*hi), kRootBits);
      break;
    }
    const double step = e < 1 ? std::pow((1 - e) / (1 + e), 1.25) : 0.5;
    if (e < 0) {
      if (u == u_hi) return Fault::NoTapInSection;
      u = std::min(u_hi, std::clamp(u * step, u * 1.001 + 0.001, u * 2 + 0.25));
    } else {
      if (u == u_lo) return Fault::NoTapInSection;
      u = std::max(u_lo, std::clamp(u * step, u / 2 - 0.25, u / 1.001 - 0.001));
    }
  }

  FieldTap t;
  if (std::abs(e_of(*found)) > kMatched) {
    // A pole, not the target, lay between: the nearest tap tried is given.
    for (const auto& [tried_u, try_u] : tried) {
      if (try_u.circuit && std::abs(try_u.excess) < std::abs(e_of(*found))) found = tried_u;
    }
    t.flags.push_back(Flag::TapMissesInductance);
  }
  t.at = tap_at(*found);
  t.turns = before + t.at.turns;
  t.tap_mm = t.at.turns * sections[section].winding.pitch_mm;
  const double least = section == 0 ? kMinTurns : 0.0;
  const double quarter = std::min(n_section, std::max(least, std::round(4 * t.at.turns) / 4));
  t.turns_quarter = before + quarter;
  // The tapped coil's figures at the band's edges and centre, each
  // frequency's share of the model found once.
  const Tried& kept = tried.at(*found);
  const CoilCircuit& tapped = *kept.circuit;
  const CoilField::AtFrequency low = coil.field().at(band.low_mhz);
  const CoilField::AtFrequency high = coil.field().at(band.high_mhz);
  const Apparent at_centre = kept.at_centre;
  t.l_apparent_uh = at_centre.l_uh;
  t.shorted_i_ratio = kept.short_current;
  t.l_uh_quarter =
      apparent_of(CoilCircuit::tapped(coil.field(), {section, quarter, short_uh}), centre).l_uh;
  t.l_error_pct = (t.l_uh_quarter - l_uh) / l_uh * 100;
  t.r_apparent_ohm = {apparent_of(tapped, low).r_ohm, at_centre.r_ohm,
                      apparent_of(tapped, high).r_ohm};

  const std::vector<Pole> poles = poles_of(tapped, centre);
  if (poles.empty() || poles.front().f_mhz > band.centre_mhz) {
    t.q = omega * t.l_apparent_uh * 1e-6 / t.r_apparent_ohm[1];
  }
  const double ceiling =
      (kHighestNearHarmonic + kNearMargin * kHighestNearHarmonic) * band.centre_mhz;
  for (const Pole& p : poles) {
    if (p.f_mhz <= ceiling) {
      t.resonances.push_back({p.f_mhz, ResonanceKind::Pole, p.share, near_band(p.f_mhz, band)});
    }
  }
  if (const auto loop = coil.shorted_loop_mhz(centre, t.at)) {
    t.resonances.push_back({*loop, ResonanceKind::ShortedLoop, 0, near_band(*loop, band)});
  }
  std::sort(t.resonances.begin(), t.resonances.end(),
            [](const Resonance& a, const Resonance& b) { return a.f_mhz < b.f_mhz; });
  if (std::any_of(t.resonances.begin(), t.resonances.end(),
                  [](const Resonance& r) { return r.near; })) {
    t.flags.push_back(Flag::ShortedResonanceNear);
  }
  if (t.at.turns < kMinTurns) t.flags.push_back(Flag::TapBelowQuarterTurn);
  return t;
}

}  // namespace pilnet::coil
