#include "cli/plot_option.hpp"

#include <CLI/App.hpp>
#include <array>
#include <utility>

#include "cli/echoed_word.hpp"
#include "cli/exit_codes.hpp"
#include "cli/option_checks.hpp"
#include "cli/output_file.hpp"
#include "formats/file_name.hpp"

namespace pilnet::cli {
namespace {

std::string size_text(plot::Size size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string plot_file_problem(const std::string& path) {
  if (picture_format_of(path)) return {};
  return echoed(path) + " does not end in .svg, .png or .pdf";
}

std::string plot_size_problem(const std::string& text) {
  const std::string range = size_text(plot::kSmallestSize) + " to " + size_text(plot::kLargestSize);
  if (plot_size_of(text)) return {};
  return echoed(text) + " is not WxH pixels from " + range;
}

}  // namespace

std::optional<plot::Format> picture_format_of(std::string_view file_name) {
  static constexpr std::array<std::pair<std::string_view, plot::Format>, 3> kExtensions{{
      {"svg", plot::Format::Svg},
      {"png", plot::Format::Png},
      {"pdf", plot::Format::Pdf},
  }};
  const std::string extension = formats::extension_of(file_name);
  for (const auto& [name, format] : kExtensions) {
    if (extension == name) return format;
  }
  return std::nullopt;
}

std::optional<plot::Size> plot_size_of(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::optional<int> width = decimal_number(text.substr(0, x));
  const std::optional<int> height = decimal_number(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  const plot::Size size{*width, *height};
  if (!plot::size_allowed(size)) return std::nullopt;
  return size;
}

PlotOption::PlotOption(CLI::App& command, const std::string& what) {
  CLI::Option* plot =
      command
          .add_option("--plot", path_,
                      "also draw " + what + " into FILE, as SVG, PNG or PDF by its extension")
          ->type_name("FILE")
          ->check(CLI::Validator(plot_file_problem, ""));
  command
      .add_option("--plot-size", size_,
                  "the picture's width and height in pixels, " + size_text(plot::kSmallestSize) +
                      " to " + size_text(plot::kLargestSize) + " (default " +
                      size_text(plot::kDefaultSize) + "; a PDF's in points)")
      ->type_name("WxH")
      ->check(CLI::Validator(plot_size_problem, ""))
      ->needs(plot);
}

const plot::Drawing* PlotOption::drawing_of(Streams io) const {
  const plot::DrawingLoad load = io.drawing.load();
  if (load.drawing == nullptr) {
    io.err << "pilnet: cannot draw " << echoed(path_) << ": " << load.problem << '\n';
    io.code = kExitNoDrawing;
  }
  return load.drawing;
}

bool PlotOption::written(const plot::Rendering& picture, Streams io) const {
  switch (picture.status) {
    case plot::Status::Done:
      return file_written(path_, picture.bytes, io);
    case plot::Status::DrawingFailed:
      io.err << "pilnet: the picture for " << echoed(path_) << " could not be drawn\n";
      io.code = kExitInternal;
      return false;
    case plot::Status::SizeNotAllowed:
      break;
  }
  return unchecked(io);
}

bool PlotOption::unchecked(Streams io) const {
  io.err << "pilnet: " << echoed(path_) << " was not checked before it was written\n";
  io.code = kExitInternal;
  return false;
}

plot::Size PlotOption::size() const {
  return size_.empty() ? plot::kDefaultSize : plot_size_of(size_).value_or(plot::kDefaultSize);
}

}  // namespace pilnet::cli
