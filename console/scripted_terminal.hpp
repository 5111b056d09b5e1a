// A terminal for tests and the fuzzer: keys come from a script. When the script
// runs dry, read_key throws ScriptExhausted, which ends the run so the caller can
// inspect the screen.
#pragma once

#include <deque>
#include <string_view>

#include "console/terminal.hpp"

namespace pilnet {

struct ScriptExhausted {};

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;
  // Each character of the text is one key press; "\r" is Enter.
  explicit ScriptedTerminal(std::string_view keys) { type(keys); }

  void type(std::string_view keys);
  void press(Key key) { keys_.push_back(key); }
  // An interrupt from outside, noticed at the next output or key read.
  void interrupt() { break_pending_ = true; }

  void present(const Screen& screen) override;
  Key read_key() override;
  bool take_break() override;

  int presents() const { return presents_; }
  const Screen& last_presented() const { return last_; }
  std::size_t keys_left() const { return keys_.size(); }

 private:
  std::deque<Key> keys_;
  bool break_pending_ = false;
  int presents_ = 0;
  Screen last_;
};

}  // namespace pilnet
