// Runs whole sessions of the program in-process on a scripted terminal.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/program.hpp"
#include "console/scripted_terminal.hpp"
#include "screens/panel_field.hpp"

namespace pilnet::testing {

// The keys that take the program from its start to the design menu with the
// reference design: F 3.5, P 400, V 2000, R3 50, THETA 135, BETA 60, QI 200.
inline constexpr std::string_view kReferenceDesign = "e3.5\r400\r2000\r50\r135\r60\r200\r";

// Keys for a design of one's own, typed as the seven prompts take them.
std::string design_keys(std::string_view f, std::string_view p, std::string_view v,
                        std::string_view r3, std::string_view theta, std::string_view beta,
                        std::string_view qi);

// A screen row's text: the given text with blanks to column 80.
inline std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

class SessionRun {
 public:
  // Types the keys and runs the program from its start until it ends or the
  // keys run out; waiting() tells which. Keys pressed before run() come first.
  explicit SessionRun(std::string_view keys) { run(keys); }
  // The same, with keys that have no character (extended keys, break) after them.
  SessionRun(std::string_view keys, std::initializer_list<Key> then) {
    term.type(keys);
    for (const Key key : then) press(key);
    run();
  }
  SessionRun() = default;

  void press(Key key) { term.press(key); }
  void run(std::string_view keys = {});

  bool waiting() const { return waiting_; }
  int exit_code() const { return exit_code_; }

  // What the user sees: 80 characters of a row, or part of it (1-based columns).
  std::string row(int r) const { return con.screen().row_text(r); }
  std::string text(int column, int r, int length) const;
  // A panel field's cells, for a panel whose window begins at screen row top.
  std::string shown(const PanelField& f, int top = 1) const {
    return text(f.column, top + f.row - 1, f.width);
  }
  const Cell& cell(int column, int r) const { return con.screen().at(column, r); }
  std::pair<int, int> cursor() const;

  ScriptedTerminal term;
  Console con{term};
  DesignState state;

 private:
  bool waiting_ = false;
  int exit_code_ = -1;
};

}  // namespace pilnet::testing
