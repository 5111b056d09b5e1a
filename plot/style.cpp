#include "plot/style.hpp"

#include <array>

namespace pilnet::plot {

SeriesStyle series_style(std::size_t n) {
  // Yellow, the set's eighth colour, is left out: too faint on white.
  static constexpr std::array<Colour, 6> kColours{
      rgb(0, 114, 178),    // blue
      rgb(213, 94, 0),     // vermillion
      rgb(0, 158, 115),    // bluish green
      rgb(204, 121, 167),  // reddish purple
      rgb(230, 159, 0),    // orange
      rgb(86, 180, 233),   // sky blue
  };
  static constexpr std::array<Dash, 4> kDashes{Dash::Solid, Dash::Dashed, Dash::Dotted,
                                               Dash::DashDot};
  return {kColours[n % kColours.size()], kDashes[n % kDashes.size()]};
}

}  // namespace pilnet::plot
