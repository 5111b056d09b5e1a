#include "analysis/harmonics.hpp"

#include <cmath>

namespace pilnet::analysis {
namespace {

double db(double ratio) {
  return 20 * std::log10(ratio);
}

}  // namespace

std::vector<HarmonicAttenuation> harmonic_attenuation(const Network& n, double f_mhz, int highest) {
  const Solution carrier = solve(n, f_mhz);
  std::vector<HarmonicAttenuation> out;
  for (int k = 2; k <= highest; ++k) {
    const Solution h = solve(n, k * f_mhz);
    out.push_back({k, db(std::abs(carrier.v_out / carrier.v_a) / std::abs(h.v_out / h.v_a)),
                   db(std::abs(carrier.v_out / carrier.i_a) / std::abs(h.v_out / h.i_a))});
  }
  return out;
}

}  // namespace pilnet::analysis
