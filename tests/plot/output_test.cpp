// The sizes the plot layer draws, and its refusal of any other.
#include "plot/output.hpp"

#include <gtest/gtest.h>

#include "plot/render.hpp"
#include "tests/plot/chart_fixtures.hpp"

namespace pilnet::plot {
namespace {

TEST(Output, SizesAllowed) {
  EXPECT_TRUE(size_allowed(kDefaultSize));
  EXPECT_TRUE(size_allowed(kSmallestSize));
  EXPECT_TRUE(size_allowed(kLargestSize));
  for (const Size s : {Size{kSmallestSize.width - 1, 600}, Size{900, kSmallestSize.height - 1},
                       Size{4097, 600}, Size{900, 4097}, Size{0, 0}, Size{-900, 600}}) {
    EXPECT_FALSE(size_allowed(s)) << s.width << "x" << s.height;
    EXPECT_EQ(render(test::stacked_fixture(), Format::Png, s).status, Status::SizeNotAllowed);
  }
}

}  // namespace
}  // namespace pilnet::plot
