// pilnet: designs the Pi-L output network of an RF power amplifier.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/ncurses_terminal.hpp"

int main() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("pilnet: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  int code = 0;
  try {
    pilnet::NcursesTerminal terminal;
    pilnet::Console console(terminal);
    pilnet::DesignState state;
    code = pilnet::run_program(console, state);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pilnet: %s\n", e.what());
    return 70;
  }
  return code;
}
