// The drawing operations the charts are made of, on a cairo context: lines,
// fills, markers and text in DejaVu Sans, in pixels from the top left. The
// same calls draw on an SVG, PDF or image surface.
#pragma once

#include <string_view>
#include <vector>

#include "plot/geometry.hpp"
#include "plot/style.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pilnet::plot {

enum class Align { Start, Centre, End };  // left/centre/right, or top/middle/bottom

struct TextStyle {
  double size = 12;  // pixels per em
  Colour colour = kInk;
  bool bold = false;
};

// Connected points of one line; a chart's series is one or more of them.
using Run = std::vector<Point>;

class Canvas {
 public:
  // Draws through cr, which stays the caller's.
  explicit Canvas(cairo_t* cr);
  // Only measures text, on a surface of its own.
  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void fill(const Rect& r, Colour colour, double alpha = 1);
  void outline(const Rect& r, Colour colour, double width);
  void line(Point a, Point b, Colour colour, double width, Dash dash = Dash::Solid);
  void runs(const std::vector<Run>& runs, Colour colour, double width, Dash dash);
  void circle(Point centre, double radius, Colour colour, double width);
  void disc(Point centre, double radius, Colour colour);
  // A filled triangle size across, pointing up, or turned by quarter turns
  // clockwise (1 points right, 3 left).
  void triangle(Point centre, double size, Colour colour, int quarter_turns = 0);

  // A cross of two strokes size across, as an x.
  void cross(Point centre, double size, Colour colour, double width);

  // Text whose anchor point at is the start, centre or end of it across and
  // its top (cap height), middle or bottom (descender) down; turned a quarter
  // anticlockwise when upright, for a y axis's title.
  void text(std::string_view s, Point at, const TextStyle& style, Align across, Align down,
            bool upright = false);
  double text_width(std::string_view s, const TextStyle& style);

  // Everything drawn until the matching unclip stays inside the rectangle or
  // circle.
  void clip(const Rect& r);
  void clip_circle(Point centre, double radius);
  void unclip();

 private:
  void set_font(const TextStyle& style);

  cairo_surface_t* own_surface_ = nullptr;
  cairo_t* cr_;
};

// How high DejaVu Sans stands: its capitals and figures, and its descenders,
// per em. The text anchors use them, so labels sit where a reader expects.
inline constexpr double kCapHeight = 0.729;
inline constexpr double kDescent = 0.236;

}  // namespace pilnet::plot
