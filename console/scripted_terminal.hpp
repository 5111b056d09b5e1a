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
  void press(Key key) { events_.push_back({key, false}); }
  // An interrupt from outside, noticed at the next output or key read.
  void interrupt() { break_pending_ = true; }
  // The user suspends the program at this point of the script and continues
  // it: as a real terminal does, this one then draws its last picture again,
  // and continued() is told so.
  void suspend();

  void present(const Screen& screen) override;
  Key read_key() override;
  bool take_break() override;

  int presents() const { return presents_; }
  const Screen& last_presented() const { return last_; }
  // Keys not yet read, without the suspensions between them.
  std::size_t keys_left() const { return events_.size() - suspensions_queued_; }
  int suspensions() const { return suspensions_; }

 protected:
  // After a suspension, with the picture drawn again.
  virtual void continued(const Screen& /*drawn_again*/) {}

 private:
  struct Event {
    Key key;
    bool suspend;
  };
  std::deque<Event> events_;
  std::size_t suspensions_queued_ = 0;
  int suspensions_ = 0;
  bool break_pending_ = false;
  int presents_ = 0;
  Screen last_;
};

}  // namespace pilnet
