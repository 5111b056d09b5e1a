// The sizes of text, lines and gaps on a picture, grown with the picture from
// those that read well at the default 900 x 600, and shrunk with it only as
// far as the smallest text stays legible.
#pragma once

#include "plot/canvas.hpp"
#include "plot/output.hpp"

namespace pilnet::plot {

struct Measures {
  double scale = 1;       // against the default size
  TextStyle title;        // the chart's title line
  TextStyle label;        // axis titles, legends
  TextStyle tick;         // tick labels
  TextStyle note;         // annotations in the chart
  double pad = 0;         // from the picture's edge, and between blocks
  double gap = 0;         // between a label and what it labels
  double line = 0;        // a data series
  double thin = 0;        // grid lines, frames, an alternative to a series
  double marker = 0;      // a line that marks an x value
  double stroke = 0;      // an outline, a ring, a cross
  double tick_gap_x = 0;  // least distance between tick labels along x
  double tick_gap_y = 0;  // and along y
};

// The least size of text, in pixels per em, that reads on a screen: DejaVu
// Sans's capitals and figures stand 7.1 pixels high. No text of a chart is
// set smaller.
inline constexpr double kLegibleTextSize = 9.75;

Measures measures_for(Size size);

}  // namespace pilnet::plot
