// Designs and value checks shared by the calculation tests.
#pragma once

#include <initializer_list>
#include <string>

#include "model/design_state.hpp"

namespace pilnet::test {

// The seven design inputs; the defaults are the reference design.
struct Inputs {
  long double F = 3.5L;
  long double P = 400;
  long double V = 2000;
  long double R3 = 50;
  long double THETA = 135;
  long double BETA = 60;
  long double QI = 200;
};

// A design state with the inputs stored and nothing computed.
DesignState with_inputs(const Inputs& in = {});

// The state after one full calculation chain on the inputs.
DesignState after_chain(const Inputs& in = {});

// A value as quoted in a worked example: compared as printed with as many
// decimals as the quoted text has ("86.603": 3), or, for a quote in scientific
// form ("2.863e+06"), with as many significant digits.
struct Quoted {
  const char* name;
  long double value;
  const char* text;
};

std::string as_quoted(long double value, const std::string& text);

void expect_quoted(std::initializer_list<Quoted> rows);

// The same for design-state values, for tables of designs.
struct QuotedMember {
  Real DesignState::*member;
  const char* name;
  const char* text;
};

}  // namespace pilnet::test
