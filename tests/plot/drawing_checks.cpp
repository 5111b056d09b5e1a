#include "tests/plot/drawing_checks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "plot/style.hpp"

namespace pilnet::test {
namespace {

using plot::Point;
using plot::Rect;

std::string where(const Rect& r) {
  return fmt::format("at {:.1f}, {:.1f} ({:.1f} x {:.1f})", r.left, r.top, r.width, r.height);
}

// "rgb(83.921569%,83.921569%,83.921569%)", as cairo writes a colour.
std::optional<plot::Colour> colour_of(const std::string& paint) {
  std::array<double, 3> c{};
  if (std::sscanf(paint.c_str(), "rgb(%lf%%,%lf%%,%lf%%)", &c[0], &c[1], &c[2]) != 3) {
    return std::nullopt;
  }
  return plot::Colour{c[0] / 100, c[1] / 100, c[2] / 100};
}

bool same(const std::optional<plot::Colour>& a, plot::Colour b) {
  return a && std::fabs(a->r - b.r) < 1e-3 && std::fabs(a->g - b.g) < 1e-3 &&
         std::fabs(a->b - b.b) < 1e-3;
}

double opacity(const std::string& text) {
  return text.empty() ? 1 : std::stod(text);
}

// A light box behind text: a white fill laid thinner than opaque.
bool text_box(const SvgPath& p) {
  return p.filled() && same(colour_of(p.paint("fill")), plot::kBackground) &&
         opacity(p.paint("fill-opacity")) < 1;
}

// A legend's box is such a fill with a frame.
bool legend_box(const SvgPath& p) {
  return text_box(p) && p.stroked();
}

bool grid(const SvgPath& p) {
  const auto c = colour_of(p.paint("stroke"));
  return same(c, plot::kGrid) || same(c, plot::kMinorGrid);
}

// Whether the segment a-b passes through r: points along it half a pixel
// apart or closer, and its ends.
bool passes_through(const Rect& r, Point a, Point b) {
  const double steps = std::ceil(std::hypot(b.x - a.x, b.y - a.y) * 2);
  for (double i = 0; i <= steps; ++i) {
    const double t = steps > 0 ? i / steps : 0;
    if (r.contains({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)})) return true;
  }
  return false;
}

bool meets(const Rect& r, const SvgPath& path) {
  for (const auto& sub : path.subpaths) {
    if (sub.size() == 1 && r.contains(sub.front())) return true;
    for (std::size_t i = 1; i < sub.size(); ++i) {
      if (passes_through(r, sub[i - 1], sub[i])) return true;
    }
  }
  return false;
}

// The paint a reader tells a mark by: its fill and its stroke, with their
// opacities, the stroke's width and dashes.
std::string paint_of(const SvgPath& p) {
  std::string s;
  if (p.filled()) {
    s += fmt::format("fill {} {}", p.paint("fill"), opacity(p.paint("fill-opacity")));
  }
  if (p.stroked()) {
    s += fmt::format(" stroke {} {} width {} dashes {}", p.paint("stroke"),
                     opacity(p.paint("stroke-opacity")), p.paint("stroke-width"),
                     p.paint("stroke-dasharray"));
  }
  return s;
}

}  // namespace

std::vector<std::string> empty_text_boxes(const SvgDrawing& d) {
  std::vector<std::string> faults;
  for (const SvgPath& p : d.paths) {
    if (!text_box(p)) continue;
    const bool holds_text = std::any_of(d.texts.begin(), d.texts.end(),
                                        [&](const SvgText& t) { return inside(t.ink, p.bounds); });
    if (!holds_text) faults.push_back("a text box without text " + where(p.bounds));
  }
  return faults;
}

std::vector<std::string> small_texts(const SvgDrawing& d, double least) {
  std::vector<std::string> faults;
  for (const SvgText& t : d.texts) {
    if (t.height < least) {
      faults.push_back(fmt::format("text {:.2f} px high {}", t.height, where(t.ink)));
    }
  }
  return faults;
}

std::vector<std::string> crowded_texts(const SvgDrawing& d, plot::Size size) {
  std::vector<std::string> faults;
  const Rect picture{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    if (!inside(d.texts[i].ink, picture)) {
      faults.push_back("text off the picture " + where(d.texts[i].ink));
    }
    for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
      if (overlap(d.texts[i].ink, d.texts[j].ink)) {
        faults.push_back("texts overlap " + where(d.texts[i].ink) + " and " +
                         where(d.texts[j].ink));
      }
    }
  }
  return faults;
}

std::vector<std::string> legends_over_data(const SvgDrawing& d) {
  std::vector<std::string> faults;
  for (const SvgPath& box : d.paths) {
    if (!legend_box(box)) continue;
    for (const SvgPath& p : d.paths) {
      if (&p == &box || !p.stroked() || grid(p) || inside(p.bounds, box.bounds)) continue;
      if (meets(box.bounds, p)) {
        faults.push_back("a legend " + where(box.bounds) + " over a line " + where(p.bounds));
      }
    }
  }
  return faults;
}

std::vector<std::string> swatches_unlike_marks(const SvgDrawing& d,
                                               const std::vector<Rect>& legends) {
  const auto in_a_legend = [&](const SvgPath& p) {
    return std::any_of(legends.begin(), legends.end(),
                       [&](const Rect& r) { return inside(p.bounds, r, 1); });
  };
  std::set<std::string> marks;
  for (const SvgPath& p : d.paths) {
    if (!in_a_legend(p)) marks.insert(paint_of(p));
  }
  std::vector<std::string> faults;
  for (const SvgPath& p : d.paths) {
    if (in_a_legend(p) && !text_box(p) && !marks.count(paint_of(p))) {
      faults.push_back("a swatch " + where(p.bounds) + " painted as no mark is: " + paint_of(p));
    }
  }
  return faults;
}

std::vector<Rect> legend_areas(const plot::StackedChart& chart, plot::Size size) {
  const plot::StackedLayout l = plot::layout_of(chart, size);
  return {l.top_legend.area, l.bottom_legend.area};
}

std::vector<Rect> legend_areas(const plot::SmithFigure& chart, plot::Size size) {
  const plot::SmithFigureLayout l = plot::layout_of(chart, size);
  const bool each_drawn =
      std::all_of(chart.smith.sets.begin(), chart.smith.sets.end(),
                  [](const plot::PointSet& set) { return !set.points.empty(); });
  if (!each_drawn) return {l.twin.legend.area};
  return {l.smith_legend, l.twin.legend.area};
}

std::vector<Rect> legend_areas(const plot::RangeBarChart& chart, plot::Size size) {
  return {plot::layout_of(chart, size).legend};
}

std::vector<std::string> legibility_faults(const SvgDrawing& d, plot::Size size,
                                           const std::vector<Rect>& legends) {
  std::vector<std::string> faults;
  if (!d.error.empty()) faults.push_back("not well-formed: " + d.error);
  if (d.texts.empty()) faults.push_back("no text at all");
  for (auto found : {empty_text_boxes(d), small_texts(d), crowded_texts(d, size),
                     legends_over_data(d), swatches_unlike_marks(d, legends)}) {
    faults.insert(faults.end(), found.begin(), found.end());
  }
  return faults;
}

}  // namespace pilnet::test
