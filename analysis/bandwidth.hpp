// The band a fixed network covers without retuning.
#pragma once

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

}  // namespace pilnet::analysis
