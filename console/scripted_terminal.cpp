#include "console/scripted_terminal.hpp"

namespace pilnet {

void ScriptedTerminal::type(std::string_view keys) {
  for (const char ch : keys) press(Key::character(static_cast<std::uint8_t>(ch)));
}

void ScriptedTerminal::suspend() {
  events_.push_back({Key{}, true});
  ++suspensions_queued_;
}

void ScriptedTerminal::present(const Screen& screen) {
  ++presents_;
  last_ = screen;
}

Key ScriptedTerminal::read_key() {
  for (;;) {
    if (events_.empty()) throw ScriptExhausted{};
    const Event event = events_.front();
    events_.pop_front();
    if (!event.suspend) return event.key;
    --suspensions_queued_;
    ++suspensions_;
    continued(last_);
  }
}

bool ScriptedTerminal::take_break() {
  const bool pending = break_pending_;
  break_pending_ = false;
  return pending;
}

}  // namespace pilnet
