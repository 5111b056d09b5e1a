#include "cli/options/plot_option.hpp"

#include <array>
#include <utility>

#include "cli/exit_codes.hpp"
#include "cli/parse/echoed_word.hpp"
#include "cli/parse/option_checks.hpp"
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

PlotOption::PlotOption(CommandLine& command, const std::string& what) {
  command
      .option("plot", "FILE",
              "also draw " + what + " into FILE, as SVG, PNG or PDF by its extension",
              [this](const std::string& text) { path_ = text; })
      .check(plot_file_problem);
  command
      .option("plot-size", "WxH",
              "the picture's width and height in pixels, " + size_text(plot::kSmallestSize) +
                  " to " + size_text(plot::kLargestSize) + " (default " +
                  size_text(plot::kDefaultSize) + "; a PDF's in points)",
              [this](const std::string& text) {
                size_ = plot_size_of(text).value_or(plot::kDefaultSize);
              })
      .check(plot_size_problem)
      .needs("plot");
}

FileBytes PlotOption::no_drawing(const std::string& path, const std::string& problem) {
  return {{}, kExitNoDrawing, "cannot draw " + echoed(path) + ": " + problem};
}

FileBytes PlotOption::drawn(const std::string& path, const plot::Rendering& picture) {
  switch (picture.status) {
    case plot::Status::Done:
      return {picture.bytes};
    case plot::Status::DrawingFailed:
      return {{}, kExitInternal, "the picture for " + echoed(path) + " could not be drawn"};
    case plot::Status::SizeNotAllowed:
      break;
  }
  // The options refuse a size the plot layer cannot take before anything is
  // computed: one that arrives here is a fault of ours.
  return {{}, kExitInternal, echoed(path) + " was not checked before it was written"};
}

}  // namespace pilnet::cli
