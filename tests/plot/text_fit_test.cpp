// Text fitted to a width: shrunk no further than the legible size, and beyond
// that broken into lines at its widest spaces first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/annotation.hpp"
#include "plot/measures.hpp"

namespace pilnet::plot {
namespace {

using Lines = std::vector<std::string>;

const TextStyle kTitle{15, kInk, true};

TEST(TextFit, ShrinksToTheWidthButNotBelowTheLegibleSize) {
  Canvas measure;
  const std::string text = "F 3.5 MHz   P 400 W   V 2000 V";
  const double natural = measure.text_width(text, kTitle);
  EXPECT_DOUBLE_EQ(fitted(measure, text, kTitle, natural + 1).size, 15);
  const TextStyle shrunk = fitted(measure, text, kTitle, natural * 0.8);
  EXPECT_NEAR(shrunk.size, 12, 1e-9);
  EXPECT_NEAR(measure.text_width(text, shrunk), natural * 0.8, 1e-6);
  EXPECT_DOUBLE_EQ(fitted(measure, text, kTitle, natural / 10).size, kLegibleTextSize);
  // A style already below it is not enlarged.
  EXPECT_DOUBLE_EQ(fitted(measure, text, {8}, natural / 10).size, 8);
}

TEST(TextFit, WrapsAtTheWidestSpacesFirst) {
  Canvas measure;
  const TextStyle legible{kLegibleTextSize, kInk, true};
  const auto width = [&](const std::string& s) { return measure.text_width(s, legible); };
  const std::string groups = "F 3.5 MHz   P 400 W   V 2000 V";
  struct Case {
    std::string what, text;
    double width;
    Lines lines;
  };
  const Case cases[] = {
      {"fits", groups, 1000, {groups}},
      {"two groups and one",
       groups,
       width("F 3.5 MHz   P 400 W") + 1,
       {"F 3.5 MHz   P 400 W", "V 2000 V"}},
      {"one group a line", groups, width("F 3.5 MHz") + 1, {"F 3.5 MHz", "P 400 W", "V 2000 V"}},
      {"a group too wide broken at its spaces",
       "F 3.5 MHz   THETA 135.1234 degrees",
       width("THETA 135.1234") + 1,
       {"F 3.5 MHz", "THETA 135.1234", "degrees"}},
      {"a word too wide on a line of its own",
       "a Wwwwwwwwwwww b",
       width("Wwww"),
       {"a", "Wwwwwwwwwwww", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextLines t = wrapped(measure, c.text, kTitle, c.width);
    EXPECT_EQ(t.lines, c.lines);
    if (c.lines.size() > 1) {
      EXPECT_DOUBLE_EQ(t.style.size, kLegibleTextSize);
    }
    EXPECT_GT(t.height(), (kCapHeight + kDescent) * t.style.size * (c.lines.size() - 0.5));
  }
  EXPECT_TRUE(wrapped(measure, "", kTitle, 100).lines.empty());
  EXPECT_EQ(wrapped(measure, "", kTitle, 100).height(), 0);
}

}  // namespace
}  // namespace pilnet::plot
