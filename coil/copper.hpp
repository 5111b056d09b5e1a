// The physical constants the coil figures use: copper, and the magnetic and
// electric constants, in SI units.
#pragma once

#include <numbers>

namespace pilnet::coil {

inline constexpr double kCopperResistivity = 1.72e-8;    // ohm m, annealed copper at 20 C
inline constexpr double kMu0 = 4e-7 * std::numbers::pi;  // H/m
inline constexpr double kEps0 = 8.8541878128e-12;        // F/m

}  // namespace pilnet::coil
