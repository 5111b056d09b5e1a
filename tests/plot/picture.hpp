// Reading back what the plot layer wrote: a PNG's pixels (decoded by cairo),
// an SVG's root element (parsed by expat, which rejects XML that is not
// well-formed), and a PDF rendered to pixels by pdftoppm.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/geometry.hpp"
#include "plot/style.hpp"

namespace pilnet::test {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top left

  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // The pixel the point falls in.
  Rgb at(plot::Point p) const { return at(static_cast<int>(p.x), static_cast<int>(p.y)); }
};

// None when the bytes are not a PNG.
std::optional<Image> decode_png(std::string_view bytes);

// Each of the three components within tolerance (of 255) of the colour's.
bool near(Rgb pixel, plot::Colour colour, int tolerance = 40);

// Whether any pixel of the square of side 2 * reach + 1 around p is near the
// colour: an antialiased line of width 2 need not cover the exact pixel.
bool near_around(const Image& image, plot::Point p, plot::Colour colour, int reach = 1,
                 int tolerance = 40);

// How many different colours the image holds (1 for a blank one).
std::size_t colour_count(const Image& image);

// The mean position of the pixels near the colour inside the box.
std::optional<plot::Point> centroid(const Image& image, plot::Colour colour, const plot::Rect& box);

struct SvgRoot {
  std::string error;  // empty when the document is well-formed XML
  std::string element;
  std::string width;
  std::string height;
};

SvgRoot parse_svg(std::string_view bytes);

// The PDF drawn at 72 dpi by pdftoppm; none when it cannot read it.
std::optional<Image> render_pdf(std::string_view pdf, const std::filesystem::path& pdftoppm);

}  // namespace pilnet::test
