#include "console/scripted_terminal.hpp"

namespace pilnet {

void ScriptedTerminal::type(std::string_view keys) {
  for (const char ch : keys) keys_.push_back(Key::character(static_cast<std::uint8_t>(ch)));
}

void ScriptedTerminal::present(const Screen& screen) {
  ++presents_;
  last_ = screen;
}

Key ScriptedTerminal::read_key() {
  if (keys_.empty()) throw ScriptExhausted{};
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool ScriptedTerminal::take_break() {
  const bool pending = break_pending_;
  break_pending_ = false;
  return pending;
}

}  // namespace pilnet
