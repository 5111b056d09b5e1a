#include "coil/winding_field.hpp"

#include <algorithm>

namespace pilnet::coil {
namespace {

Helix helix_of(const Winding& w) {
  return {w.diameter_mm / 2 * 1e-3, w.pitch_mm * 1e-3, w.wire_mm / 2 * 1e-3};
}

RingWinding rings_of(const Helix& h) {
  return {h.a, h.rho, h.p};
}

}  // namespace

WindingField::WindingField(const Winding& w, int segments_per_turn, int harmonics)
    : winding_(w),
      helix_(helix_of(w)),
      segments_(segments_per_turn),
      magnetic_(RingKernel::Mutual, rings_of(helix_), harmonics),
      electric_(RingKernel::Potential, rings_of(helix_), std::max(1, harmonics - 1)) {}

void WindingField::reach(int steps) {
  const double s = step();
  for (int k = static_cast<int>(inductance_.size()); k <= steps; ++k) {
    inductance_.push_back(helix_inductance(helix_, 0, s, k * s, (k + 1) * s));
    potential_.push_back(helix_potential(helix_, -s / 2, s / 2, k * s - s / 2, k * s + s / 2));
  }
}

}  // namespace pilnet::coil
