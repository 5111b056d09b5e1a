// The loss resistance of a coil wound as a real winding, at whatever frequency
// the ladder is solved at.
//
// A wound coil's resistance is its apparent series resistance from the field
// model of the coil (coil/wound_coil.hpp): the wire's skin effect, the
// current crowding round the wire beside its neighbours, and the rise
// towards the coil's resonances. One apparent impedance costs the field
// model a solve of the whole coil, so it is taken exactly at the frequencies
// the analysis asks for by name (F and its harmonics, a band's edges and
// centre and its centre's harmonics) and kept; between them the resistance
// is interpolated as a power law, R f^k, through its two neighbours, and
// beyond the first or the last it follows sqrt(f), the law of the skin
// effect developed, from there. Where a resonance of the coil lies between
// two of the frequencies the interpolation misses it: the analysis flags a
// coil whose resonance lies near a frequency it uses.
//
// The winding's inductance stays the design's in the ladder (the coil is
// wound or tapped so that its apparent inductance at F, or at the band's
// centre, is that), and its self-capacitance stays out of it: in the network
// it lies across a coil whose ends already carry C1 and C2, which the
// builder sets by tuning.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace pilnet::analysis {

// A coil's apparent series resistance at one frequency.
struct LossPoint {
  double f_mhz = 0;
  double r_ohm = 0;
};

struct WindingLoss {
  // As many as a build sheet's band asks for: its edges, its centre and the
  // centre's harmonics 2 to 5.
  static constexpr std::size_t kMostPoints = 8;
  std::array<LossPoint, kMostPoints> points{};  // by rising frequency, each once
  std::size_t count = 0;
};

// The loss of the points given (at least one, each f_mhz and r_ohm above 0),
// in any order; of points at one frequency the first is kept, and past
// kMostPoints frequencies the rest are left out.
WindingLoss winding_loss(std::span<const LossPoint> points);

// The winding's resistance at f_mhz > 0: a point's own at its frequency,
// R_a (f / f_a)^k between the neighbours a and b, k = ln(R_b / R_a) /
// ln(f_b / f_a), and the end's R sqrt(f / f_end) beyond either end.
double winding_resistance(const WindingLoss& w, double f_mhz);

}  // namespace pilnet::analysis
