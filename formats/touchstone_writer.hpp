// Touchstone 1.1 files of one port: S11 against frequency, as a vector
// network analyser's software reads them and lays them over a measurement.
#pragma once

#include <complex>
#include <string>
#include <vector>

namespace pilnet::formats {

struct S11Point {
  double f_mhz = 0;
  std::complex<double> s11{};
};

struct OnePortFile {
  std::vector<std::string> comments{};  // the lines at the top, each without its "! "
  double reference_ohm = 50;            // the port's reference resistance
  std::vector<S11Point> points{};
};

// The comment lines as "! " lines, the option line "# MHz S RI R <reference>",
// then one line "f re(S11) im(S11)" a point, each number the shortest text
// that reads back as the same double, and 0 for -0. A point whose S11 is not
// finite gets a comment line in its place.
std::string touchstone_text(const OnePortFile& file);

}  // namespace pilnet::formats
