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
};

using Flags = std::vector<Flag>;

}  // namespace pilnet::coil
