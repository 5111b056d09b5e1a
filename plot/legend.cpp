#include "plot/legend.hpp"

#include <algorithm>
#include <array>

#include "plot/frame.hpp"

namespace pilnet::plot {
namespace {

double line_height(const Measures& m) {
  return 1.5 * m.label.size;
}

// Visits each entry's place in rows from the area's top left: the entry, its
// left edge and its row's centre line.
template <class Visit>
double flow(Canvas& canvas, const std::vector<LegendEntry>& entries, const Rect& area,
            const Measures& m, Visit visit) {
  double x = area.left;
  double row = 0;
  for (const LegendEntry& e : entries) {
    const double w = swatch_width(m) + m.gap + canvas.text_width(e.text, m.label);
    // Rounding aside: a row measured to fit exactly, as a centred legend's
    // is, stays one row.
    if (x > area.left && x + w > area.right() + 1e-6) {
      x = area.left;
      ++row;
    }
    visit(e, x, area.top + (row + 0.5) * line_height(m));
    x += w + 2.5 * m.pad;
  }
  return entries.empty() ? 0 : (row + 1) * line_height(m);
}

}  // namespace

double swatch_width(const Measures& m) {
  return 30 * m.scale;
}

void draw_swatch(Canvas& canvas, const LegendEntry& e, double x, double centre_y,
                 const Measures& m) {
  const double w = swatch_width(m);
  const Point middle{x + w / 2, centre_y};
  const double h = 0.8 * m.label.size;
  const Rect box{x, centre_y - h / 2, w, h};
  switch (e.swatch) {
    case Swatch::Line:
      canvas.runs({{{x, centre_y}, {x + w, centre_y}}}, e.style.colour, e.thin ? m.thin : m.line,
                  e.style.dash);
      break;
    case Swatch::Disc:
      canvas.disc(middle, 4 * m.scale, e.style.colour);
      break;
    case Swatch::Ring:
      canvas.circle(middle, 4 * m.scale, e.style.colour, m.stroke);
      break;
    case Swatch::Box:
      canvas.fill(box, e.style.colour);
      break;
    case Swatch::Shade:
      canvas.fill(box, e.style.colour, kShadeAlpha);
      break;
    case Swatch::Outline:
      canvas.outline(box, e.style.colour, m.stroke);
      break;
    case Swatch::Triangle:
      canvas.triangle(middle, h, e.style.colour);
      break;
    case Swatch::Cross:
      canvas.cross(middle, h, e.style.colour, m.stroke);
      break;
    case Swatch::Rule:
      canvas.line({middle.x, centre_y - m.label.size / 2}, {middle.x, centre_y + m.label.size / 2},
                  e.style.colour, m.marker, e.style.dash);
      break;
  }
}

Point legend_box_size(Canvas& canvas, const std::vector<LegendEntry>& entries, const Measures& m) {
  double widest = 0;
  for (const LegendEntry& e : entries)
    widest = std::max(widest, canvas.text_width(e.text, m.label));
  return {2 * m.gap + swatch_width(m) + m.gap + widest,
          m.gap + static_cast<double>(entries.size()) * line_height(m)};
}

std::optional<Point> free_corner(const Rect& area, Point size, const std::vector<Run>& data,
                                 const Measures& m) {
  const double left = area.left + m.gap;
  const double right = area.right() - m.gap - size.x;
  const double top = area.top + m.gap;
  const double bottom = area.bottom() - m.gap - size.y;
  if (!(right >= left && bottom >= top)) return std::nullopt;
  const std::array<Point, 4> corners{{{right, top}, {left, top}, {right, bottom}, {left, bottom}}};
  for (const Point c : corners) {
    // A margin round the box, so that no line grazes it.
    const Rect box{c.x - m.gap, c.y - m.gap, size.x + 2 * m.gap, size.y + 2 * m.gap};
    const bool covers = std::any_of(data.begin(), data.end(), [&](const Run& run) {
      if (run.size() == 1) return box.contains(run.front());
      for (std::size_t i = 1; i < run.size(); ++i) {
        if (meets(box, run[i - 1], run[i])) return true;
      }
      return false;
    });
    if (!covers) return c;
  }
  return std::nullopt;
}

LegendPlace place_legend(Canvas& canvas, const std::vector<LegendEntry>& entries, const Rect& area,
                         const std::vector<Run>& data, double rows_width, const Measures& m) {
  if (entries.empty()) return {};
  const Point size = legend_box_size(canvas, entries, m);
  if (const auto corner = free_corner(area, size, data, m)) {
    return {{corner->x, corner->y, size.x, size.y}, false};
  }
  return {{0, 0, rows_width, legend_rows_height(canvas, entries, rows_width, m)}, true};
}

void draw_legend(Canvas& canvas, const std::vector<LegendEntry>& entries, const LegendPlace& place,
                 const Measures& m) {
  if (entries.empty()) return;
  if (place.rows) {
    draw_legend_rows(canvas, entries, place.area, m);
  } else {
    draw_legend_box(canvas, entries, {place.area.left, place.area.top}, m);
  }
}

void draw_legend_box(Canvas& canvas, const std::vector<LegendEntry>& entries, Point top_left,
                     const Measures& m) {
  const Point size = legend_box_size(canvas, entries, m);
  const Rect box{top_left.x, top_left.y, size.x, size.y};
  canvas.fill(box, kBackground, 0.88);
  canvas.outline(box, kGrid, m.thin);
  double y = box.top + m.gap / 2 + line_height(m) / 2;
  for (const LegendEntry& e : entries) {
    draw_swatch(canvas, e, box.left + m.gap, y, m);
    canvas.text(e.text, {box.left + m.gap + swatch_width(m) + m.gap, y}, m.label, Align::Start,
                Align::Centre);
    y += line_height(m);
  }
}

double legend_rows_height(Canvas& canvas, const std::vector<LegendEntry>& entries, double width,
                          const Measures& m) {
  return flow(canvas, entries, {0, 0, width, 0}, m, [](const LegendEntry&, double, double) {});
}

void draw_legend_rows(Canvas& canvas, const std::vector<LegendEntry>& entries, const Rect& area,
                      const Measures& m) {
  flow(canvas, entries, area, m, [&](const LegendEntry& e, double x, double centre_y) {
    draw_swatch(canvas, e, x, centre_y, m);
    canvas.text(e.text, {x + swatch_width(m) + m.gap, centre_y}, m.label, Align::Start,
                Align::Centre);
  });
}

}  // namespace pilnet::plot
