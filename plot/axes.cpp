#include "plot/axes.hpp"

#include <algorithm>

#include "plot/annotation.hpp"

namespace pilnet::plot {
namespace {

double tick_length(const Measures& m) {
  return 4 * m.scale;
}

}  // namespace

void draw_grid(Canvas& canvas, const Frame& frame, const Measures& m) {
  const Rect& a = frame.area;
  const auto vertical = [&](double v, Colour colour) {
    const double x = frame.x.to_pixel(v);
    canvas.line({x, a.top}, {x, a.bottom()}, colour, m.thin);
  };
  const auto horizontal = [&](double v, Colour colour) {
    const double y = frame.y.to_pixel(v);
    canvas.line({a.left, y}, {a.right(), y}, colour, m.thin);
  };
  for (const double v : frame.x.ticks.minor) vertical(v, kMinorGrid);
  for (const double v : frame.y.ticks.minor) horizontal(v, kMinorGrid);
  for (const Tick& t : frame.x.ticks.major) vertical(t.value, kGrid);
  for (const Tick& t : frame.y.ticks.major) horizontal(t.value, kGrid);
}

void draw_border(Canvas& canvas, const Rect& area, const Measures& m) {
  canvas.outline(area, kInk, m.thin);
}

void draw_x_ticks(Canvas& canvas, const Frame& frame, const Measures& m) {
  const double y = frame.area.bottom();
  for (const Tick& t : frame.x.ticks.major) {
    const double x = frame.x.to_pixel(t.value);
    canvas.line({x, y}, {x, y + tick_length(m)}, kInk, m.thin);
    canvas.text(t.label, {x, y + tick_length(m) + m.gap}, m.tick, Align::Centre, Align::Start);
  }
}

double x_axis_depth(const Measures& m) {
  return tick_length(m) + m.gap + kCapHeight * m.tick.size + 2 * m.gap +
         (kCapHeight + kDescent) * m.label.size;
}

void draw_x_title(Canvas& canvas, const Frame& frame, const std::string& title, const Measures& m) {
  fitted_text(canvas, title, {frame.area.centre_x(), frame.area.bottom() + x_axis_depth(m)},
              m.label, frame.area.width, Align::Centre, Align::End);
}

void draw_y_ticks(Canvas& canvas, const Scale& y, const Rect& area, Side side, const Measures& m) {
  const double edge = side == Side::Left ? area.left : area.right();
  const double out = side == Side::Left ? -1 : 1;
  for (const Tick& t : y.ticks.major) {
    const double py = y.to_pixel(t.value);
    canvas.line({edge, py}, {edge + out * tick_length(m), py}, kInk, m.thin);
    canvas.text(t.label, {edge + out * (tick_length(m) + m.gap), py}, m.tick,
                side == Side::Left ? Align::End : Align::Start, Align::Centre);
  }
}

double y_axis_width(double label_width, const Measures& m) {
  return tick_length(m) + m.gap + label_width + m.gap + (kCapHeight + kDescent) * m.label.size;
}

void draw_y_title(Canvas& canvas, const Rect& area, Side side, double label_width,
                  const std::string& title, const Measures& m) {
  const double offset = y_axis_width(label_width, m);
  // Upright text reads bottom to top; its top faces left.
  if (side == Side::Left) {
    fitted_text(canvas, title, {area.left - offset, area.centre_y()}, m.label, area.height,
                Align::Centre, Align::Start, true);
  } else {
    fitted_text(canvas, title, {area.right() + offset, area.centre_y()}, m.label, area.height,
                Align::Centre, Align::End, true);
  }
}

Scale settle_x(Canvas& measure, const Axis& axis, const Extent& data, double left, double right,
               const Measures& m) {
  // The labels depend on the length, the length on the widest label: twice
  // settles it.
  double end = right;
  for (int pass = 0; pass < 2; ++pass) {
    const Scale x = settle(axis, data, left, end, m.tick_gap_x);
    end = right - widest_label(measure, x.ticks, m.tick) / 2;
  }
  return settle(axis, data, left, end, m.tick_gap_x);
}

double widest_label(Canvas& canvas, const Ticks& ticks, const TextStyle& style) {
  double widest = 0;
  for (const Tick& t : ticks.major) widest = std::max(widest, canvas.text_width(t.label, style));
  return widest;
}

}  // namespace pilnet::plot
