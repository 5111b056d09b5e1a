// What an SVG drawn by cairo holds, read back for checks of the drawing
// itself: each text, a group of glyph outlines, with the box its ink covers;
// each painted path with its paint and its points. cairo writes text as
// glyphs whose outlines are defined once per font and size (turned with the
// text where it is upright) and placed by <use>; a path's points are in
// pixels, curves given by their control points.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "plot/geometry.hpp"

namespace pilnet::test {

struct SvgText {
  plot::Rect ink;        // the union of its glyphs' outlines
  bool upright = false;  // its glyphs follow one another down the picture
  // How high its font stands across the line: the tallest glyph cairo
  // defined for that font and size, a capital or a figure, an ascender or a
  // bracket where the picture has one, so that "a" counts as tall as "A"
  // beside it would stand.
  double height = 0;
};

struct SvgPath {
  // The paint as cairo writes it: "fill", "fill-opacity", "stroke",
  // "stroke-width", "stroke-dasharray", ... ("fill" is "none" for a stroke).
  std::map<std::string, std::string> style;
  std::vector<std::vector<plot::Point>> subpaths;  // each from its move-to
  plot::Rect bounds;

  bool filled() const;
  bool stroked() const;
  // The style's entry, or "" where it has none.
  std::string paint(const std::string& key) const;
};

struct SvgDrawing {
  std::string error;  // empty when the document is well-formed XML
  std::vector<SvgText> texts;
  std::vector<SvgPath> paths;  // in the order drawn, the background first
};

SvgDrawing read_svg(std::string_view bytes);

// Whether the inner rectangle lies inside the outer one, give or take slack
// pixels.
bool inside(const plot::Rect& inner, const plot::Rect& outer, double slack = 0.5);

// Whether two rectangles share more than slack pixels both ways.
bool overlap(const plot::Rect& a, const plot::Rect& b, double slack = 0.5);

}  // namespace pilnet::test
