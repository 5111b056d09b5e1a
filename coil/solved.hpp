// A coil figure or the reason there is none. A usage fault (an impossible
// geometry, a target no winding can reach) is a defined result, never a crash.
#pragma once

#include <cmath>
#include <utility>
#include <variant>

namespace pilnet::coil {

enum class Fault {
  NotPositive,           // an input is zero, negative, infinite or not a number
  PitchBelowWire,        // p < d: the turns would overlap
  WireNotBelowDiameter,  // d >= D: no room inside the winding
  TurnsOutOfRange,       // turns outside kMinTurns ... kMaxTurns
  NoTurns,               // no number of turns from kMinTurns to kMaxTurns gives the target L
  TapAboveWhole,         // the wanted L exceeds the whole coil's: no tap can give it
  // Every winding of the form and wire that gives the inductance does so at or
  // above its self-resonance, or none of kMinTurns turns or more is below it.
  NoTurnsBelowSelfResonance,
  // More turns than the field model takes (kMaxFieldTurns).
  BeyondFieldModel,
  // A form more than kMaxDiameterOverWire times the wire's diameter: the
  // field model's rings lose the wire in rounding.
  WireThinBeyondFieldModel,
  // The tap's section is not the coil's, or no tap in it gives the inductance
  // at the band's centre: it lies below what the sections before give, or
  // above what the section's whole gives.
  NoTapInSection,
};

// Neither zero, negative, infinite nor not a number.
inline bool finite_positive(double x) {
  return std::isfinite(x) && x > 0;
}

// A value of T, or the fault that stopped it.
template <class T>
class Solved {
 public:
  Solved(T value) : v_(std::move(value)) {}
  Solved(Fault fault) : v_(fault) {}

  bool ok() const { return std::holds_alternative<T>(v_); }
  explicit operator bool() const { return ok(); }
  // The value; throws std::bad_variant_access on a fault.
  const T& operator*() const { return std::get<T>(v_); }
  const T* operator->() const { return &std::get<T>(v_); }
  // The fault; throws std::bad_variant_access on a value.
  Fault fault() const { return std::get<Fault>(v_); }

 private:
  std::variant<T, Fault> v_;
};

}  // namespace pilnet::coil
