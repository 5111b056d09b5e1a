#include "analysis/harmonic_output.hpp"

#include <cmath>

#include "analysis/harmonics.hpp"
#include "analysis/pulse_harmonics.hpp"

namespace pilnet::analysis {

// The anode is a current source for the harmonics (the device's plate
// resistance in class C is far above the network's input impedance at n f),
// so each harmonic current of the pulse meets the network's transfer
// impedance at its own frequency: the equal-anode-current attenuation.
namespace {

HarmonicLevel level_of(const HarmonicAttenuation& a, double conduction_deg) {
  HarmonicLevel level{a.n, pulse_harmonic_db(conduction_deg, a.n), a.equal_current_db, {}};
  if (level.source_db) level.dbc = *level.source_db - a.equal_current_db;
  return level;
}

}  // namespace

std::vector<HarmonicLevel> harmonic_output(const Network& n, double f_mhz, double conduction_deg) {
  std::vector<HarmonicLevel> out;
  for (const HarmonicAttenuation& a : harmonic_attenuation(n, f_mhz, kHighestHarmonic)) {
    out.push_back(level_of(a, conduction_deg));
  }
  return out;
}

std::vector<HarmonicLevel> harmonic_output(const Network& n, double f_mhz, double conduction_deg,
                                           std::span<const HarmonicLoad> loads) {
  const std::vector<HarmonicAttenuation> attenuated = harmonic_attenuation(n, f_mhz, loads);
  std::vector<HarmonicLevel> out;
  auto next = attenuated.begin();
  for (const HarmonicLoad& h : loads) {
    if (next != attenuated.end() && next->n == h.n) {
      out.push_back(level_of(*next++, conduction_deg));
    } else {
      out.push_back({h.n, pulse_harmonic_db(conduction_deg, h.n), NAN, {}, true});
    }
  }
  return out;
}

}  // namespace pilnet::analysis
