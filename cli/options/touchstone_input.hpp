// A network analyser's Touchstone file named on the command line, as fit's
// FILE and --load-file name one: its name must end in .s1p, .s2p or .ts
// (checked as the words are read); it is read when the command runs, and
// refused in one line that names the file, the line and what is wrong.
#pragma once

#include <string>
#include <vector>

#include "analysis/measured_load.hpp"
#include "analysis/output_port.hpp"
#include "formats/touchstone_reader.hpp"

namespace pilnet::cli {

// "'x.txt' does not end in .s1p, .s2p or .ts"; empty for a Touchstone name.
std::string touchstone_input_problem(const std::string& path);

// The file read. Throws UnreadableInput where it cannot be opened or read
// ("'tank.s1p' cannot be read: No such file or directory"), and UsageError
// where what it holds is no Touchstone the reader takes ("'tank.s1p' line 7:
// too few numbers for this frequency").
formats::Touchstone read_touchstone_input(const std::string& path);

// The file's S11 against its reference, at each of its frequencies in MHz.
std::vector<analysis::OutputPoint> s11_in_mhz(const formats::Touchstone& file);

// The file read as a load: each point's S11 as the impedance it terminates
// the analyser's port in. Throws as read_touchstone_input does, and
// UsageError for a point that is no load (S11 of 1, an open), at its line.
analysis::MeasuredLoad measured_load_input(const std::string& path);

}  // namespace pilnet::cli
