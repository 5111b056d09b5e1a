#include "plot/twin_axis_chart.hpp"

#include <algorithm>
#include <optional>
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

// A series as drawn: on which axis, in which style, thin as an alternative.
struct Drawn {
  const Frame* frame;
  const Series* series;
  SeriesStyle style;
  bool thin;
};

// The left series, then the right, each in the next style unless it is an
// alternative to the one before it.
std::vector<Drawn> drawn_series(const TwinAxisChart& chart, const TwinLayout& l) {
  std::vector<Drawn> out;
  std::size_t n = 0;
  for (const auto& [frame, series] :
       {std::pair{&l.left, &chart.left_series}, std::pair{&l.right, &chart.right_series}}) {
    for (const Series& s : *series) {
      const bool thin = s.alternative && !out.empty();
      out.push_back({frame, &s, thin ? out.back().style : series_style(n++), thin});
    }
  }
  return out;
}

std::vector<LegendEntry> legend_of(const TwinAxisChart& chart, const TwinLayout& l) {
  std::vector<LegendEntry> entries;
  for (const Drawn& d : drawn_series(chart, l)) {
    entries.push_back({d.series->label, Swatch::Line, d.style, d.thin});
  }
  if (!chart.marks.empty() && !chart.mark_label.empty()) {
    entries.push_back({chart.mark_label, Swatch::Rule, {kInk, Dash::Dotted}});
  }
  return entries;
}

// The marks' lines across the area, where they fall inside it.
std::vector<Run> mark_lines(const TwinAxisChart& chart, const Frame& f) {
  std::vector<Run> lines;
  for (const double v : chart.marks) {
    if (!f.x.in_domain(v)) continue;
    const double x = f.x.to_pixel(v);
    if (x >= f.area.left && x <= f.area.right())
      lines.push_back({{x, f.area.top}, {x, f.area.bottom()}});
  }
  return lines;
}

// The one series of a side that is not an alternative, if it has just one.
std::optional<SeriesStyle> sole_style(const std::vector<Drawn>& drawn, const Frame* side) {
  std::optional<SeriesStyle> style;
  int count = 0;
  for (const Drawn& d : drawn) {
    if (d.frame == side && !d.thin) {
      style = d.style;
      ++count;
    }
  }
  return count == 1 ? style : std::nullopt;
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

// The layout with room for legend rows of that height (none for 0) between
// the title and the area, the rows placed there.
TwinLayout layout_with(Canvas& measure, const TwinAxisChart& chart, const Rect& block,
                       const Measures& m, double legend_rows) {
  TwinLayout l;
  double top = block.top;
  l.title = {block.centre_x(), top};
  l.title_lines = wrapped(measure, chart.title, m.label, block.width);
  if (!chart.title.empty()) top += l.title_lines.height() + m.pad;
  if (legend_rows > 0) {
    l.legend = {{block.left, top, block.width, legend_rows}, true};
    top += legend_rows + m.pad;
  }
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

}  // namespace

TwinLayout layout_twin(Canvas& measure, const TwinAxisChart& chart, const Rect& block,
                       const Measures& m) {
  TwinLayout l = layout_with(measure, chart, block, m, 0);
  std::vector<Run> data = mark_lines(chart, l.left);
  for (const Drawn& d : drawn_series(chart, l)) {
    for (Run& run : runs_of(*d.frame, chart.x_values, d.series->y)) data.push_back(std::move(run));
  }
  const LegendPlace place =
      place_legend(measure, legend_of(chart, l), l.left.area, data, block.width, m);
  if (!place.rows) {
    l.legend = place;
    return l;
  }
  return layout_with(measure, chart, block, m, place.area.height);
}

void draw_twin(Canvas& canvas, const TwinAxisChart& chart, const TwinLayout& l, const Measures& m) {
  const Rect& area = l.left.area;
  draw_lines(canvas, l.title_lines, l.title);
  // One grid, the left axis's: the right axis has tick marks only.
  draw_grid(canvas, l.left, m);
  for (const Run& line : mark_lines(chart, l.left)) {
    canvas.line(line.front(), line.back(), kInk, m.marker, Dash::Dotted);
  }
  const std::vector<Drawn> drawn = drawn_series(chart, l);
  for (const Drawn& d : drawn) {
    canvas.runs(runs_of(*d.frame, chart.x_values, d.series->y), d.style.colour,
                d.thin ? m.thin : m.line, d.style.dash);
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
  if (const auto style = sole_style(drawn, &l.left)) {
    draw_title_key(canvas, area, Side::Left, l.left_label_width, axis_title(chart.left), *style, m);
  }
  if (const auto style = sole_style(drawn, &l.right)) {
    draw_title_key(canvas, area, Side::Right, l.right_label_width, axis_title(chart.right), *style,
                   m);
  }
  draw_legend(canvas, legend_of(chart, l), l.legend, m);
}

}  // namespace pilnet::plot
