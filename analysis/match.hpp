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

// The two solutions of a match, told apart by C2. The condition for R1 is a
// quadratic in C2's susceptance (match.cpp) with one root either side of its
// vertex; each solution keeps to its side as the load moves, so that one
// traced over a set of loads is one continuous curve, until the two meet at
// the vertex and vanish where the load can no longer be matched.
enum class Branch { LowerC2, HigherC2 };

Branch other(Branch b);

struct Solutions {
  std::optional<Match> lower_c2, higher_c2;

  const std::optional<Match>& of(Branch b) const {
    return b == Branch::LowerC2 ? lower_c2 : higher_c2;
  }
};

// Every pair of positive C1 and C2 that matches `load` to r1_ohm + j0 at
// f_mhz, with the coils (and QI, or their fixed losses) of `coils`; its C1,
// C2 and load are not used. Each pair found has been checked by solving the
// whole ladder with it.
Solutions solutions(const Network& coils, Complex load, double f_mhz, double r1_ohm);

// Those pairs, at most two, ordered by C2.
std::vector<Match> all_matches(const Network& coils, Complex load, double f_mhz, double r1_ohm);

// The solution whose C2 is nearest c2_pf, the lower on a tie; none where
// there is none.
std::optional<Branch> nearest(const Solutions& s, double c2_pf);

// Of the pairs, the one whose C2 is nearest the design's C2 (`design.c2_pf`);
// nothing where the load cannot be matched with these coils.
std::optional<Match> match(const Network& design, Complex load, double f_mhz, double r1_ohm);

}  // namespace pilnet::analysis
