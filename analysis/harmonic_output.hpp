// The harmonics that reach the load when the anode current is a train of
// truncated cosine pulses: the pulses' own harmonic content less the
// network's attenuation of each harmonic for the same anode current.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/ladder.hpp"
#include "analysis/measured_load.hpp"

namespace pilnet::analysis {

struct HarmonicLevel {
  int n = 0;
  std::optional<double> source_db;  // In / I1 at the anode, dB; none where In vanishes
  double attenuation_db = 0;        // the network's, for the same anode current
  std::optional<double> dbc;        // at the load against the carrier: source less attenuation
  // No load is known at this harmonic (beyond a measured load's span): the
  // network's attenuation is not a number and the level none.
  bool left_out = false;
};

// Harmonics 2 to 5 of f_mhz for the network n driven by the pulses of a full
// conduction angle conduction_deg in (0, 360].
std::vector<HarmonicLevel> harmonic_output(const Network& n, double f_mhz, double conduction_deg);

// The same with a load of its own at each harmonic (harmonics.hpp): the
// carrier into n's load; a harmonic of `loads` without one is left out.
std::vector<HarmonicLevel> harmonic_output(const Network& n, double f_mhz, double conduction_deg,
                                           std::span<const HarmonicLoad> loads);

}  // namespace pilnet::analysis
