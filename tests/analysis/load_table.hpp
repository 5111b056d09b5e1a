// A measured load made from a table of impedances, for the tests: the table
// must be one.
#pragma once

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "analysis/measured_load.hpp"

namespace pilnet::test {

inline analysis::MeasuredLoad load_table(std::vector<analysis::LoadPoint> points) {
  auto made = analysis::MeasuredLoad::of_impedance(std::move(points));
  EXPECT_TRUE(std::holds_alternative<analysis::MeasuredLoad>(made));
  return std::get<analysis::MeasuredLoad>(std::move(made));
}

}  // namespace pilnet::test
