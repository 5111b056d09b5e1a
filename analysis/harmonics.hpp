// How much the network attenuates the harmonics of the anode's output.
#pragma once

#include <span>
#include <vector>

#include "analysis/harmonic_range.hpp"
#include "analysis/ladder.hpp"
#include "analysis/measured_load.hpp"

namespace pilnet::analysis {

// Attenuation of harmonic n at the load relative to the carrier, in dB,
// positive when the harmonic is attenuated; coil losses at n f are X(n f)/QI.
struct HarmonicAttenuation {
  int n;
  // For the same anode voltage at both frequencies: 20 log10 of |Vload/Vanode|
  // at f over the same at n f. Fits a source of low internal impedance.
  double equal_voltage_db;
  // For the same anode current: the same with the transfer impedance
  // Vload/Ianode. Fits a current source, as a tube or transistor in class C
  // is closer to.
  double equal_current_db;
};

// Harmonics 2 to highest of f_mhz.
std::vector<HarmonicAttenuation> harmonic_attenuation(const Network& n, double f_mhz,
                                                      int highest = kHighestHarmonic);

// The same with a load of its own at each harmonic, as an antenna presents:
// the carrier into n's load, each harmonic of `loads` into its own, in their
// order; a harmonic without a load is left out.
std::vector<HarmonicAttenuation> harmonic_attenuation(const Network& n, double f_mhz,
                                                      std::span<const HarmonicLoad> loads);

}  // namespace pilnet::analysis
