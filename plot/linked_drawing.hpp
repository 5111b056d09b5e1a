// The drawing of the plot layer as it is linked in: the table the drawing
// module hands out, and a source that gives it at once, for a program that
// draws in process (the tests, the fuzzers).
#pragma once

#include "plot/drawing.hpp"

namespace pilnet::plot {

// render() of each chart kind (plot/render.hpp).
const Drawing& linked_drawing();

class LinkedDrawing final : public DrawingSource {
 public:
  DrawingLoad load() override { return {&linked_drawing(), {}}; }
};

}  // namespace pilnet::plot
