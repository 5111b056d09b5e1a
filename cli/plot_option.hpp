// --plot FILE and --plot-size WxH: a picture of a command's result, written
// beside its report. The file name's extension chooses the format (.svg, .png,
// .pdf); the size is in pixels, a PDF's in points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/streams.hpp"
#include "plot/drawing.hpp"
#include "plot/output.hpp"

namespace CLI {
class App;
}

namespace pilnet::cli {

// The format a file name asks for by its extension (.svg, .png, .pdf, in any
// letter case); none for any other name.
std::optional<plot::Format> picture_format_of(std::string_view file_name);

// "900x600" as a size; none unless it is two whole numbers in decimal digits
// joined by an x, within the sizes the plot layer draws.
std::optional<plot::Size> plot_size_of(const std::string& text);

class PlotOption {
 public:
  // Adds the options to the command, what the picture shows in the help ("SWR
  // and impedance against frequency"). The object must outlive the parse and
  // stay where it is.
  PlotOption(CLI::App& command, const std::string& what);
  PlotOption(const PlotOption&) = delete;
  PlotOption& operator=(const PlotOption&) = delete;

  bool given() const { return !path_.empty(); }

  // Draws the chart into the file with io's drawing; false, with the reason
  // said and the code set, when there is no drawing (kExitNoDrawing) or the
  // picture could not be drawn or written.
  template <class Chart>
  bool write(const Chart& chart, Streams io) const {
    const std::optional<plot::Format> format = picture_format_of(path_);
    if (!format) return unchecked(io);
    const plot::Drawing* drawing = drawing_of(io);
    if (drawing == nullptr) return false;
    return written(plot::render(*drawing, chart, *format, size()), io);
  }

 private:
  plot::Size size() const;
  const plot::Drawing* drawing_of(Streams io) const;
  bool written(const plot::Rendering& picture, Streams io) const;
  // The options refuse a file name or a size the plot layer cannot take
  // before anything is computed: one that arrives here is a fault of ours.
  bool unchecked(Streams io) const;

  std::string path_;
  std::string size_;
};

}  // namespace pilnet::cli
