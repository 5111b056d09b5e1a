// The one root finder the coil figures use.
#pragma once

#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>

namespace pilnet::coil {

// The x in [lo, hi] where f, continuous and of values f_lo and f_hi of
// opposite signs at the ends, is zero: Boost.Math's TOMS 748 to `bits` bits
// (the last, by default), the end of its final bracket where |f| is the
// smaller.
template <class F>
double root_between(F f, double lo, double hi, double f_lo, double f_hi, unsigned bits = 53) {
  std::uintmax_t iterations = 200;
  const auto [a, b] = boost::math::tools::toms748_solve(
      f, lo, hi, f_lo, f_hi, boost::math::tools::eps_tolerance<double>(bits), iterations);
  return std::abs(f(a)) <= std::abs(f(b)) ? a : b;
}

}  // namespace pilnet::coil
