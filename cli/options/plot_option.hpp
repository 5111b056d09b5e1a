// --plot FILE and --plot-size WxH: a picture of a command's result, written
// beside its report. The file name's extension chooses the format (.svg, .png,
// .pdf); the size is in pixels, a PDF's in points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/parse/command_line.hpp"
#include "cli/run/delivery.hpp"
#include "plot/drawing.hpp"
#include "plot/output.hpp"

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
  PlotOption(CommandLine& command, const std::string& what);
  PlotOption(const PlotOption&) = delete;
  PlotOption& operator=(const PlotOption&) = delete;

  // The picture as the file to write beside the report, where --plot is
  // given; make_chart fills the chart from the result only then, and it is
  // drawn when the file is written.
  template <class MakeChart>
  std::vector<OutputFile> files(MakeChart make_chart) const {
    if (path_.empty()) return {};
    const plot::Format format = picture_format_of(path_).value_or(plot::Format::Svg);
    return {{path_, [path = path_, chart = make_chart(), format,
                     size = size_](plot::DrawingSource& source) {
               const plot::DrawingLoad load = source.load();
               if (load.drawing == nullptr) return no_drawing(path, load.problem);
               return drawn(path, plot::render(*load.drawing, chart, format, size));
             }}};
  }

 private:
  // No drawing could be loaded (kExitNoDrawing); the picture drawn, or why
  // not (kExitInternal).
  static FileBytes no_drawing(const std::string& path, const std::string& problem);
  static FileBytes drawn(const std::string& path, const plot::Rendering& picture);

  std::string path_;
  plot::Size size_ = plot::kDefaultSize;
};

}  // namespace pilnet::cli
