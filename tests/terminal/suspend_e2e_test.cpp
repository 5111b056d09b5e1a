// Suspending the real program, as a job of a shell with job control: Ctrl-Z or
// SIGTSTP stops it with the terminal given back as at the end, SIGCONT brings
// the same picture back and typing goes on, a stop sent during a burst of keys
// is never lost, and a stopped program that is ended and continued (what
// `kill %1` does) ends with its signal's code.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/terminal/screen_checks.hpp"

namespace pilnet {
namespace {

using e2e::TmuxSession;

constexpr std::string_view kDesignMenu = " Hit F,0,V,E,P,L,I to change data.";

// Every cell with its colours, and the cursor.
struct Picture {
  std::vector<std::vector<e2e::CellLook>> cells;
  std::string cursor;
};

Picture picture(const TmuxSession& tmux) {
  return {tmux.styled_rows(), tmux.format("#{cursor_x},#{cursor_y}")};
}

// The same to the eye. A blank shows no text colour, and tmux reports no colour
// for blanks that an erase escape cleared (which a full redraw uses more): such
// a blank matches any blank.
bool looks_the_same(const e2e::CellLook& a, const e2e::CellLook& b) {
  if (a.glyph != b.glyph || a.reverse != b.reverse) return false;
  if (a.glyph != " ") return a.fg == b.fg && a.bold == b.bold && a.bg == b.bg;
  return a.bg == b.bg || a.bg == -1 || b.bg == -1;
}

bool looks_the_same(const Picture& a, const Picture& b) {
  if (a.cursor != b.cursor || a.cells.size() != b.cells.size()) return false;
  for (std::size_t r = 0; r < a.cells.size(); ++r) {
    if (a.cells[r].size() != b.cells[r].size()) return false;
    for (std::size_t c = 0; c < a.cells[r].size(); ++c) {
      if (!looks_the_same(a.cells[r][c], b.cells[r][c])) return false;
    }
  }
  return true;
}

class Suspend : public e2e::OnColourTerminals {
 protected:
  void start() {
    e2e::PaneOptions options;
    options.term = GetParam();
    tmux_.emplace("stty -g > modes-before; " + e2e::shell_quote(FOREGROUND_JOB) +
                      " sh -c 'echo $$ > pid; exec \"$0\"' " + e2e::shell_quote(PILNET_BINARY) +
                      "; echo $? > exit-code.part; stty -g > modes-after; "
                      "mv exit-code.part exit-code; exec sleep 3600",
                  options);
    ASSERT_TRUE(tmux().wait_for_text("E(nter data now)")) << tmux().dump();
    ASSERT_TRUE(tmux().wait_for_file("pid"));
    pid_ = static_cast<pid_t>(std::stol(tmux().read_file("pid")));
  }

  // The same typed at the prompt of an interactive shell with job control,
  // which takes the terminal back while the program is stopped.
  void start_in_shell() {
    e2e::PaneOptions options;
    options.term = GetParam();
    tmux_.emplace("PS1='$ ' exec bash --norc --noprofile --noediting -i", options);
    ASSERT_TRUE(tmux().wait_for_text("$")) << tmux().dump();
    tmux().type("stty -g > modes-before; sh -c 'echo $$ > pid; exec \"$0\"' " +
                e2e::shell_quote(PILNET_BINARY) + "\r");
    ASSERT_TRUE(tmux().wait_for_text("E(nter data now)")) << tmux().dump();
    ASSERT_TRUE(tmux().wait_for_file("pid"));
    pid_ = static_cast<pid_t>(std::stol(tmux().read_file("pid")));
  }

  const TmuxSession& tmux() const { return *tmux_; }

  void enter_the_reference_design() const {
    tmux().send_keys({"E"});
    e2e::type_reference_design(tmux());
    ASSERT_TRUE(tmux().wait_for_row(25, kDesignMenu)) << tmux().dump();
  }

  // The process state from /proc: R, S, T (stopped), Z; '?' once it is gone,
  // also while it goes.
  char state() const {
    const std::string path = "/proc/" + std::to_string(pid_) + "/stat";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return '?';
    std::array<char, 512> text{};
    const std::size_t length = std::fread(text.data(), 1, text.size() - 1, file);
    std::fclose(file);
    const std::string_view stat(text.data(), length);
    const auto end_of_name = stat.rfind(')');
    return end_of_name == std::string_view::npos || end_of_name + 2 >= stat.size()
               ? '?'
               : stat[end_of_name + 2];
  }

  bool stopped() const {
    return tmux().wait_until([&] { return state() == 'T'; });
  }

  // The terminal's modes now, read from outside while the program is stopped.
  std::string pane_modes() const {
    const std::string command = "stty -g < " + e2e::shell_quote(tmux().format("#{pane_tty}")) +
                                " > " + e2e::shell_quote(tmux().path("modes-now").string());
    if (std::system(command.c_str()) != 0) return "stty failed";
    return tmux().read_file("modes-now");
  }

  // Cooked mode and echo as before the start, the normal screen, the cursor
  // shown, cursor and keypad keys in their normal mode.
  void expect_given_back() const {
    const std::string before = tmux().read_file("modes-before");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(pane_modes(), before);
    expect_normal_screen();
  }

  // What the program last wrote may still be on its way through tmux.
  void expect_normal_screen() const {
    const std::string wanted = "alternate 0, cursor 1, keypad 0 0";
    const auto look = [&] {
      return tmux().format(
          "alternate #{alternate_on}, cursor #{cursor_flag}, keypad #{keypad_cursor_flag} "
          "#{keypad_flag}");
    };
    EXPECT_TRUE(tmux().wait_until([&] { return look() == wanted; })) << look();
  }

  // Stops the program the given way, checks the terminal, continues it and
  // waits for the picture it had.
  void stop_and_continue(const char* where, const std::function<void()>& stop) const {
    SCOPED_TRACE(where);
    const Picture before = picture(tmux());
    stop();
    ASSERT_TRUE(stopped()) << "state " << state() << "\n" << tmux().dump();
    expect_given_back();
    ASSERT_EQ(kill(pid_, SIGCONT), 0);
    EXPECT_TRUE(tmux().wait_until([&] { return looks_the_same(picture(tmux()), before); }))
        << tmux().dump();
    EXPECT_EQ(tmux().format("#{alternate_on}"), "1");
  }

  std::optional<int> exit_code() const {
    if (!tmux().wait_for_file("exit-code")) return std::nullopt;
    return std::stoi(tmux().read_file("exit-code"));
  }

  void expect_restored_at_the_end() const {
    EXPECT_EQ(tmux().read_file("modes-after"), tmux().read_file("modes-before"));
    expect_normal_screen();
  }

  void kill_now(int sig) const { ASSERT_EQ(kill(pid_, sig), 0); }

  std::optional<TmuxSession> tmux_;
  pid_t pid_ = 0;
};

TEST_P(Suspend, CtrlZOnTheDesignAndTuneUpScreensAndInTheMiddleOfANumber) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(enter_the_reference_design());
  const auto ctrl_z = [&] { tmux().send_keys({"C-z"}); };
  stop_and_continue("design screen", ctrl_z);

  tmux().send_keys({"Y"});
  ASSERT_TRUE(tmux().wait_for_row(25, "M(ain program)")) << tmux().dump();
  stop_and_continue("tune-up screen", ctrl_z);

  tmux().send_keys({"M"});
  ASSERT_TRUE(tmux().wait_for_row(25, kDesignMenu)) << tmux().dump();
  tmux().send_keys({"F"});
  ASSERT_TRUE(tmux().wait_for_row(25, "Enter frequency")) << tmux().dump();
  tmux().type("7.1");
  ASSERT_TRUE(tmux().wait_for_row(25, "....   7.1")) << tmux().dump();
  stop_and_continue("typing a number", ctrl_z);

  tmux().type("5");
  tmux().send_keys({"Enter"});
  ASSERT_TRUE(tmux().wait_for_row(2, "    7.15 ")) << tmux().dump();
  tmux().send_keys({"NPage"});  // its second code is Q: the keypad works again
  EXPECT_EQ(exit_code(), 0);
  expect_restored_at_the_end();
}

// A burst of step keys, each a recomputation and a redraw, with SIGTSTP sent
// while it is being worked through: the program stops every time, and after
// SIGCONT finishes the burst.
TEST_P(Suspend, ASigtstpDuringABurstOfKeysIsNeverLost) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(enter_the_reference_design());
  std::string burst;
  for (int i = 0; i < 300; ++i) burst += "12";
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    tmux().type(burst + "F");
    kill_now(SIGTSTP);
    ASSERT_TRUE(stopped()) << "state " << state() << "\n" << tmux().dump();
    expect_given_back();
    kill_now(SIGCONT);
    ASSERT_TRUE(tmux().wait_for_row(25, "Enter frequency")) << tmux().dump();
    tmux().type("3.5\r");
    ASSERT_TRUE(tmux().wait_for_row(25, kDesignMenu)) << tmux().dump();
  }
  tmux().send_keys({"q"});
  EXPECT_EQ(exit_code(), 0);
  expect_restored_at_the_end();
}

TEST_P(Suspend, AStoppedProgramEndedAndContinuedEndsWithTheSignalsCode) {
  for (const auto& [sig, code] : {std::pair{SIGTERM, 143}, {SIGHUP, 129}}) {
    SCOPED_TRACE(sigabbrev_np(sig));
    ASSERT_NO_FATAL_FAILURE(start());
    kill_now(SIGTSTP);
    ASSERT_TRUE(stopped()) << tmux().dump();
    kill_now(sig);
    kill_now(SIGCONT);
    EXPECT_EQ(exit_code(), code) << tmux().dump();
    expect_restored_at_the_end();
  }
}

// Ctrl-Z, fg, typing, Ctrl-Z again and `kill %1`: continued in the background
// by the shell's SIGCONT, the program ends with 143 and does not stop again on
// the terminal the shell now holds.
TEST_P(Suspend, AsTheJobOfAShellCtrlZFgAndKill) {
  ASSERT_NO_FATAL_FAILURE(start_in_shell());
  ASSERT_NO_FATAL_FAILURE(enter_the_reference_design());
  const Picture before = picture(tmux());
  tmux().send_keys({"C-z"});
  ASSERT_TRUE(stopped()) << tmux().dump();
  EXPECT_TRUE(tmux().wait_for_text("Stopped")) << tmux().dump();
  expect_normal_screen();

  tmux().type("fg\r");
  EXPECT_TRUE(tmux().wait_until([&] { return looks_the_same(picture(tmux()), before); }))
      << tmux().dump();
  tmux().send_keys({"2"});
  EXPECT_TRUE(tmux().wait_for_row(2, "    3.52 ")) << tmux().dump();

  tmux().send_keys({"C-z"});
  ASSERT_TRUE(stopped()) << tmux().dump();
  tmux().type("kill %1\r");
  // Ended: a zombie until the shell has reaped it, then gone.
  EXPECT_TRUE(tmux().wait_until([&] { return state() == 'Z' || state() == '?'; }))
      << "state " << state();
  tmux().type("jobs; stty -g > modes-after\r");
  EXPECT_TRUE(tmux().wait_for_text("Exit 143")) << tmux().dump();
  ASSERT_TRUE(tmux().wait_for_file("modes-after"));
  EXPECT_TRUE(tmux().wait_until(
      [&] { return tmux().read_file("modes-after") == tmux().read_file("modes-before"); }));
  expect_normal_screen();
}

INSTANTIATE_TEST_SUITE_P(Terminals, Suspend, e2e::kColourTerminals, e2e::colour_terminal_name);

}  // namespace
}  // namespace pilnet
