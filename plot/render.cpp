#include "plot/render.hpp"

#include "plot/surface.hpp"

namespace pilnet::plot {
namespace {

template <class Chart>
Rendering render_chart(const Chart& chart, Format format, Size size) {
  return render_with(format, size, [&](Canvas& canvas) { draw(canvas, chart, size); });
}

template <class Chart>
FileWrite write_chart(const Chart& chart, const std::string& path, Size size) {
  const auto format = format_of(path);
  if (!format) return {Status::UnknownFormat, {}};
  const Rendering r = render_chart(chart, *format, size);
  if (r.status != Status::Done) return {r.status, {}};
  return write_bytes(path, r.bytes);
}

}  // namespace

Rendering render(const StackedChart& chart, Format format, Size size) {
  return render_chart(chart, format, size);
}

FileWrite write_file(const StackedChart& chart, const std::string& path, Size size) {
  return write_chart(chart, path, size);
}

Rendering render(const SmithFigure& figure, Format format, Size size) {
  return render_chart(figure, format, size);
}

FileWrite write_file(const SmithFigure& figure, const std::string& path, Size size) {
  return write_chart(figure, path, size);
}

Rendering render(const RangeBarChart& chart, Format format, Size size) {
  return render_chart(chart, format, size);
}

FileWrite write_file(const RangeBarChart& chart, const std::string& path, Size size) {
  return write_chart(chart, path, size);
}

}  // namespace pilnet::plot
