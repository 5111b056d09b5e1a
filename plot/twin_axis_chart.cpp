#include "plot/twin_axis_chart.hpp"

#include <algorithm>
#include <utility>

#include "plot/annotation.hpp"
#include "plot/axes.hpp"
#include "plot/canvas.hpp"
#include "plot/legend.hpp"
#include "plot/measures.hpp"

namespace pilnet::plot {
namespace {

Extent extent_of(const std::vector<Series>& series, AxisType type) {
  Extent e;
  for (const Series& s : series) e.take(s.y, type);
  return e;
}

// A short piece of a series' line below an upright axis title, so that the
// reader sees which line the axis belongs to.
void draw_title_key(Canvas& canvas, const Rect& area, Side side, double label_width,
                    const std::string& title, SeriesStyle style, const Measures& m) {
  const double offset = y_axis_width(label_width, m);
  const double height = (kCapHeight + kDescent) * m.label.size;
  const double x =
      side == Side::Left ? area.left - offset + height / 2 : area.right() + offset - height / 2;
  const double half = std::min(canvas.text_width(title, m.label), area.height) / 2;
  const double from = area.centre_y() + half + m.gap;
  const double length = 1.4 * swatch_width(m);
  if (from + length > area.bottom()) return;
  canvas.runs({{{x, from}, {x, from + length}}}, style.colour, m.line, style.dash);
}

}  // namespace

TwinLayout layout_twin(Canvas& measure, const TwinAxisChart& chart, const Rect& block,
                       const Measures& m) {
  TwinLayout l;
  double top = block.top;
  l.title = {block.centre_x(), top};
  l.title_width = block.width;
  if (!chart.title.empty()) top += (kCapHeight + kDescent) * m.label.size + m.pad;
  const double bottom = block.bottom() - x_axis_depth(m);
  const Scale left =
      settle(chart.left, extent_of(chart.left_series, chart.left.type), bottom, top, m.tick_gap_y);
  const Scale right = settle(chart.right, extent_of(chart.right_series, chart.right.type), bottom,
                             top, m.tick_gap_y);
  l.left_label_width = widest_label(measure, left.ticks, m.tick);
  l.right_label_width = widest_label(measure, right.ticks, m.tick);
  const double x0 = block.left + y_axis_width(l.left_label_width, m);
  // Without a series of its own the right axis is not drawn: room for the
  // last x label's half is all the right edge needs.
  const double x1 = chart.right_series.empty()
                        ? block.right() - m.pad
                        : block.right() - y_axis_width(l.right_label_width, m);
  Extent xs;
  xs.take(chart.x_values, chart.x.type);
  const Scale x = settle(chart.x, xs, x0, x1, m.tick_gap_x);
  const Rect area{x0, top, x1 - x0, bottom - top};
  l.left = {area, x, left};
  l.right = {area, x, right};
  return l;
}

void draw_twin(Canvas& canvas, const TwinAxisChart& chart, const TwinLayout& l, const Measures& m) {
  const Rect& area = l.left.area;
  if (!chart.title.empty()) {
    canvas.text(chart.title, l.title, fitted(canvas, chart.title, m.label, l.title_width),
                Align::Centre, Align::Start);
  }
  // One grid, the left axis's: the right axis has tick marks only.
  draw_grid(canvas, l.left, m);
  std::vector<std::vector<Run>> drawn;
  std::vector<LegendEntry> entries;
  std::size_t n = 0;
  for (const auto& [frame, series] :
       {std::pair{&l.left, &chart.left_series}, std::pair{&l.right, &chart.right_series}}) {
    for (const Series& s : *series) {
      drawn.push_back(runs_of(*frame, chart.x_values, s.y));
      const SeriesStyle style = series_style(n++);
      canvas.runs(drawn.back(), style.colour, m.line, style.dash);
      entries.push_back({s.label, Swatch::Line, style});
    }
  }
  draw_border(canvas, area, m);
  draw_x_ticks(canvas, l.left, m);
  draw_x_title(canvas, l.left, axis_title(chart.x), m);
  draw_y_ticks(canvas, l.left.y, area, Side::Left, m);
  draw_y_title(canvas, area, Side::Left, l.left_label_width, axis_title(chart.left), m);
  if (!chart.right_series.empty()) {
    draw_y_ticks(canvas, l.right.y, area, Side::Right, m);
    draw_y_title(canvas, area, Side::Right, l.right_label_width, axis_title(chart.right), m);
  }
  if (chart.left_series.size() == 1) {
    draw_title_key(canvas, area, Side::Left, l.left_label_width, axis_title(chart.left),
                   entries.front().style, m);
  }
  if (chart.right_series.size() == 1) {
    draw_title_key(canvas, area, Side::Right, l.right_label_width, axis_title(chart.right),
                   entries.back().style, m);
  }
  if (!entries.empty()) {
    const Point size = legend_box_size(canvas, entries, m);
    draw_legend_box(canvas, entries, legend_corner(area, size, drawn, m), m);
  }
}

}  // namespace pilnet::plot
