// The real terminal, on ncursesw. Its implementation is the only place that
// includes curses; nothing else sees its macros or types.
#pragma once

#include <memory>

#include "console/terminal.hpp"

namespace pilnet {

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal (alternate screen, raw keys, colours, signal flags).
  NcursesTerminal();
  // Gives the terminal back as it was found.
  ~NcursesTerminal() override;

  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void present(const Screen& screen) override;
  Key read_key() override;
  bool take_break() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pilnet
