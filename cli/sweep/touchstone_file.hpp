// A Touchstone 1.1 file of the network's S11 seen from its output with the
// anode terminated in R1, for a vector network analyser's software to lay over
// a measurement of the cold-tuned tank.
#pragma once

#include <string>

#include "analysis/sweep.hpp"

namespace pilnet::cli {

// Empty when the file name ends in .s1p (in any letter case); else what is
// wrong with it.
std::string touchstone_name_problem(const std::string& path);

// "!" comment lines (the inputs, the network, what is terminated where), the
// option line "# MHz S RI R <R3>", then one line "f re(S11) im(S11)" per
// frequency, each number the shortest text that reads back as the same
// double. A frequency whose S11 is not finite gets a comment line instead.
std::string touchstone_text(const analysis::OutputSweep& sweep);

}  // namespace pilnet::cli
