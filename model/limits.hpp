// The table of input limits, the one place where they are defined. Data entry,
// the design loop and the tune-up screen apply them at their own points and in
// their own order of tests.
//
// Every test is strict: a value equal to a bound stays. A value outside a bound
// is replaced by the 6-byte real nearest to the bound. Bounds with a fractional
// part are compared as 80-bit extended values (0.1L); whole bounds are exact.
#pragma once

#include <optional>

#include "model/design_state.hpp"

namespace pilnet {

struct Limit {
  Real DesignState::*value;
  std::optional<long double> lower;
  std::optional<long double> upper;
};

inline constexpr Limit kLimitF{&DesignState::F, 0.1L, 35.0L};
inline constexpr Limit kLimitP{&DesignState::P, 0.1L, std::nullopt};
inline constexpr Limit kLimitV{&DesignState::V, 1.0L, std::nullopt};
inline constexpr Limit kLimitR3{&DesignState::R3, 1.0L, std::nullopt};
inline constexpr Limit kLimitTHETA{&DesignState::THETA, 90.001L, 175.0L};
inline constexpr Limit kLimitBETA{&DesignState::BETA, 0.001L, 88.0L};
inline constexpr Limit kLimitQI{&DesignState::QI, 40.0L, 999999.9L};
inline constexpr Limit kLimitFF{&DesignState::FF, 0.1L, std::nullopt};
inline constexpr Limit kLimitLL2{&DesignState::LL2, 0.001L, std::nullopt};

// One test each; a missing bound changes nothing.
void apply_lower(DesignState& s, const Limit& limit);
void apply_upper(DesignState& s, const Limit& limit);

enum class TestOrder { LowerFirst, UpperFirst };

// Both tests of one value in the given order.
void apply_limit(DesignState& s, const Limit& limit, TestOrder order);

}  // namespace pilnet
