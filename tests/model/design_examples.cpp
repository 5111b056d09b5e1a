#include "tests/model/design_examples.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "model/chain.hpp"

namespace pilnet::test {

DesignState with_inputs(const Inputs& in) {
  DesignState s;
  s.F = in.F;
  s.P = in.P;
  s.V = in.V;
  s.R3 = in.R3;
  s.THETA = in.THETA;
  s.BETA = in.BETA;
  s.QI = in.QI;
  return s;
}

DesignState after_chain(const Inputs& in) {
  DesignState s = with_inputs(in);
  run_calculation_chain(s);
  return s;
}

std::string as_quoted(long double value, const std::string& text) {
  char printed[64];
  const auto e = text.find('e');
  const auto point = text.find('.');
  if (e != std::string::npos) {
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(e - point - 1);
    std::snprintf(printed, sizeof printed, "%.*Le", decimals, value);
  } else {
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    std::snprintf(printed, sizeof printed, "%.*Lf", decimals, value);
  }
  return printed;
}

void expect_quoted(std::initializer_list<Quoted> rows) {
  for (const auto& row : rows) EXPECT_EQ(as_quoted(row.value, row.text), row.text) << row.name;
}

}  // namespace pilnet::test
