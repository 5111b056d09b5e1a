// The plot layer's drawing as one table of entry points, so that a program can
// take it from the drawing module, loaded only when a picture is asked for,
// and cairo with the libraries it needs stays out of every other run. The
// charts pass in process as they are, with no encoding. Including this needs
// none of the drawing code: a caller that fills charts and hands them on links
// nothing of the plot layer.
#pragma once

#include <string>
#include <string_view>

#include "plot/output.hpp"
#include "plot/range_bar_chart.hpp"
#include "plot/smith_figure.hpp"
#include "plot/stacked_chart.hpp"

namespace pilnet::plot {

struct Drawing {
  Rendering (*stacked)(const StackedChart&, Format, Size);
  Rendering (*smith)(const SmithFigure&, Format, Size);
  Rendering (*bars)(const RangeBarChart&, Format, Size);
};

inline Rendering render(const Drawing& d, const StackedChart& c, Format f, Size s) {
  return d.stacked(c, f, s);
}
inline Rendering render(const Drawing& d, const SmithFigure& c, Format f, Size s) {
  return d.smith(c, f, s);
}
inline Rendering render(const Drawing& d, const RangeBarChart& c, Format f, Size s) {
  return d.bars(c, f, s);
}

// What a module must have been built with for a program to call its table:
// the program's version and the sizes of the structs that pass between them.
inline std::string drawing_abi(std::string_view version) {
  std::string abi = "pilnet " + std::string(version);
  for (const std::size_t size : {sizeof(Drawing), sizeof(StackedChart), sizeof(SmithFigure),
                                 sizeof(RangeBarChart), sizeof(Rendering), sizeof(Size)}) {
    abi += ' ' + std::to_string(size);
  }
  return abi;
}

// The one function a drawing module exports, by this name: its table when abi
// is the module's own drawing_abi, else none.
inline constexpr const char* kDrawingEntry = "pilnet_plot_drawing";
using DrawingEntry = const Drawing* (*)(const char* abi);

// A drawing, or why there is none: one line, such as "the drawing module is
// missing (looked for /usr/lib/pilnet/plot.so)".
struct DrawingLoad {
  const Drawing* drawing = nullptr;
  std::string problem{};
};

// Where a program takes its drawing from when it draws: the plot layer linked
// in, or the module loaded on the first call.
class DrawingSource {
 public:
  virtual ~DrawingSource() = default;
  virtual DrawingLoad load() = 0;
};

}  // namespace pilnet::plot
