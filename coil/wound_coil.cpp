#include "coil/wound_coil.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "coil/copper.hpp"
#include "coil/inductance.hpp"
#include "coil/root.hpp"
#include "coil/turns.hpp"

namespace pilnet::coil {
namespace {

// One current and one charge a turn, three harmonics round the wire: a
// finer cut moves the figures of the worked sheet's coils by less than
// 0.15 % (the tests hold the coarse model to the fine one).
constexpr int kSegmentsPerTurn = 1;
constexpr int kHarmonics = 3;

// The self-resonance is found again at itself until it moves less than this.
constexpr double kSameResonance = 1e-10;
constexpr int kMostResonanceRounds = 8;

// The turns are found to some 1e-11 of themselves: the inductance they give
// is the one asked for to some 1e-11, far past the figures printed.
constexpr unsigned kRootBits = 37;

// An apparent inductance this near the target is the target.
constexpr double kExact = 1e-12;

// Shorted turns fewer than this are none.
constexpr double kSameTurns = 1e-9;

std::optional<Fault> section_fault(const Section& s) {
  if (const auto fault = winding_fault(s.winding)) return fault;
  if (!(s.turns >= kMinTurns && s.turns <= kMaxTurns)) return Fault::TurnsOutOfRange;
  if (s.turns > kMaxFieldTurns) return Fault::BeyondFieldModel;
  return std::nullopt;
}

std::shared_ptr<WindingField> field_of(const Winding& w) {
  return std::make_shared<WindingField>(w, kSegmentsPerTurn, kHarmonics);
}

// A tap at the hot end itself uses no turns: nothing between the terminals.
bool taps_turns(const TapPoint& tap) {
  return tap.section > 0 || tap.turns > kSameTurns;
}

}  // namespace

Apparent apparent_of(const CoilCircuit& c, const CoilField::AtFrequency& at) {
  const std::complex<double> z = c.impedance(at);
  return {z.imag() / at.omega * 1e6, z.real()};
}

WoundCoil::WoundCoil(std::vector<Section> sections, std::shared_ptr<const CoilField> field)
    : sections_(std::move(sections)), field_(std::move(field)) {}

Solved<WoundCoil> WoundCoil::of(const std::vector<Section>& sections) {
  if (sections.empty() || sections.size() > 2) return Fault::TurnsOutOfRange;
  std::vector<FieldSection> fs;
  for (const Section& s : sections) {
    if (const auto fault = section_fault(s)) return *fault;
    fs.push_back({field_of(s.winding), s.turns});
  }
  return WoundCoil(sections, std::make_shared<const CoilField>(std::move(fs)));
}

Solved<WoundCoil> WoundCoil::wound(const std::vector<Section>& before, const Winding& w,
                                   double l_uh, double f_mhz) {
  if (before.size() > 1) return Fault::TurnsOutOfRange;
  if (const auto fault = winding_fault(w)) return *fault;
  if (!finite_positive(l_uh) || !finite_positive(f_mhz)) return Fault::NotPositive;
  std::vector<FieldSection> fs;
  double before_uh = 0;
  for (const Section& s : before) {
    if (const auto fault = section_fault(s)) return *fault;
    fs.push_back({field_of(s.winding), s.turns});
    before_uh += inductance_uh(s.winding, s.turns);
  }
  fs.push_back({field_of(w), 0});

  // (L - l) / (|L| + l) below the self-resonance, rising through 0 where the
  // apparent inductance is l and towards 1 as the resonance nears; 1 at and
  // above it. Each coil tried is kept, so that the one found is not built
  // again.
  struct Tried {
    double excess;
    std::shared_ptr<const CoilField> field;
  };
  std::map<double, Tried> tried;
  const auto excess = [&](double n) {
    if (const auto t = tried.find(n); t != tried.end()) return t->second.excess;
    fs.back().turns = n;
    auto field = std::make_shared<const CoilField>(fs);
    const CoilCircuit whole = CoilCircuit::whole(*field);
    const CoilField::AtFrequency at = field->at(f_mhz);
    const std::vector<Pole> poles = poles_of(whole, at);
    double e = 1;
    if (poles.empty() || poles.front().f_mhz > f_mhz) {
      const double l = apparent_of(whole, at).l_uh;
      e = (l - l_uh) / (std::abs(l) + l_uh);
    }
    // Near enough is the root itself, which ends the root finder's search.
    if (std::abs(e) <= kExact) e = 0;
    tried[n] = {e, field};
    return e;
  };

  // Start from the low-frequency turns, then step by the inductance's
  // shortfall until the target is bracketed.
  const Solved<Turns> guess = turns_for(w, std::max(l_uh - before_uh, 1e-3 * l_uh));
  double n = std::clamp(guess ? guess->turns : 1.0, kMinTurns, kMaxFieldTurns);
  std::optional<double> lo, hi;
  double e_lo = 0, e_hi = 0;
  for (;;) {
    const double e = excess(n);
    if (e == 0) break;
    if (e < 0) {
      lo = n;
      e_lo = e;
    } else {
      hi = n;
      e_hi = e;
    }
    if (lo && hi) break;
    // L / l = (1 + e) / (1 - e) below the resonance; L goes as N to N^2
    // (some N^1.1 to N^1.2 in tank coils), so a step by the shortfall to the
    // power 5/4 passes the target.
    const double step = e < 1 ? std::pow((1 - e) / (1 + e), 1.25) : 0.5;
    if (e < 0) {
      if (n == kMaxFieldTurns) return Fault::BeyondFieldModel;
      n = std::min(kMaxFieldTurns, std::clamp(n * step, n * 1.001, n * 2));
    } else {
      if (n == kMinTurns) return e == 1 ? Fault::NoTurnsBelowSelfResonance : Fault::NoTurns;
      n = std::max(kMinTurns, std::clamp(n * step, n / 2, n / 1.001));
    }
  }
  const double root = !(lo && hi) ? n : root_between(excess, *lo, *hi, e_lo, e_hi, kRootBits);
  std::vector<Section> sections = before;
  sections.push_back({w, root});
  excess(root);
  return WoundCoil(sections, tried[root].field);
}

double WoundCoil::turns() const {
  double n = 0;
  for (const Section& s : sections_) n += s.turns;
  return n;
}

Apparent WoundCoil::apparent(double f_mhz) const {
  return apparent_of(CoilCircuit::whole(*field_), field_->at(f_mhz));
}

Apparent WoundCoil::apparent(double f_mhz, const TapPoint& tap) const {
  if (!taps_turns(tap)) return {};
  return apparent_of(CoilCircuit::tapped(*field_, tap), field_->at(f_mhz));
}

std::vector<Pole> poles_of(const CoilCircuit& c, const CoilField::AtFrequency& at) {
  const std::vector<Mode> modes = c.modes(at);
  double total = 0;
  for (const Mode& m : modes) total += m.residue_uh;
  std::vector<Pole> poles;
  for (const Mode& m : modes) {
    const double share = m.residue_uh / total;
    if (share >= kPoleShare) poles.push_back({m.f_mhz, share});
  }
  return poles;
}

std::vector<Pole> WoundCoil::poles(double f_mhz) const {
  return poles_of(CoilCircuit::whole(*field_), field_->at(f_mhz));
}

std::vector<Pole> WoundCoil::poles(double f_mhz, const TapPoint& tap) const {
  if (!taps_turns(tap)) return {};
  return poles_of(CoilCircuit::tapped(*field_, tap), field_->at(f_mhz));
}

double WoundCoil::self_resonance_mhz() const {
  const CoilCircuit whole = CoilCircuit::whole(*field_);
  // Start where the inductances are those of the skin effect developed.
  double f = 10;
  for (int round = 0; round < kMostResonanceRounds; ++round) {
    const std::vector<Pole> p = poles_of(whole, field_->at(f));
    const double next = p.front().f_mhz;
    const bool same = std::abs(next - f) <= kSameResonance * f;
    f = next;
    if (same) break;
  }
  return f;
}

std::optional<double> WoundCoil::shorted_loop_mhz(const CoilField::AtFrequency& at,
                                                  const TapPoint& tap) const {
  double beyond = sections_[tap.section].turns - tap.turns;
  for (std::size_t s = tap.section + 1; s < sections_.size(); ++s) beyond += sections_[s].turns;
  if (!(beyond > kSameTurns)) return std::nullopt;
  const CoilCircuit loop = CoilCircuit::shorted_loop(*field_, tap);
  const std::vector<Mode> modes = loop.modes(at);
  if (modes.empty()) return std::nullopt;
  return modes.front().f_mhz;
}

WoundCoil WoundCoil::detached() const {
  return WoundCoil(sections_, std::make_shared<const CoilField>(*field_));
}

double WoundCoil::low_frequency_uh() const {
  double l = 0;
  for (const Section& s : sections_) l += inductance_uh(s.winding, s.turns);
  return l;
}

double WoundCoil::r_dc_ohm() const {
  double r = 0;
  for (const Section& s : sections_) {
    const double radius = s.winding.wire_mm / 2 * 1e-3;
    r += kCopperResistivity * wire_m(s.winding, s.turns) / (std::numbers::pi * radius * radius);
  }
  return r;
}

}  // namespace pilnet::coil
