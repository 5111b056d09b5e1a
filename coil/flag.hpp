// Conditions a coil figure holds under but that a builder must be told of.
// The library only names them; the command line words them.
#pragma once

#include <vector>

namespace pilnet::coil {

enum class Flag {
  // The frequency is at or above the coil's self-resonance: it is no longer an inductor there.
  AboveSelfResonance,
  // The coil's self-resonance lies within 10 % of F or of a harmonic 2 ... 5
  // of it: the network's figures there take the coil as a plain inductor,
  // which it is not.
  SelfResonanceNearHarmonic,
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
