// Figures of an impedance as a builder reads them.
#pragma once

#include <cmath>
#include <numbers>

#include "analysis/ladder.hpp"

namespace pilnet::analysis {

// Angle of the impedance in degrees; negative when capacitive.
inline double angle_deg(Complex z) {
  return std::arg(z) * 180 / std::numbers::pi;
}

// Standing wave ratio of the impedance against a real reference resistance:
// (1 + |G|) / (1 - |G|) with the reflection coefficient G = (z - r) / (z + r);
// infinite when nothing is absorbed (|G| = 1).
inline double swr(Complex z, double r_ref) {
  const double g = std::abs((z - r_ref) / (z + r_ref));
  return g < 1 ? (1 + g) / (1 - g) : INFINITY;
}

}  // namespace pilnet::analysis
