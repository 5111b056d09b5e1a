// What a picture is drawn as: its format, its size, and how the drawing went.
#pragma once

#include <string>

namespace pilnet::plot {

enum class Format { Svg, Png, Pdf };

// A picture's size in pixels. A PDF page is drawn at 72 dpi: one pixel is one
// point.
struct Size {
  int width = 900;
  int height = 600;
};
inline constexpr Size kDefaultSize{};
// The smallest picture on which every chart keeps all it shows legible: its
// text at 7 pixels' capitals or more, the Smith chart's grid labels clear of
// each other at a radius of about 100 pixels, the SWR axis's five whole
// numbers, titles on two lines at most. The largest: above it a PNG would
// need more than 64 MB while it is drawn.
inline constexpr Size kSmallestSize{600, 400};
inline constexpr Size kLargestSize{4096, 4096};

constexpr bool size_allowed(Size size) {
  return size.width >= kSmallestSize.width && size.width <= kLargestSize.width &&
         size.height >= kSmallestSize.height && size.height <= kLargestSize.height;
}

enum class Status {
  Done,
  SizeNotAllowed,  // outside kSmallestSize..kLargestSize
  DrawingFailed,   // cairo could not draw or encode the picture
};

// A picture drawn in memory: the whole file's bytes when status is Done.
struct Rendering {
  Status status = Status::Done;
  std::string bytes;
};

}  // namespace pilnet::plot
