#include "tests/plot/drawing_checks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "plot/style.hpp"

namespace pilnet::test {
namespace {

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

}  // namespace pilnet::test
