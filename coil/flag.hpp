// Conditions a coil figure holds under but that a builder must be told of.
// The library only names them; the command line words them.
#pragma once

#include <vector>

namespace pilnet::coil {

enum class Flag {
  // p/d beyond Medhurst's table (p > 10 d): his factor at the table's edge is used.
  ProximityOutsideTable,
  // Wire under ten skin depths: the surface resistance it is given runs low.
  WireThinForSkinDepth,
  // The frequency is at or above the coil's self-resonance: it is no longer an inductor there.
  AboveSelfResonance,
  // A tap's shorted section resonates within 10 % of a harmonic n f, n = 1 ... 5.
  ShortedSrfNearHarmonic,
  // The field model's tapped coil has a resonance within 10 % of its band's
  // edges or of a harmonic 2 ... 5 of its centre: a pole of its impedance
  // holding at least 2 % of its inductance, or its shorted turns' own as a
  // closed loop.
  ShortedResonanceNear,
  // The tap lies less than a quarter turn into its section.
  TapBelowQuarterTurn,
  // No tap in its section gives the band's inductance at the band's centre
  // (a resonance of the shorted turns lifts every tap's above it): the tap
  // whose inductance comes nearest is given.
  TapMissesInductance,
};

using Flags = std::vector<Flag>;

}  // namespace pilnet::coil
