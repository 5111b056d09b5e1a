#include "plot/measures.hpp"

#include <algorithm>

namespace pilnet::plot {

Measures measures_for(Size size) {
  // The smaller of the two ratios, so that text fits both ways; below 0.75
  // text would be too small to read, so small pictures just get fuller.
  const double s = std::max(0.75, std::min(size.width / 900.0, size.height / 600.0));
  Measures m;
  m.scale = s;
  m.title = {15 * s, kInk, true};
  m.label = {13 * s};
  m.tick = {12 * s};
  m.note = {11.5 * s};
  m.pad = 12 * s;
  m.gap = 6 * s;
  m.line = 2 * s;
  m.thin = 1 * s;
  m.marker = 1.2 * s;
  m.tick_gap_x = 72 * s;
  m.tick_gap_y = 34 * s;
  return m;
}

}  // namespace pilnet::plot
