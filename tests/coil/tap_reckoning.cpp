#include "tests/coil/tap_reckoning.hpp"

#include "coil/inductance.hpp"

namespace pilnet::test {

Reckoned reckon(const coil::Winding& w, double n, double n_a) {
  const double l_a = coil::inductance_uh(w, n_a), l_b = coil::inductance_uh(w, n - n_a);
  const double m = (coil::inductance_uh(w, n) - l_a - l_b) / 2;
  return {l_a - m * m / l_b, m, l_b};
}

}  // namespace pilnet::test
