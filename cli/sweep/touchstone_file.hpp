// A Touchstone 1.1 file of the network's S11 seen from its output with the
// anode terminated in R1, for a vector network analyser's software to lay over
// a measurement of the cold-tuned tank.
#pragma once

#include <string>

#include "analysis/sweep.hpp"
#include "formats/touchstone_writer.hpp"

namespace pilnet::cli {

// Empty when the file name ends in .s1p (in any letter case); else what is
// wrong with it.
std::string touchstone_name_problem(const std::string& path);

// The sweep's S11 against R3 at each frequency, with comment lines that give
// the inputs, the network and what is terminated where.
formats::OnePortFile touchstone_file(const analysis::OutputSweep& sweep);

}  // namespace pilnet::cli
