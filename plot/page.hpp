// What every picture has: a white ground and a title along its top, on more
// lines than one where the picture is too narrow for it.
#pragma once

#include <string>

#include "plot/annotation.hpp"
#include "plot/canvas.hpp"
#include "plot/measures.hpp"
#include "plot/output.hpp"

namespace pilnet::plot {

// The title's lines on a picture of the size.
TextLines title_lines(Canvas& measure, const std::string& title, Size size, const Measures& m);

// Where the picture's content starts below the title (none takes no room).
double below_title(Canvas& measure, const std::string& title, Size size, const Measures& m);

// The ground, and the title centred at the top.
void draw_page(Canvas& canvas, const std::string& title, Size size, const Measures& m);

}  // namespace pilnet::plot
