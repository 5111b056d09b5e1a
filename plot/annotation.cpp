#include "plot/annotation.hpp"

#include <algorithm>

namespace pilnet::plot {

TextStyle fitted(Canvas& canvas, std::string_view text, TextStyle style, double width) {
  const double natural = canvas.text_width(text, style);
  if (natural > width && width > 0) {
    style.size = std::max(std::min(style.size, kLegibleTextSize), style.size * width / natural);
  }
  return style;
}

namespace {

// From one line's top to the next one's, in ems.
constexpr double kLineSpacing = 1.25;

// The words of text between runs of exactly `gap` spaces or more.
std::vector<std::string> split_at(std::string_view text, std::size_t gap) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(std::string(gap, ' '), at);
    if (end == std::string_view::npos) end = text.size();
    parts.emplace_back(text.substr(at, end - at));
    at = text.find_first_not_of(' ', end);
    if (at == std::string_view::npos) break;
  }
  return parts;
}

// The parts joined by the separator onto as few lines as keep each within
// width; a line still too wide is broken again at single spaces.
void fill_lines(Canvas& canvas, const std::vector<std::string>& parts, const std::string& separator,
                const TextStyle& style, double width, std::vector<std::string>& lines) {
  std::string line;
  const auto flush = [&] {
    if (line.empty()) return;
    if (separator.size() > 1 && canvas.text_width(line, style) > width) {
      fill_lines(canvas, split_at(line, 1), " ", style, width, lines);
    } else {
      lines.push_back(line);
    }
    line.clear();
  };
  for (const std::string& part : parts) {
    const std::string longer = line.empty() ? part : line + separator + part;
    if (!line.empty() && canvas.text_width(longer, style) > width) {
      flush();
      line = part;
    } else {
      line = longer;
    }
  }
  flush();
}

}  // namespace

double TextLines::height() const {
  if (lines.empty()) return 0;
  return (kLineSpacing * static_cast<double>(lines.size() - 1) + kCapHeight + kDescent) *
         style.size;
}

TextLines wrapped(Canvas& canvas, std::string_view text, TextStyle style, double width) {
  TextLines out{{}, fitted(canvas, text, style, width)};
  if (text.empty()) return out;
  if (canvas.text_width(text, out.style) <= width) {
    out.lines = {std::string(text)};
    return out;
  }
  fill_lines(canvas, split_at(text, 3), "   ", out.style, width, out.lines);
  return out;
}

void draw_lines(Canvas& canvas, const TextLines& text, Point at) {
  for (const std::string& line : text.lines) {
    canvas.text(line, at, text.style, Align::Centre, Align::Start);
    at.y += kLineSpacing * text.style.size;
  }
}

void fitted_text(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                 double width, Align across, Align down, bool upright) {
  canvas.text(text, at, fitted(canvas, text, style, width), across, down, upright);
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
