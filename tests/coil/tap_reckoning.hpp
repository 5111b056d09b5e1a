// The tests' own reckoning of a tapped coil at low frequency, from the coil
// layer's inductance of whole sections but none of its tap code: the shorted
// turns are a shorted secondary, so n_a used turns of a coil of n present
// L_eff = L_a - M^2 / L_b with M = (L_n - L_a - L_b) / 2, and carry the
// current I_b = I_a M / L_b.
#pragma once

#include "coil/winding.hpp"

namespace pilnet::test {

struct Reckoned {
  double l_eff, m, l_b;  // uH
};

Reckoned reckon(const coil::Winding& w, double n, double n_a);

}  // namespace pilnet::test
