#include "cli/options/plot_option.hpp"

#include "cli/parse/echoed_word.hpp"
#include "cli/parse/option_checks.hpp"

namespace pilnet::cli {
namespace {

std::string size_text(plot::Size size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string plot_file_problem(const std::string& path) {
  if (plot::format_of(path)) return {};
  return echoed(path) + " does not end in .svg, .png or .pdf";
}

std::string plot_size_problem(const std::string& text) {
  const std::string range = size_text(plot::kSmallestSize) + " to " + size_text(plot::kLargestSize);
  if (plot_size_of(text)) return {};
  return echoed(text) + " is not WxH pixels from " + range;
}

}  // namespace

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

}  // namespace pilnet::cli
