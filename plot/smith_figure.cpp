#include "plot/smith_figure.hpp"

#include <algorithm>

#include "plot/annotation.hpp"
#include "plot/canvas.hpp"
#include "plot/legend.hpp"
#include "plot/measures.hpp"
#include "plot/page.hpp"

namespace pilnet::plot {
namespace {

// The Smith chart's share of the width.
constexpr double kSmithShare = 0.5;

std::vector<LegendEntry> legend_of(const SmithChart& chart) {
  std::vector<LegendEntry> entries;
  for (std::size_t i = 0; i < chart.sets.size(); ++i) {
    const PointSet& set = chart.sets[i];
    const Swatch swatch = set.joined ? Swatch::Line : set.filled ? Swatch::Disc : Swatch::Ring;
    entries.push_back({set.label, swatch, series_style(i)});
  }
  return entries;
}

}  // namespace

SmithFigureLayout layout_of(const SmithFigure& figure, Size size) {
  const Measures m = measures_for(size);
  Canvas measure;
  SmithFigureLayout l;
  const double w = size.width;
  const double top = below_title(measure, figure.title, size, m);
  const double bottom = size.height - m.pad;

  const Rect block{m.pad, top, w * kSmithShare - m.pad, bottom - top};
  l.smith_title = {block.centre_x(), block.top};
  l.smith_title_lines = wrapped(measure, figure.smith.title, m.label, w * kSmithShare - 2 * m.pad);
  double disc_top = block.top;
  if (!figure.smith.title.empty()) disc_top += l.smith_title_lines.height() + m.pad;
  const auto entries = legend_of(figure.smith);
  const double legend = legend_rows_height(measure, entries, block.width, m);
  const double disc_bottom = block.bottom() - legend - (legend > 0 ? m.gap : 0);
  const double margin = smith_rim_margin(measure, m);
  const double radius =
      std::max(1.0, std::min(block.width - 2 * margin, disc_bottom - disc_top - 2 * margin) / 2);
  l.disc = {{block.centre_x(), (disc_top + disc_bottom) / 2}, radius};
  const double legend_width = entries.empty() ? 0 : [&] {
    double total = 0;
    for (const LegendEntry& e : entries) {
      total += swatch_width(m) + m.gap + measure.text_width(e.text, m.label) + 2.5 * m.pad;
    }
    return std::min(total - 2.5 * m.pad, block.width);
  }();
  l.smith_legend = {block.centre_x() - legend_width / 2, disc_bottom + m.gap, legend_width, legend};

  const Rect right{w * kSmithShare + m.pad, top, w * (1 - kSmithShare) - 2 * m.pad, bottom - top};
  l.twin = layout_twin(measure, figure.twin, right, m);
  return l;
}

void draw(Canvas& canvas, const SmithFigure& figure, Size size) {
  const Measures m = measures_for(size);
  const SmithFigureLayout l = layout_of(figure, size);
  draw_page(canvas, figure.title, size, m);
  draw_lines(canvas, l.smith_title_lines, l.smith_title);
  draw_smith(canvas, figure.smith, l.disc, m);
  draw_legend_rows(canvas, legend_of(figure.smith), l.smith_legend, m);
  draw_twin(canvas, figure.twin, l.twin, m);
}

}  // namespace pilnet::plot
