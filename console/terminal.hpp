// What the console needs of a terminal: show a picture, and deliver keys.
#pragma once

#include "console/key.hpp"
#include "console/screen.hpp"

namespace pilnet {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the picture. Called once each time the program is about to wait for a
  // key, so the user never sees a half-drawn pass.
  virtual void present(const Screen& screen) = 0;

  // Waits for the next key. May throw ProgramEnd when the terminal itself asks the
  // program to stop (a hang-up or a termination signal).
  virtual Key read_key() = 0;

  // True once when the break key or an interrupt arrived outside a key read;
  // asking clears it.
  virtual bool take_break() = 0;
};

}  // namespace pilnet
