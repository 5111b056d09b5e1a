// Where a command writes: its result, its messages, and its pictures.
#pragma once

#include <ostream>

namespace pilnet::plot {
class DrawingSource;
}

namespace pilnet::cli {

struct Streams {
  std::ostream& out;  // the result only, so that it can be piped
  std::ostream& err;  // usage errors and notes, one line each, each starting "pilnet: "
  // What draws a picture: the module the program loads when it first draws,
  // or the plot layer linked in.
  plot::DrawingSource& drawing;
};

}  // namespace pilnet::cli
