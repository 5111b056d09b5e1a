// What the field model knows of a winding before the turns are counted: its
// helix, its cross-section model, and the elements of whole stretches of
// turns, which depend only on how far apart they are.
//
// One winding serves every coil wound of it (a coil wound for an inductance
// is tried at several turns; a tapped coil at many taps), so these are kept
// and extended as longer coils ask.
#pragma once

#include <vector>

#include "coil/helix_kernel.hpp"
#include "coil/ring_crowding.hpp"
#include "coil/winding.hpp"

namespace pilnet::coil {

class WindingField {
 public:
  // The winding must be sound (winding_fault gives none). Each turn is cut
  // into `segments_per_turn` stretches of current, and the current round the
  // wire into `harmonics` harmonics, the charge into one fewer (at least
  // one): the charge's crowding moves a resonance far less than the
  // current's moves the resistance (at 1.2 wire diameters apart, 0.1 % as
  // against 8 % from three harmonics to two).
  WindingField(const Winding& w, int segments_per_turn, int harmonics);

  const Winding& winding() const { return winding_; }
  const Helix& helix() const { return helix_; }
  int segments_per_turn() const { return segments_; }
  double step() const { return 1.0 / segments_; }  // turns

  // Elements for `steps` stretches of the grid and more.
  void reach(int steps);
  // L between the grid stretches [0, s] and [k s, (k + 1) s], s = step().
  double grid_inductance(int k) const { return inductance_[static_cast<std::size_t>(k)]; }
  // P between the grid cells [-s/2, s/2] and [k s - s/2, k s + s/2].
  double grid_potential(int k) const { return potential_[static_cast<std::size_t>(k)]; }

  RingBlocks& magnetic() { return magnetic_; }
  RingBlocks& electric() { return electric_; }

 private:
  Winding winding_;
  Helix helix_;
  int segments_;
  std::vector<double> inductance_, potential_;
  RingBlocks magnetic_, electric_;
};

}  // namespace pilnet::coil
