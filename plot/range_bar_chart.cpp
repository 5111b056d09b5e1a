#include "plot/range_bar_chart.hpp"

#include <algorithm>

#include "plot/annotation.hpp"
#include "plot/axes.hpp"
#include "plot/canvas.hpp"
#include "plot/legend.hpp"
#include "plot/measures.hpp"
#include "plot/page.hpp"

namespace pilnet::plot {
namespace {

// Of a row's height: the part its lanes take, and of a lane the bar's.
constexpr double kLanesShare = 0.76;
constexpr double kBarShare = 0.62;
// The most of the width the rows' names may take.
constexpr double kLabelsShare = 0.3;
// Between a row's category and its detail, in the category's ems.
constexpr double kDetailGap = 0.45;

Swatch swatch_of(RowSymbol symbol) {
  switch (symbol) {
    case RowSymbol::Disc:
      return Swatch::Disc;
    case RowSymbol::Cross:
      return Swatch::Cross;
    case RowSymbol::Triangle:
      break;
  }
  return Swatch::Triangle;
}

bool present(const Range& r) {
  return std::isfinite(r.lo) && std::isfinite(r.hi);
}

Range shifted(const Range& r, double offset) {
  return {r.lo - offset, r.hi - offset};
}

bool offset_of(const Bar& b) {
  return std::isfinite(b.offset) && b.offset != 0;
}

Extent extent_of(const RangeBarChart& chart) {
  Extent e;
  for (const BarRow& row : chart.rows) {
    for (const Bar& bar : row.bars) {
      if (present(bar.needed)) {
        for (const double v : {bar.needed.lo, bar.needed.hi}) e.take(v, chart.x.type);
        if (offset_of(bar)) {
          const Range s = shifted(bar.needed, bar.offset);
          for (const double v : {s.lo, s.hi}) e.take(v, chart.x.type);
        }
      }
      if (bar.available && present(*bar.available)) {
        for (const double v : {bar.available->lo, bar.available->hi}) e.take(v, chart.x.type);
      }
    }
  }
  return e;
}

std::vector<LegendEntry> legend_of(const RangeBarChart& chart) {
  std::vector<LegendEntry> entries;
  for (std::size_t i = 0; i < chart.bar_names.size(); ++i) {
    entries.push_back({chart.bar_names[i], Swatch::Box, series_style(i)});
  }
  std::vector<bool> available(chart.available_labels.size());
  std::vector<bool> marked(chart.row_marks.size());
  bool offset = false;
  for (const BarRow& row : chart.rows) {
    for (const std::size_t k : row.marks) {
      if (k < marked.size()) marked[k] = true;
    }
    for (std::size_t i = 0; i < row.bars.size(); ++i) {
      const Bar& bar = row.bars[i];
      if (i < available.size() && bar.available && present(*bar.available)) available[i] = true;
      offset = offset || (present(bar.needed) && offset_of(bar));
    }
  }
  for (std::size_t i = 0; i < available.size(); ++i) {
    if (available[i] && !chart.available_labels[i].empty()) {
      entries.push_back({chart.available_labels[i], Swatch::Shade, series_style(i)});
    }
  }
  const SeriesStyle ink{kInk, Dash::Solid};
  if (offset && !chart.offset_label.empty()) {
    entries.push_back({chart.offset_label, Swatch::Outline, ink});
  }
  for (std::size_t k = 0; k < marked.size(); ++k) {
    if (marked[k] && !chart.row_marks[k].label.empty()) {
      entries.push_back({chart.row_marks[k].label, swatch_of(chart.row_marks[k].symbol), ink});
    }
  }
  return entries;
}

// A row's marks, in the chart's order: those of row_marks it names.
std::vector<RowSymbol> symbols_of(const RangeBarChart& chart, const BarRow& row) {
  std::vector<RowSymbol> out;
  for (std::size_t k = 0; k < chart.row_marks.size(); ++k) {
    if (std::find(row.marks.begin(), row.marks.end(), k) != row.marks.end()) {
      out.push_back(chart.row_marks[k].symbol);
    }
  }
  return out;
}

// A mark's size across, and the width a row's marks take before its
// category.
double symbol_size(const Measures& m) {
  return 0.8 * m.label.size;
}
double marks_width(std::size_t marks, const Measures& m) {
  return static_cast<double>(marks) * (symbol_size(m) + m.gap);
}

void draw_symbol(Canvas& canvas, RowSymbol symbol, Point at, const Measures& m) {
  const double s = symbol_size(m);
  switch (symbol) {
    case RowSymbol::Disc:
      canvas.disc(at, 0.35 * s, kInk);
      break;
    case RowSymbol::Cross:
      canvas.cross(at, 0.75 * s, kInk, m.stroke);
      break;
    case RowSymbol::Triangle:
      canvas.triangle(at, s, kInk);
      break;
  }
}

// The category, right-aligned by the bars, its marks before it, its detail
// under it; the two lines centred on the row together.
void draw_row_label(Canvas& canvas, const RangeBarChart& chart, const BarLayout& l, std::size_t i,
                    const Measures& m) {
  const BarRow& row = chart.rows[i];
  const std::vector<RowSymbol> symbols = symbols_of(chart, row);
  double centre = (l.lane(i, 0).top + l.lane(i, l.lanes - 1).bottom()) / 2;
  double detail_at = centre;
  if (!row.detail.empty()) {
    const double name = kCapHeight * m.label.size, detail = kCapHeight * m.note.size;
    const double both = name + kDetailGap * m.label.size + detail;
    detail_at = centre + both / 2 - detail / 2;
    centre += name / 2 - both / 2;
  }
  const TextStyle style =
      fitted(canvas, row.category, m.label, l.label_width - marks_width(symbols.size(), m));
  canvas.text(row.category, {l.label_right, centre}, style, Align::End, Align::Centre);
  double x = l.label_right - canvas.text_width(row.category, style) - m.gap;
  for (auto s = symbols.rbegin(); s != symbols.rend(); ++s) {
    draw_symbol(canvas, *s, {x - symbol_size(m) / 2, centre}, m);
    x -= symbol_size(m) + m.gap;
  }
  if (!row.detail.empty()) {
    fitted_text(canvas, row.detail, {l.label_right, detail_at}, m.note, l.label_width, Align::End,
                Align::Centre);
  }
}

// A range's pixels along x, cut to the frame, at least a few pixels wide so
// that a narrow range still shows; which ends were cut. On a log axis an end
// at or below 0 lies beyond the left edge. A range wholly beyond one edge is
// not shown but said to be below or above.
struct Span {
  double from = 0;
  double to = 0;
  bool cut_low = false;
  bool cut_high = false;
  bool shown = false;
  bool below = false;
  bool above = false;
};

Span span_of(const Scale& x, const Rect& area, const Range& r, double least) {
  Span s;
  const double lo = std::min(r.lo, r.hi);
  const double hi = std::max(r.lo, r.hi);
  if (!x.in_domain(hi)) {
    s.below = true;
    return s;
  }
  double a = x.in_domain(lo) ? x.to_pixel(lo) : area.left - 1;
  double b = x.to_pixel(hi);
  if (b < area.left) s.below = true;
  if (a > area.right()) s.above = true;
  if (s.below || s.above) return s;
  if (b - a < least) {
    const double middle = (a + b) / 2;
    a = middle - least / 2;
    b = middle + least / 2;
  }
  s.cut_low = a < area.left;
  s.cut_high = b > area.right();
  s.from = std::max(a, area.left);
  s.to = std::min(b, area.right());
  s.shown = true;
  return s;
}

void draw_note(Canvas& canvas, const BarLayout& l, const Rect& strip, double start, double end,
               const std::string& note, const Measures& m) {
  if (note.empty()) return;
  const double width = canvas.text_width(note, m.note);
  // Only shading and grid lie beside a bar: the text needs no backdrop.
  if (end + m.gap + width <= l.frame.area.right() - m.gap) {
    canvas.text(note, {end + m.gap, strip.centre_y()}, m.note, Align::Start, Align::Centre);
  } else {
    canvas.text(note,
                {std::max(start - m.gap, l.frame.area.left + m.gap + width), strip.centre_y()},
                m.note, Align::End, Align::Centre);
  }
}

void draw_bar(Canvas& canvas, const BarLayout& l, std::size_t row, std::size_t lane, const Bar& bar,
              Colour colour, const Measures& m) {
  const Rect strip = l.lane(row, lane);
  const Rect& area = l.frame.area;
  const double least = 3 * m.scale;
  if (bar.available && present(*bar.available)) {
    const Span s = span_of(l.frame.x, area, *bar.available, 0);
    if (s.shown) canvas.fill({s.from, strip.top, s.to - s.from, strip.height}, colour, kShadeAlpha);
  }
  if (!present(bar.needed)) return;
  const bool shift = offset_of(bar);
  const Span solid =
      span_of(l.frame.x, area, shift ? shifted(bar.needed, bar.offset) : bar.needed, least);
  const double thickness = l.bar(row, lane, 0, 0).height;
  double start = area.right();
  double end = area.left;
  if (solid.shown) {
    const Rect r = l.bar(row, lane, solid.from, solid.to);
    canvas.fill(r, colour);
    // A notch where the range runs on past the axis.
    const double notch = 0.7 * thickness;
    if (solid.cut_low) canvas.triangle({r.left + notch / 2, r.centre_y()}, notch, kBackground, 3);
    if (solid.cut_high)
      canvas.triangle({r.right() - notch / 2, r.centre_y()}, notch, kBackground, 1);
    start = r.left;
    end = r.right();
  } else if (solid.below || solid.above) {
    // Wholly off the axis: an arrow at that edge points to where it lies.
    const double x = solid.below ? area.left + thickness / 2 : area.right() - thickness / 2;
    canvas.triangle({x, strip.centre_y()}, thickness, colour, solid.below ? 3 : 1);
    start = x - thickness / 2;
    end = x + thickness / 2;
  }
  if (shift) {
    // The unshifted range as a frame the height of the lane, so that it shows
    // where it overlaps the bar.
    const Span whole = span_of(l.frame.x, area, bar.needed, least);
    if (whole.shown) {
      const double w = m.stroke;
      const Rect r{whole.from, strip.top + w / 2, whole.to - whole.from, strip.height - w};
      canvas.outline(r, kInk, w);
      start = std::min(start, r.left);
      end = std::max(end, r.right());
    }
  }
  draw_note(canvas, l, strip, start, end, bar.note, m);
}

}  // namespace

Rect BarLayout::lane(std::size_t row, std::size_t lane_index) const {
  const double row_height = frame.area.height / static_cast<double>(std::max<std::size_t>(rows, 1));
  const double lane_height = row_height * kLanesShare / static_cast<double>(lanes);
  const double top = frame.area.top + static_cast<double>(row) * row_height +
                     row_height * (1 - kLanesShare) / 2 +
                     static_cast<double>(lane_index) * lane_height;
  return {frame.area.left, top, frame.area.width, lane_height};
}

Rect BarLayout::bar(std::size_t row, std::size_t lane_index, double lo_px, double hi_px) const {
  const Rect strip = lane(row, lane_index);
  const double thickness = strip.height * kBarShare;
  return {lo_px, strip.centre_y() - thickness / 2, hi_px - lo_px, thickness};
}

BarLayout layout_of(const RangeBarChart& chart, Size size) {
  const Measures m = measures_for(size);
  Canvas measure;
  BarLayout l;
  l.rows = std::max<std::size_t>(chart.rows.size(), 1);
  l.lanes = std::max<std::size_t>(chart.bar_names.size(), 1);
  for (const BarRow& row : chart.rows) l.lanes = std::max(l.lanes, row.bars.size());
  double top = below_title(measure, chart.title, size, m);
  const double inner = size.width - 2 * m.pad;
  const double legend = legend_rows_height(measure, legend_of(chart), inner, m);
  l.legend = {m.pad, top, inner, legend};
  if (legend > 0) top += legend + m.gap;

  double widest = 0;
  for (const BarRow& row : chart.rows) {
    widest = std::max(
        {widest,
         measure.text_width(row.category, m.label) + marks_width(symbols_of(chart, row).size(), m),
         measure.text_width(row.detail, m.note)});
  }
  // Long names are shrunk rather than let squeeze the bars out.
  widest = std::min(widest, kLabelsShare * size.width);
  l.label_width = widest;
  const double left = m.pad + widest + 2 * m.gap;
  l.label_right = left - m.gap;
  const double bottom = size.height - m.pad - x_axis_depth(m);
  const Extent data = extent_of(chart);
  l.frame.x = settle_x(measure, chart.x, data, left, size.width - m.pad, m);
  l.frame.area = {left, top, l.frame.x.p_hi - left, bottom - top};
  return l;
}

void draw(Canvas& canvas, const RangeBarChart& chart, Size size) {
  const Measures m = measures_for(size);
  const BarLayout l = layout_of(chart, size);
  draw_page(canvas, chart.title, size, m);
  draw_legend_rows(canvas, legend_of(chart), l.legend, m);
  draw_grid(canvas, l.frame, m);
  const Rect& area = l.frame.area;
  for (std::size_t i = 1; i < chart.rows.size(); ++i) {
    const double y =
        area.top + area.height * static_cast<double>(i) / static_cast<double>(chart.rows.size());
    canvas.line({area.left, y}, {area.right(), y}, kGrid, m.thin);
  }
  for (std::size_t i = 0; i < chart.rows.size(); ++i) {
    const BarRow& row = chart.rows[i];
    for (std::size_t j = 0; j < row.bars.size(); ++j) {
      draw_bar(canvas, l, i, j, row.bars[j], series_style(j).colour, m);
    }
    draw_row_label(canvas, chart, l, i, m);
  }
  draw_border(canvas, area, m);
  draw_x_ticks(canvas, l.frame, m);
  draw_x_title(canvas, l.frame, axis_title(chart.x), m);
}

}  // namespace pilnet::plot
