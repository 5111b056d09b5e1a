#include "plot/measures.hpp"

#include <algorithm>

namespace pilnet::plot {
namespace {

// The smallest text, at the default size.
constexpr double kNoteSize = 11.5;

}  // namespace

Measures measures_for(Size size) {
  // The smaller of the two ratios, so that text fits both ways; below the
  // ratio that sets the notes at the legible size, small pictures just get
  // fuller.
  const double s =
      std::max(kLegibleTextSize / kNoteSize, std::min(size.width / 900.0, size.height / 600.0));
  Measures m;
  m.scale = s;
  m.title = {15 * s, kInk, true};
  m.label = {13 * s};
  m.tick = {12 * s};
  m.note = {kNoteSize * s};
  m.pad = 12 * s;
  m.gap = 6 * s;
  m.line = 2 * s;
  m.thin = 1 * s;
  m.marker = 1.2 * s;
  m.stroke = 1.5 * s;
  m.tick_gap_x = 72 * s;
  m.tick_gap_y = 34 * s;
  return m;
}

}  // namespace pilnet::plot
