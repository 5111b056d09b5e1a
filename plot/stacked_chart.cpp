#include "plot/stacked_chart.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "plot/annotation.hpp"
#include "plot/axes.hpp"
#include "plot/canvas.hpp"
#include "plot/legend.hpp"
#include "plot/measures.hpp"
#include "plot/page.hpp"

namespace pilnet::plot {
namespace {

// The top panel's share of the height both panels have.
constexpr double kTopShare = 0.58;

Extent extent_of(const Panel& panel) {
  Extent e;
  for (const Series& s : panel.series) e.take(s.y, panel.y.type);
  return e;
}

std::vector<LegendEntry> legend_of(const Panel& panel) {
  std::vector<LegendEntry> entries;
  for (std::size_t i = 0; i < panel.series.size(); ++i) {
    entries.push_back({panel.series[i].label, Swatch::Line, series_style(i)});
  }
  return entries;
}

// The shaded stretch's edges in pixels, cut to the area; none when it lies
// wholly outside.
std::optional<std::pair<double, double>> shade_edges(const Frame& f, const Shade& shade) {
  if (!f.x.in_domain(shade.from) || !f.x.in_domain(shade.to)) return std::nullopt;
  const double a = f.x.to_pixel(std::min(shade.from, shade.to));
  const double b = f.x.to_pixel(std::max(shade.from, shade.to));
  if (!(b >= f.area.left && a <= f.area.right())) return std::nullopt;
  return std::pair{std::max(a, f.area.left), std::min(b, f.area.right())};
}

void draw_shade(Canvas& canvas, const Frame& f, const Shade& shade, const Measures& m) {
  const auto edges = shade_edges(f, shade);
  if (!edges) return;
  const auto [a, b] = *edges;
  canvas.fill({a, f.area.top, b - a, f.area.height}, kShade);
  for (const double x : {a, b}) {
    canvas.line({x, f.area.top}, {x, f.area.bottom()}, kGrid, m.thin);
  }
}

// The edges' labels at the top of the shade: inside it where both fit, else
// each outside its edge, or inside where the area ends there; the second a
// line lower if the two would meet.
void draw_shade_labels(Canvas& canvas, const Frame& f, const Shade& shade, const Measures& m) {
  const auto edges = shade_edges(f, shade);
  if (!edges) return;
  const auto [a, b] = *edges;
  const double from_width = canvas.text_width(shade.from_label, m.note);
  const double to_width = canvas.text_width(shade.to_label, m.note);
  const bool both_fit = from_width + to_width + 4 * m.gap <= b - a;
  const bool from_in = both_fit || a - m.gap - from_width < f.area.left;
  const bool to_in = both_fit || b + m.gap + to_width > f.area.right();
  const double y = f.area.top + m.gap;
  const Point from_at{from_in ? a + m.gap : a - m.gap, y};
  const Align from_align = from_in ? Align::Start : Align::End;
  Point to_at{to_in ? b - m.gap : b + m.gap, y};
  const Align to_align = to_in ? Align::End : Align::Start;
  const Rect one = text_bounds(canvas, shade.from_label, from_at, m.note, from_align, Align::Start);
  const Rect two = text_bounds(canvas, shade.to_label, to_at, m.note, to_align, Align::Start);
  if (one.left < two.right() + m.gap && two.left < one.right() + m.gap) {
    to_at.y += 1.6 * m.note.size;
  }
  backed_text(canvas, shade.from_label, from_at, m.note, from_align, Align::Start, m);
  backed_text(canvas, shade.to_label, to_at, m.note, to_align, Align::Start, m);
}

// The lines a legend in the panel must keep clear of: its series, and the
// markers across it.
std::vector<Run> panel_data(const StackedChart& chart, const Panel& panel, const Frame& f) {
  std::vector<Run> data;
  for (const Series& series : panel.series) {
    for (Run& run : runs_of(f, chart.x_values, series.y)) data.push_back(std::move(run));
  }
  for (const Marker& marker : chart.markers) {
    if (!f.x.in_domain(marker.at)) continue;
    const double x = f.x.to_pixel(marker.at);
    if (x >= f.area.left && x <= f.area.right())
      data.push_back({{x, f.area.top}, {x, f.area.bottom()}});
  }
  return data;
}

void draw_panel(Canvas& canvas, const StackedChart& chart, const Panel& panel, const Frame& f,
                double label_width, const LegendPlace& legend, const Measures& m) {
  for (const Shade& s : panel.shades) draw_shade(canvas, f, s, m);
  draw_grid(canvas, f, m);
  for (std::size_t i = 0; i < panel.series.size(); ++i) {
    const SeriesStyle style = series_style(i);
    canvas.runs(runs_of(f, chart.x_values, panel.series[i].y), style.colour, m.line, style.dash);
  }
  draw_border(canvas, f.area, m);
  draw_y_ticks(canvas, f.y, f.area, Side::Left, m);
  draw_y_title(canvas, f.area, Side::Left, label_width, axis_title(panel.y), m);
  for (const Shade& s : panel.shades) draw_shade_labels(canvas, f, s, m);
  if (panel.series.size() >= 2) draw_legend(canvas, legend_of(panel), legend, m);
}

// The layout with room for legend rows of the given heights above each panel
// (none for 0), the rows placed there.
StackedLayout layout_with(Canvas& measure, const StackedChart& chart, Size size, const Measures& m,
                          double top_rows, double bottom_rows) {
  StackedLayout l;
  double top = below_title(measure, chart.title, size, m);
  if (top_rows > 0) {
    l.top_legend = {{m.pad, top, size.width - 2 * m.pad, top_rows}, true};
    top += top_rows + m.gap;
  }
  l.marker_row = top + kCapHeight * m.note.size / 2;
  if (!chart.markers.empty()) top += (kCapHeight + kDescent) * m.note.size + m.gap;
  const double bottom = size.height - m.pad - x_axis_depth(m);
  // Between the panels room for the top panel's lowest tick label and the
  // bottom panel's highest, each centred on its panel's edge, and a pad.
  const double labels = m.pad + kCapHeight * m.tick.size;
  const double between = labels + (bottom_rows > 0 ? bottom_rows + m.gap : 0);
  const double both = std::max(bottom - top - between, 2.0);
  const double top_height = both * kTopShare;
  const double lower_top = top + top_height + between;
  if (bottom_rows > 0) {
    l.bottom_legend = {{m.pad, top + top_height + labels / 2, size.width - 2 * m.pad, bottom_rows},
                       true};
  }
  const Scale y_top =
      settle(chart.top.y, extent_of(chart.top), top + top_height, top, m.tick_gap_y);
  const Scale y_bottom =
      settle(chart.bottom.y, extent_of(chart.bottom), bottom, lower_top, m.tick_gap_y);
  l.label_width = std::max(widest_label(measure, y_top.ticks, m.tick),
                           widest_label(measure, y_bottom.ticks, m.tick));
  const double left = m.pad + y_axis_width(l.label_width, m);

  Extent xs;
  xs.take(chart.x_values, chart.x.type);
  const Scale x = settle_x(measure, chart.x, xs, left, size.width - m.pad, m);
  const double right = x.p_hi;
  l.top = {{left, top, right - left, top_height}, x, y_top};
  l.bottom = {{left, lower_top, right - left, bottom - lower_top}, x, y_bottom};
  return l;
}

}  // namespace

StackedLayout layout_of(const StackedChart& chart, Size size) {
  const Measures m = measures_for(size);
  Canvas measure;
  StackedLayout l = layout_with(measure, chart, size, m, 0, 0);
  const double rows_width = size.width - 2 * m.pad;
  const auto place = [&](const Panel& panel, const Frame& f) {
    if (panel.series.size() < 2) return LegendPlace{};
    return place_legend(measure, legend_of(panel), f.area, panel_data(chart, panel, f), rows_width,
                        m);
  };
  const LegendPlace top = place(chart.top, l.top);
  const LegendPlace bottom = place(chart.bottom, l.bottom);
  if (top.rows || bottom.rows) {
    l = layout_with(measure, chart, size, m, top.rows ? top.area.height : 0,
                    bottom.rows ? bottom.area.height : 0);
  }
  if (!top.rows) l.top_legend = top;
  if (!bottom.rows) l.bottom_legend = bottom;
  return l;
}

void draw(Canvas& canvas, const StackedChart& chart, Size size) {
  const Measures m = measures_for(size);
  const StackedLayout l = layout_of(chart, size);
  draw_page(canvas, chart.title, size, m);
  draw_panel(canvas, chart, chart.top, l.top, l.label_width, l.top_legend, m);
  draw_panel(canvas, chart, chart.bottom, l.bottom, l.label_width, l.bottom_legend, m);
  draw_x_ticks(canvas, l.bottom, m);
  draw_x_title(canvas, l.bottom, axis_title(chart.x), m);

  for (const Marker& marker : chart.markers) {
    if (!l.top.x.in_domain(marker.at)) continue;
    const double x = l.top.x.to_pixel(marker.at);
    if (x < l.top.area.left || x > l.top.area.right()) continue;
    for (const Frame* f : {&l.top, &l.bottom}) {
      canvas.line({x, f->area.top}, {x, f->area.bottom()}, kInk, m.marker, Dash::Dashed);
    }
    const double half = canvas.text_width(marker.label, m.note) / 2;
    const double at = std::clamp(x, half, size.width - half);
    canvas.text(marker.label, {at, l.marker_row}, m.note, Align::Centre, Align::Centre);
  }
}

}  // namespace pilnet::plot
