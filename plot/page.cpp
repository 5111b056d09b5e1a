#include "plot/page.hpp"

#include "plot/annotation.hpp"

namespace pilnet::plot {

double below_title(const std::string& title, const Measures& m) {
  return m.pad + (title.empty() ? 0 : (kCapHeight + kDescent) * m.title.size + m.pad);
}

void draw_page(Canvas& canvas, const std::string& title, Size size, const Measures& m) {
  const double w = size.width;
  canvas.fill({0, 0, w, static_cast<double>(size.height)}, kBackground);
  if (!title.empty()) {
    canvas.text(title, {w / 2, m.pad}, fitted(canvas, title, m.title, w - 2 * m.pad), Align::Centre,
                Align::Start);
  }
}

}  // namespace pilnet::plot
