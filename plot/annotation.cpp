#include "plot/annotation.hpp"

namespace pilnet::plot {

TextStyle fitted(Canvas& canvas, std::string_view text, TextStyle style, double width) {
  const double natural = canvas.text_width(text, style);
  if (natural > width && width > 0) style.size *= width / natural;
  return style;
}

Rect text_bounds(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                 Align across, Align down) {
  const double w = canvas.text_width(text, style);
  const double h = (kCapHeight + kDescent) * style.size;
  const double left = across == Align::Start    ? at.x
                      : across == Align::Centre ? at.x - w / 2
                                                : at.x - w;
  const double cap = kCapHeight * style.size;
  const double top = down == Align::Start    ? at.y
                     : down == Align::Centre ? at.y - cap / 2
                                             : at.y - h;
  return {left, top, w, h};
}

void backed_text(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                 Align across, Align down, const Measures& m) {
  // A backdrop is for its text alone: with none, an empty box would stand
  // where nothing is labelled.
  if (text.empty()) return;
  const Rect b = text_bounds(canvas, text, at, style, across, down);
  const double p = m.gap / 2;
  canvas.fill({b.left - p, b.top - p, b.width + 2 * p, b.height + 2 * p}, kBackground, 0.85);
  canvas.text(text, at, style, across, down);
}

}  // namespace pilnet::plot
