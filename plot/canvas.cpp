#include "plot/canvas.hpp"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <string>

namespace pilnet::plot {
namespace {

void set_colour(cairo_t* cr, Colour c, double alpha = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Dash lengths in line widths; a dot is a zero-length dash with round caps.
void set_dash(cairo_t* cr, Dash dash, double width) {
  const double w = width;
  switch (dash) {
    case Dash::Solid:
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    case Dash::Dashed: {
      const double d[] = {4.5 * w, 3 * w};
      cairo_set_dash(cr, d, 2, 0);
      break;
    }
    case Dash::Dotted: {
      const double d[] = {0, 2.2 * w};
      cairo_set_dash(cr, d, 2, 0);
      break;
    }
    case Dash::DashDot: {
      const double d[] = {5 * w, 2.2 * w, 0, 2.2 * w};
      cairo_set_dash(cr, d, 4, 0);
      break;
    }
  }
}

bool finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool finite(const Rect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) &&
         std::isfinite(r.height);
}

// Pixels per em below which text cannot be read.
constexpr double kLeastTextSize = 1;

}  // namespace

Canvas::Canvas(cairo_t* cr) : cr_(cr) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::Canvas()
    : own_surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      cr_(cairo_create(own_surface_)) {}

Canvas::~Canvas() {
  if (own_surface_ != nullptr) {
    cairo_destroy(cr_);
    cairo_surface_destroy(own_surface_);
  }
}

void Canvas::fill(const Rect& r, Colour colour, double alpha) {
  if (!finite(r)) return;
  set_colour(cr_, colour, alpha);
  cairo_rectangle(cr_, r.left, r.top, r.width, r.height);
  cairo_fill(cr_);
}

void Canvas::outline(const Rect& r, Colour colour, double width) {
  if (!finite(r)) return;
  set_colour(cr_, colour);
  set_dash(cr_, Dash::Solid, width);
  cairo_set_line_width(cr_, width);
  cairo_rectangle(cr_, r.left, r.top, r.width, r.height);
  cairo_stroke(cr_);
}

void Canvas::line(Point a, Point b, Colour colour, double width, Dash dash) {
  set_colour(cr_, colour);
  cairo_set_line_width(cr_, width);
  set_dash(cr_, dash, width);
  cairo_set_line_cap(cr_, dash == Dash::Dotted ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  cairo_stroke(cr_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Canvas::runs(const std::vector<Run>& runs, Colour colour, double width, Dash dash) {
  set_colour(cr_, colour);
  cairo_set_line_width(cr_, width);
  // Round caps make the dots of a dotted line, and a lone point between two
  // gaps (a run of one) a dot of the line's width.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  set_dash(cr_, dash, width);
  for (const Run& run : runs) {
    if (run.empty()) continue;
    cairo_move_to(cr_, run.front().x, run.front().y);
    if (run.size() == 1) cairo_line_to(cr_, run.front().x, run.front().y);
    for (std::size_t i = 1; i < run.size(); ++i) cairo_line_to(cr_, run[i].x, run[i].y);
  }
  cairo_stroke(cr_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Canvas::circle(Point centre, double radius, Colour colour, double width) {
  set_colour(cr_, colour);
  set_dash(cr_, Dash::Solid, width);
  cairo_set_line_width(cr_, width);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  cairo_stroke(cr_);
}

void Canvas::disc(Point centre, double radius, Colour colour) {
  set_colour(cr_, colour);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr_);
}

void Canvas::triangle(Point centre, double size, Colour colour, int quarter_turns) {
  if (!finite(centre) || !(size > 0)) return;
  set_colour(cr_, colour);
  cairo_save(cr_);
  cairo_translate(cr_, centre.x, centre.y);
  cairo_rotate(cr_, quarter_turns * std::numbers::pi / 2);
  cairo_move_to(cr_, 0, -size / 2);
  cairo_line_to(cr_, size / 2, size / 2);
  cairo_line_to(cr_, -size / 2, size / 2);
  cairo_close_path(cr_);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Canvas::cross(Point centre, double size, Colour colour, double width) {
  const double h = size / 2;
  line({centre.x - h, centre.y - h}, {centre.x + h, centre.y + h}, colour, width);
  line({centre.x - h, centre.y + h}, {centre.x + h, centre.y - h}, colour, width);
}

void Canvas::set_font(const TextStyle& style) {
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, style.size);
  // Unhinted advances: text measures the same on every surface and at every
  // size, so a layout made by measuring holds on the picture.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
}

double Canvas::text_width(std::string_view s, const TextStyle& style) {
  set_font(style);
  const std::string text(s);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  return extents.x_advance;
}

void Canvas::text(std::string_view s, Point at, const TextStyle& style, Align across, Align down,
                  bool upright) {
  // A place no data gave, or text shrunk past reading, is not drawn: cairo
  // would take the transform for unusable and stop drawing altogether.
  if (!finite(at) || !(style.size >= kLeastTextSize) || !std::isfinite(style.size)) return;
  const double width = text_width(s, style);
  const double shift_across = across == Align::Start    ? 0
                              : across == Align::Centre ? width / 2
                                                        : width;
  const double cap = kCapHeight * style.size;
  const double shift_down = down == Align::Start    ? cap
                            : down == Align::Centre ? cap / 2
                                                    : -kDescent * style.size;
  cairo_save(cr_);
  cairo_translate(cr_, at.x, at.y);
  if (upright) cairo_rotate(cr_, -std::numbers::pi / 2);
  set_colour(cr_, style.colour);
  cairo_move_to(cr_, -shift_across, shift_down);
  const std::string text(s);
  cairo_show_text(cr_, text.c_str());
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

void Canvas::clip(const Rect& r) {
  cairo_save(cr_);
  cairo_rectangle(cr_, r.left, r.top, r.width, r.height);
  cairo_clip(cr_);
}

void Canvas::clip_circle(Point centre, double radius) {
  cairo_save(cr_);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  cairo_clip(cr_);
}

void Canvas::unclip() {
  cairo_restore(cr_);
}

}  // namespace pilnet::plot
