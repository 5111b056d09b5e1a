// The tests' own low-frequency inductance of a helix of any number of turns:
// the helix as a polygon of straight round wires (chords, 32 a turn: their path falls short of the
// helix by 0.3 %) carrying an even current; each wire's own inductance by Grover's formula for a
// straight cylinder, internal inductance included, L = (mu0 / 2 pi) [s
// asinh(s / rho) - sqrt(s^2 + rho^2) + s / 4 + rho] (F. W. Grover,
// "Inductance Calculations", 1946, ch. 5); every other pair by Neumann's
// integral along their axes, by Gauss-Kronrod quadrature, adaptive where two
// wires meet at a corner. SI units.
#pragma once

namespace pilnet::test {

double polygon_helix_inductance(double a, double rho, double p, double turns);

}  // namespace pilnet::test
