// Where a command writes: its result, and its messages.
#pragma once

#include <ostream>

namespace pilnet::cli {

struct Streams {
  std::ostream& out;  // the result only, so that it can be piped
  std::ostream& err;  // usage errors and notes, one line each, each starting "pilnet: "
};

}  // namespace pilnet::cli
