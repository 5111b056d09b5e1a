#include "plot/frame.hpp"

#include <algorithm>
#include <array>

namespace pilnet::plot {
namespace {

// Pixels this far off the picture are as good as infinitely far, and keep the
// clipping arithmetic finite.
constexpr double kFar = 1e9;

Point clamped(Point p) {
  return {std::clamp(p.x, -kFar, kFar), std::clamp(p.y, -kFar, kFar)};
}

// Cuts the segment a-b to the part inside r (Liang-Barsky); false when none of
// it is inside.
bool clip_segment(const Rect& r, Point& a, Point& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const std::array<double, 4> p{-dx, dx, -dy, dy};
  const std::array<double, 4> q{a.x - r.left, r.right() - a.x, a.y - r.top, r.bottom() - a.y};
  double t0 = 0;
  double t1 = 1;
  for (std::size_t i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const Point start{a.x + t0 * dx, a.y + t0 * dy};
  b = {a.x + t1 * dx, a.y + t1 * dy};
  a = start;
  return true;
}

bool same(Point a, Point b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace

bool meets(const Rect& r, Point a, Point b) {
  return clip_segment(r, a, b);
}

std::vector<Run> runs_of(const Frame& frame, const std::vector<double>& x,
                         const std::vector<double>& y) {
  std::vector<Run> out;
  Run current;
  const auto end_run = [&] {
    if (!current.empty()) out.push_back(std::move(current));
    current.clear();
  };
  bool have_previous = false;
  Point previous;
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!frame.x.in_domain(x[i]) || !frame.y.in_domain(y[i])) {
      end_run();
      have_previous = false;
      continue;
    }
    const Point p = clamped(frame.to_pixel(x[i], y[i]));
    if (!have_previous) {
      if (frame.area.contains(p)) current.push_back(p);
    } else {
      Point a = previous;
      Point b = p;
      if (clip_segment(frame.area, a, b)) {
        if (current.empty() || !same(current.back(), a)) {
          end_run();
          current.push_back(a);
        }
        current.push_back(b);
      } else {
        end_run();
      }
    }
    previous = p;
    have_previous = true;
  }
  end_run();
  return out;
}

}  // namespace pilnet::plot
