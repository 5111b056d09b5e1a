// The tests' own formulas for the Pi-L network, independent of the code under
// test: chain (ABCD) matrices of the four elements in long double.
#pragma once

#include <complex>
#include <optional>
#include <vector>

namespace pilnet::test {

using LongComplex = std::complex<long double>;

struct Ladder {
  long double f_mhz;
  long double c1_pf, l1_uh, c2_pf, l2_uh;
  long double qi;  // each coil in series with its reactance / qi
  LongComplex load;
  // A coil's series resistance at f_mhz given outright, in place of X / qi.
  std::optional<long double> r_l1 = std::nullopt, r_l2 = std::nullopt;
};

// The impedance the network presents at the anode.
LongComplex anode_impedance(const Ladder& n);

// The impedance looking into the load's port with the anode terminated in
// r_anode instead (the load is not used).
LongComplex output_impedance(const Ladder& n, long double r_anode);

// The load's voltage over the anode's.
LongComplex voltage_gain(const Ladder& n);

// The power in the load over the power into the anode.
long double efficiency(const Ladder& n);

// |z / r - 1|: how far z is from the pure resistance r, relative to r.
long double off_resistance(LongComplex z, long double r);

struct Pair {
  long double c1_pf, c2_pf;
};

// Every pair of positive C1 and C2 that makes the ladder n (its C1 and C2 not
// used) present r1 + j0 at the anode, ascending in C2: found by scanning C2
// on a logarithmic grid from 0.1 pF to 1 uF, 2,000 steps, for a change of sign in
// the conductance behind C1 less 1 / r1, bisecting each, and setting C1 to
// cancel the susceptance left. Each pair is checked on the chain matrix.
std::vector<Pair> matching_pairs(const Ladder& n, long double r1);

// Of those, the one whose C2 is nearest c2_near_pf; none where there is none.
std::optional<Pair> matching_pair(const Ladder& n, long double r1, long double c2_near_pf);

// The load at reflection coefficient rho e^(j phase) against r3, rho =
// (swr - 1) / (swr + 1).
LongComplex load_of_circle(long double r3, long double swr, long double phase_deg);

}  // namespace pilnet::test
