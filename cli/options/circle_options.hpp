// The options of the commands that retune an SWR circle of loads around R3:
// the circle's SWR (--swr) and the number of its loads (--steps).
#pragma once

#include "cli/parse/command_line.hpp"

namespace pilnet::cli {

class CircleOptions {
 public:
  // Adds --swr and --steps, with these defaults, to the command. The object
  // must outlive the parse and stay where it is.
  CircleOptions(CommandLine& command, double default_swr, int default_steps);
  CircleOptions(const CircleOptions&) = delete;
  CircleOptions& operator=(const CircleOptions&) = delete;

  double swr() const { return swr_; }
  int steps() const { return steps_; }

 private:
  double swr_;
  int steps_;
};

}  // namespace pilnet::cli
