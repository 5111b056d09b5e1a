// The geometry of a single-layer air-core solenoid of round copper wire or
// tube, and the lengths that follow from it.
//
// Units throughout coil/: coil dimensions in mm, wire length in m, inductance
// in uH, capacitance in pF, frequency in MHz, resistance in ohms.
#pragma once

#include <optional>

#include "coil/solved.hpp"

namespace pilnet::coil {

struct Winding {
  double diameter_mm = 0;  // mean diameter D: wire centre on one side to wire centre on the other
  double wire_mm = 0;      // conductor diameter d, wire or tube
  double pitch_mm = 0;     // p, centre to centre from one turn to the next; p >= d
};

// The turns a coil is wound with lie in this range: a quarter turn is the
// least a builder is given, and ten thousand is beyond any single-layer coil.
inline constexpr double kMinTurns = 0.25;
inline constexpr double kMaxTurns = 10000;

// The field model holds a turn and its neighbours in one set of doubles: past
// this D / d the wire's own radius is lost beside the turn's (at 8e4 the
// inductance is already 1 % off the current sheet's), and no coil of a
// transmitter comes near it.
inline constexpr double kMaxDiameterOverWire = 2e4;

// Why the winding cannot be built, or none: every dimension finite and
// positive, p >= d, d < D and D / d at most kMaxDiameterOverWire.
std::optional<Fault> winding_fault(const Winding& w);

// Winding length l = N p.
double length_mm(const Winding& w, double turns);

// l / D.
double length_over_diameter(const Winding& w, double turns);

// Wire length N sqrt((pi D)^2 + p^2): each turn a helix of one pitch.
double wire_m(const Winding& w, double turns);

}  // namespace pilnet::coil
