// A one-port Touchstone 1.1 file as analysers read it: the comments first,
// then the option line, then the points, each number exact.
#include "formats/touchstone_writer.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace pilnet::formats {
namespace {

// 0.1 + 0.2 needs all 17 digits to read back as itself; -0 is written as 0;
// a point without a finite S11 is a comment where it stands, so that an
// analyser's software skips it rather than rejecting the file.
TEST(TouchstoneWriter, CommentsOptionLineAndExactPoints) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OnePortFile file{
      .comments = {"S11 seen from the output", "R1 = 1234 ohms"},
      .reference_ohm = 62.5,
      .points = {{3.5, {0.1 + 0.2, -0.0}}, {3.75, {nan, 0.5}}, {4, {-1e-300, 0.999999999999}}},
  };
  EXPECT_EQ(touchstone_text(file),
            "! S11 seen from the output\n"
            "! R1 = 1234 ohms\n"
            "# MHz S RI R 62.5\n"
            "3.5 0.30000000000000004 0\n"
            "! 3.75 MHz: S11 cannot be computed here\n"
            "4 -1e-300 0.999999999999\n");
}

}  // namespace
}  // namespace pilnet::formats
