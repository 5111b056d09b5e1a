// The band a fixed network covers without retuning.
#pragma once

#include <functional>
#include <optional>

#include "analysis/ladder.hpp"

namespace pilnet::analysis {

// The 2:1 band: where the input SWR against r_ref first reaches 2 below and
// above f, searched outward over f / kBandSearchSpan to f * kBandSearchSpan.
// A side with no such frequency in that range has none.
struct BandEdges {
  std::optional<double> low_mhz, high_mhz;
};

inline constexpr double kBandSearchSpan = 10;

// Nothing when the SWR at f is already 2 or more.
std::optional<BandEdges> bandwidth_2to1(const Network& n, double f_mhz, double r_ref);

// The load a network drives at a frequency, MHz; none where it is not known
// (beyond a measured load's span).
using LoadOfFrequency = std::function<std::optional<Complex>(double f_mhz)>;

// The same with n's load replaced at every frequency by load_at's: a side
// whose search reaches a frequency without a load before the SWR reaches 2
// has none, as it has beyond the search range. Nothing where load_at has no
// load at f either.
std::optional<BandEdges> bandwidth_2to1(const Network& n, double f_mhz, double r_ref,
                                        const LoadOfFrequency& load_at);

}  // namespace pilnet::analysis
