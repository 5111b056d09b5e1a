// pilnet: designs the Pi-L output network of an RF power amplifier.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>

#include "app/program.hpp"
#include "cli/exit_codes.hpp"
#include "cli/run_cli.hpp"
#include "console/console.hpp"
#include "console/ncurses_terminal.hpp"
#include "console/program_end.hpp"
#include "plot/drawing_module.hpp"

#if defined(__SANITIZE_ADDRESS__)
// ncurses keeps a few allocations to the end by design: the tree in which it
// caches parsed terminfo strings, and the screen set up for a terminal type it
// then rejects; so does fontconfig, for the fonts cairo looked up in a
// picture. They are not ours to free; the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libtinfo.so\nleak:libncursesw.so\nleak:tsearch\nleak:libfontconfig.so\n";
}
// Quietly: standard error carries the program's own messages.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif

// With arguments, a command that reports on standard output; the terminal is
// never touched. The drawing module is loaded only by a command that draws.
int run_command(int argc, char** argv) {
  try {
    pilnet::plot::DrawingModule drawing(pilnet::plot::drawing_module_paths(), PILNET_VERSION);
    return pilnet::cli::run_cli(argc, argv, std::cout, std::cerr, drawing);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pilnet: %s\n", e.what());
  } catch (...) {
    std::fputs("pilnet: unexpected error\n", stderr);
  }
  return pilnet::cli::kExitInternal;
}

int main(int argc, char** argv) {
  if (argc > 1) return run_command(argc, argv);
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("pilnet: standard input and output must be a terminal\n", stderr);
    return pilnet::cli::kExitNoTerminal;
  }
  int code = pilnet::cli::kExitDone;
  try {
    // The terminal object is the guard: leaving this block, by return or by an
    // exception, gives the terminal back before anything below is written.
    pilnet::NcursesTerminal terminal;
    pilnet::Console console(terminal);
    pilnet::DesignState state;
    code = pilnet::run_program(console, state);
  } catch (const pilnet::TerminalUnavailable& e) {
    std::fprintf(stderr, "pilnet: %s\n", e.what());
    return pilnet::cli::kExitNoTerminal;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pilnet: %s\n", e.what());
    return pilnet::cli::kExitInternal;
  } catch (...) {
    std::fputs("pilnet: unexpected error\n", stderr);
    return pilnet::cli::kExitInternal;
  }
  // The break key's "^C" went to the alternate screen, which is gone: say it
  // again where the user can see why the program ended.
  if (code == pilnet::cli::kExitBreak) std::fputs("^C\n", stdout);
  return code;
}
