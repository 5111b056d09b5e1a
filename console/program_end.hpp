// How the program ends: whoever ends it throws this, and main catches it,
// restores the terminal and returns the code. No library code calls exit.
#pragma once

namespace pilnet {

struct ProgramEnd {
  int exit_code;
};

inline constexpr int kExitQuit = 0;
inline constexpr int kExitBreak = 255;

}  // namespace pilnet
