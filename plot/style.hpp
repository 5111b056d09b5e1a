// Colours and line styles. The series colours are the Okabe-Ito set, told
// apart by readers with any common colour-vision deficiency and in grey print;
// each series also has its own dash pattern, so no reader depends on colour.
#pragma once

#include <cstddef>

namespace pilnet::plot {

struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

enum class Dash { Solid, Dashed, Dotted, DashDot };

struct SeriesStyle {
  Colour colour;
  Dash dash = Dash::Solid;
};

// The style of the n-th series of a chart: blue solid, vermillion dashed,
// bluish green dotted, reddish purple dash-dot, then orange and sky blue, and
// round again.
SeriesStyle series_style(std::size_t n);

// Okabe-Ito colour from its 0-255 components.
constexpr Colour rgb(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}

inline constexpr Colour kBackground = rgb(255, 255, 255);
inline constexpr Colour kInk = rgb(34, 34, 34);           // text, frames
inline constexpr Colour kGrid = rgb(214, 214, 214);       // major grid lines
inline constexpr Colour kMinorGrid = rgb(236, 236, 236);  // minor grid lines
inline constexpr Colour kShade = rgb(225, 225, 225);      // a shaded interval
// A series' colour laid this thinly over white marks a range behind its data.
inline constexpr double kShadeAlpha = 0.22;

}  // namespace pilnet::plot
