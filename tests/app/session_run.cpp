#include "session_run.hpp"

namespace pilnet::testing {

std::string design_keys(std::string_view f, std::string_view p, std::string_view v,
                        std::string_view r3, std::string_view theta, std::string_view beta,
                        std::string_view qi) {
  std::string keys = "e";
  for (const std::string_view value : {f, p, v, r3, theta, beta, qi}) {
    keys += value;
    keys += '\r';
  }
  return keys;
}

void SessionRun::run(std::string_view keys) {
  term.type(keys);
  try {
    exit_code_ = run_program(con, state);
    waiting_ = false;
  } catch (const ScriptExhausted&) {
    waiting_ = true;
  }
}

std::string SessionRun::text(int column, int r, int length) const {
  return row(r).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

std::pair<int, int> SessionRun::cursor() const {
  return {con.screen().cursor_column(), con.screen().cursor_row()};
}

}  // namespace pilnet::testing
