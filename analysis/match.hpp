// Matching a load with the coils fixed: the C1 and C2 that make the anode see
// a pure resistance R1 through the lossy network, as the builder retunes the
// two capacitors for an antenna that is not the design load.
#pragma once

#include <optional>
#include <vector>

#include "analysis/ladder.hpp"

namespace pilnet::analysis {

struct Match {
  double c1_pf = 0;
  double c2_pf = 0;
};

// Every pair of positive C1 and C2 that matches `load` to r1_ohm + j0 at
// f_mhz, with the coils (and QI, or their fixed losses) of `coils`; its C1,
// C2 and load are not used. At most two pairs exist; each returned pair has
// been checked by solving the whole ladder with it. Ordered by C2.
std::vector<Match> all_matches(const Network& coils, Complex load, double f_mhz, double r1_ohm);

// Of those pairs, the one whose C2 is nearest the design's C2 (`design.c2_pf`);
// nothing where the load cannot be matched with these coils.
std::optional<Match> match(const Network& design, Complex load, double f_mhz, double r1_ohm);

}  // namespace pilnet::analysis
