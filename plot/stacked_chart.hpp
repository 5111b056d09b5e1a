// Panels stacked on one shared x axis: several series above (impedance parts,
// say), one below (a ratio clipped at a ceiling), with a shaded interval and a
// marked x value.
#pragma once

#include <string>
#include <vector>

#include "plot/axis.hpp"
#include "plot/frame.hpp"
#include "plot/legend.hpp"
#include "plot/output.hpp"
#include "plot/series.hpp"

namespace pilnet::plot {

class Canvas;

struct Panel {
  // A fixed end clips the series there: a curve above max leaves the panel at
  // its top edge.
  Axis y{};
  std::vector<Series> series{};  // a legend names them where there are two or more
  std::vector<Shade> shades{};
};

struct StackedChart {
  std::string title{};
  Axis x{};
  std::vector<double> x_values{};
  Panel top{};
  Panel bottom{};
  std::vector<Marker> markers{};  // across both panels
};

// Where everything goes on a picture of the given size.
struct StackedLayout {
  Point title{};          // centre of the title line's top
  double marker_row = 0;  // middle of the markers' labels above the top panel
  Frame top{};
  Frame bottom{};
  double label_width = 0;  // of the widest y tick label
  // A panel's legend, where it has two series or more: in a corner its data
  // leave free, else in rows above the panel (the top one's above the
  // markers' labels).
  LegendPlace top_legend{};
  LegendPlace bottom_legend{};
};

StackedLayout layout_of(const StackedChart& chart, Size size);
void draw(Canvas& canvas, const StackedChart& chart, Size size);

}  // namespace pilnet::plot
