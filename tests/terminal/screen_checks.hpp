// What the end-to-end tests of whole screens share: rows and cell colours as
// the terminal shows them, the reference design typed in, and the two terminal
// types every screen is checked on.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "tests/terminal/tmux_session.hpp"

namespace pilnet::e2e {

struct ExpectedRow {
  int row;
  const char* text;  // the row as the terminal shows it, trailing blanks removed
};

struct Look {
  const char* what;
  int column, row;
  int text, background;  // PC colours
};

void expect_rows(const TmuxSession& tmux, std::span<const ExpectedRow> rows);
void expect_looks(const TmuxSession& tmux, std::span<const Look> looks);

// At the first prompt: the seven inputs of the reference design, each with Enter.
void type_reference_design(const TmuxSession& tmux);

// A test run once on a 16-or-more-colour terminal and once on an 8-colour one
// (bright text through bold); the parameter is TERM. Skipped without tmux.
class OnColourTerminals : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  }
};

inline const auto kColourTerminals = ::testing::Values("xterm-256color", "xterm");

inline std::string colour_terminal_name(const ::testing::TestParamInfo<const char*>& info) {
  return std::string(info.param) == "xterm" ? "EightColours" : "SixteenOrMoreColours";
}

}  // namespace pilnet::e2e
