// The tests' own circuit of a coil at radio frequencies, turn by turn: each
// turn a ring with the perfect conductor's crowded inductance and crowded
// charge from the filament model (filament_rings.hpp), the turns in series
// between nodes; each turn's potential the mean of its two nodes', and its
// charge shared half and half between them. The coil is tapped after whole
// turns, the turns beyond joined to its cold end. Without loss, the apparent
// inductance between the hot end and the tap at f. Nothing of it is the
// coil layer's: rings, not a helix; the charge on the turns, not on cells
// about the cuts.
#pragma once

#include "tests/coil/filament_rings.hpp"

namespace pilnet::test {

// `used` whole turns of `c` from the hot end (all of them: the whole coil).
double turn_network_inductance_uh(const FilamentFigures& f, int used, double f_mhz);

}  // namespace pilnet::test
