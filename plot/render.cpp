#include "plot/render.hpp"

#include "plot/surface.hpp"

namespace pilnet::plot {
namespace {

template <class Chart>
Rendering render_chart(const Chart& chart, Format format, Size size) {
  return render_with(format, size, [&](Canvas& canvas) { draw(canvas, chart, size); });
}

}  // namespace

Rendering render(const StackedChart& chart, Format format, Size size) {
  return render_chart(chart, format, size);
}

Rendering render(const SmithFigure& figure, Format format, Size size) {
  return render_chart(figure, format, size);
}

Rendering render(const RangeBarChart& chart, Format format, Size size) {
  return render_chart(chart, format, size);
}

}  // namespace pilnet::plot
