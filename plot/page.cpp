#include "plot/page.hpp"

namespace pilnet::plot {

TextLines title_lines(Canvas& measure, const std::string& title, Size size, const Measures& m) {
  return wrapped(measure, title, m.title, size.width - 2 * m.pad);
}

double below_title(Canvas& measure, const std::string& title, Size size, const Measures& m) {
  if (title.empty()) return m.pad;
  return m.pad + title_lines(measure, title, size, m).height() + m.pad;
}

void draw_page(Canvas& canvas, const std::string& title, Size size, const Measures& m) {
  canvas.fill({0, 0, static_cast<double>(size.width), static_cast<double>(size.height)},
              kBackground);
  draw_lines(canvas, title_lines(canvas, title, size, m), {size.width / 2.0, m.pad});
}

}  // namespace pilnet::plot
