// The fixed network's input impedance over a band of frequencies.
#pragma once

#include <vector>

#include "analysis/ladder.hpp"

namespace pilnet::analysis {

struct SweepPoint {
  double f_mhz;
  Complex z;   // presented at the anode
  double swr;  // against the reference resistance
};

// points >= 2 frequencies evenly spaced from from_mhz to to_mhz, both included.
std::vector<SweepPoint> sweep(const Network& n, double from_mhz, double to_mhz, int points,
                              double r_ref);

}  // namespace pilnet::analysis
