#include "plot/smith_chart.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/annotation.hpp"
#include "plot/canvas.hpp"
#include "plot/measures.hpp"
#include "plot/style.hpp"
#include "plot/ticks.hpp"

namespace pilnet::plot {
namespace {

// The usual grid's values, normalised to the reference.
constexpr double kGridValues[] = {0.2, 0.5, 1, 2, 5};

// Just beyond the rim, for points that rounding put a hair outside it.
constexpr double kRimSlack = 1e-9;

// A point's radius, of a filled disc or a hollow ring.
double point_radius(const Measures& m) {
  return 4 * m.scale;
}

void draw_grid_lines(Canvas& canvas, const SmithDisc& d, const Measures& m) {
  canvas.clip_circle(d.centre, d.radius);
  for (const double r : kGridValues) {
    // Resistance r: the circle through reflection 1 with its centre at r / (1 + r).
    canvas.circle(d.to_pixel({r / (1 + r), 0}), d.radius / (1 + r), kGrid, m.thin);
  }
  for (const double x : kGridValues) {
    // Reactance +-x: the circle through reflection 1 with its centre at 1 +- j/x.
    for (const double sign : {1.0, -1.0}) {
      canvas.circle(d.to_pixel({1, sign / x}), d.radius / x, kGrid, m.thin);
    }
  }
  canvas.line(d.to_pixel({-1, 0}), d.to_pixel({1, 0}), kGrid, m.thin);
  canvas.unclip();
  canvas.circle(d.centre, d.radius, kInk, m.thin);
}

// Whether the box comes within reach of any drawn point of the chart.
bool near_a_point(const Rect& box, const SmithChart& chart, const SmithDisc& d, double reach) {
  for (const PointSet& set : chart.sets) {
    for (const Reflection r : set.points) {
      const Point p = d.to_pixel(r);
      if (p.x > box.left - reach && p.x < box.right() + reach && p.y > box.top - reach &&
          p.y < box.bottom() + reach) {
        return true;
      }
    }
  }
  return false;
}

void draw_grid_labels(Canvas& canvas, const SmithChart& chart, const SmithDisc& d,
                      const Measures& m) {
  // Resistances where their circles cross the real axis, just above it, on
  // the side away from the centre: a circle of constant SWR crosses the axis
  // at r = 1/S and S, and bulges towards the centre there. Each stands clear
  // of a point at the crossing; where points lie on that side (the circle of
  // SWR 3 crosses at 1/3, beside the label 0.5), the label goes to the
  // crossing's other side, and where both sides are taken it is left out. On
  // a small chart the outer ones crowd: the more central values go first, and
  // a label that would touch one already placed is left out.
  std::vector<Rect> placed;
  const auto crowded = [&](const Rect& box) {
    return std::any_of(placed.begin(), placed.end(), [&](const Rect& other) {
      return box.left < other.right() + m.gap / 2 && other.left < box.right() + m.gap / 2 &&
             box.top < other.bottom() + m.gap / 2 && other.top < box.bottom() + m.gap / 2;
    });
  };
  const double clear = m.gap + point_radius(m);
  for (const double r : {1.0, 0.5, 2.0, 0.2, 5.0, 0.0}) {
    const Point p = d.to_pixel({(r - 1) / (r + 1), 0});
    const bool outward = r >= 1 || r == 0;
    const std::string text = tick_label(r, 0);
    for (const bool right : {outward, !outward}) {
      const Point at{p.x + (right ? clear : -clear), p.y - m.gap / 2};
      const Align across = right ? Align::Start : Align::End;
      const Rect box = text_bounds(canvas, text, at, m.tick, across, Align::End);
      if (crowded(box) || near_a_point(box, chart, d, point_radius(m))) continue;
      placed.push_back(box);
      canvas.text(text, at, m.tick, across, Align::End);
      break;
    }
  }
  // Reactances outside the rim where their arcs meet it, at j x; on a small
  // chart, again the more central first, and one that would touch a label
  // already placed left out.
  for (const double x : {1.0, 0.5, 2.0, 0.2, 5.0}) {
    for (const double sign : {1.0, -1.0}) {
      const Reflection rim = reflection({0, sign * x});
      const Point p = d.to_pixel(rim * (1 + m.gap / d.radius));
      const Align across = rim.real() > 0.3    ? Align::Start
                           : rim.real() < -0.3 ? Align::End
                                               : Align::Centre;
      const Align down = rim.imag() > 0.3    ? Align::End
                         : rim.imag() < -0.3 ? Align::Start
                                             : Align::Centre;
      const std::string text = (sign > 0 ? "+j" : "\u2212j") + tick_label(x, 0);
      const Rect box = text_bounds(canvas, text, p, m.tick, across, down);
      if (crowded(box)) continue;
      placed.push_back(box);
      canvas.text(text, p, m.tick, across, down);
    }
  }
}

}  // namespace

double smith_rim_margin(Canvas& canvas, const Measures& m) {
  return 2 * m.gap + canvas.text_width("\u2212j0.5", m.tick);
}

void draw_smith(Canvas& canvas, const SmithChart& chart, const SmithDisc& disc, const Measures& m) {
  draw_grid_lines(canvas, disc, m);
  draw_grid_labels(canvas, chart, disc, m);
  const double radius = point_radius(m);
  for (std::size_t i = 0; i < chart.sets.size(); ++i) {
    const PointSet& set = chart.sets[i];
    const SeriesStyle style = series_style(i);
    const Colour colour = style.colour;
    std::vector<Run> trace(1);
    for (const Reflection r : set.points) {
      if (!std::isfinite(r.real()) || !std::isfinite(r.imag()) || std::abs(r) > 1 + kRimSlack) {
        if (!trace.back().empty()) trace.emplace_back();
        continue;
      }
      if (set.joined) {
        trace.back().push_back(disc.to_pixel(r));
      } else if (set.filled) {
        canvas.disc(disc.to_pixel(r), radius, colour);
      } else {
        canvas.circle(disc.to_pixel(r), radius, colour, m.stroke);
      }
    }
    if (set.joined) canvas.runs(trace, colour, m.line, style.dash);
  }
}

}  // namespace pilnet::plot
