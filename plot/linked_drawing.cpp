#include "plot/linked_drawing.hpp"

#include "plot/render.hpp"

namespace pilnet::plot {
namespace {

template <class Chart>
Rendering render_of(const Chart& chart, Format format, Size size) {
  return render(chart, format, size);
}

constexpr Drawing kLinked{render_of<StackedChart>, render_of<SmithFigure>,
                          render_of<RangeBarChart>};

}  // namespace

const Drawing& linked_drawing() {
  return kLinked;
}

}  // namespace pilnet::plot
