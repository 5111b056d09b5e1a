#include "analysis/harmonics.hpp"

#include <cmath>

namespace pilnet::analysis {
namespace {

double db(double ratio) {
  return 20 * std::log10(ratio);
}

HarmonicAttenuation attenuation(int k, const Solution& carrier, const Solution& h) {
  return {k, db(std::abs(carrier.v_out / carrier.v_a) / std::abs(h.v_out / h.v_a)),
          db(std::abs(carrier.v_out / carrier.i_a) / std::abs(h.v_out / h.i_a))};
}

}  // namespace

std::vector<HarmonicAttenuation> harmonic_attenuation(const Network& n, double f_mhz, int highest) {
  const Solution carrier = solve(n, f_mhz);
  std::vector<HarmonicAttenuation> out;
  for (int k = 2; k <= highest; ++k) out.push_back(attenuation(k, carrier, solve(n, k * f_mhz)));
  return out;
}

std::vector<HarmonicAttenuation> harmonic_attenuation(const Network& n, double f_mhz,
                                                      std::span<const HarmonicLoad> loads) {
  const Solution carrier = solve(n, f_mhz);
  std::vector<HarmonicAttenuation> out;
  for (const HarmonicLoad& h : loads) {
    if (!h.z) continue;
    Network loaded = n;
    loaded.load = *h.z;
    out.push_back(attenuation(h.n, carrier, solve(loaded, h.n * f_mhz)));
  }
  return out;
}

}  // namespace pilnet::analysis
