// The real terminal, on ncursesw. Its implementation is the only place that
// includes curses; nothing else sees its macros or types.
//
// It takes the terminal over on construction and gives it back, as it was found,
// on destruction, so the object is the guard that restores the terminal on every
// normal exit path and on unwinding. A crash signal restores it from a handler
// and then takes its default action. One instance at a time: the signal state it
// keeps is the process's.
#pragma once

#include <memory>
#include <stdexcept>

#include "console/terminal.hpp"

namespace pilnet {

// The terminal cannot be used (unknown terminal type, no cursor addressing).
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal: alternate screen, raw keys, colours, signal
  // handlers. Throws TerminalUnavailable when the terminal cannot be used.
  NcursesTerminal();
  // Gives the terminal back as it was found.
  ~NcursesTerminal() override;

  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // Sends what changed since the last picture, in one refresh. While the terminal
  // is smaller than 80x25 it keeps the picture and shows a message instead.
  void present(const Screen& screen) override;

  // Waits for a key. Ctrl-C and SIGINT give the break key; SIGTERM and SIGHUP
  // (or the terminal going away) throw ProgramEnd with 128 plus the signal's
  // number. A resize is handled here: the picture is drawn anew. Keys typed while
  // the terminal is too small to show the picture are dropped, all but the break.
  // Ctrl-Z and SIGTSTP suspend here: the terminal is given back as at the end,
  // the process stops, and once continued the whole picture is drawn again.
  Key read_key() override;

  // True once after a SIGINT that no key read has reported yet.
  bool take_break() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pilnet
