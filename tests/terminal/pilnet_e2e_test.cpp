// The built program in a real terminal (a tmux pane): it starts, shows its
// screen in the right colours, takes keys, ends on Q, the break key and signals
// with the right codes, and always leaves the terminal as it found it.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "tests/terminal/tmux_session.hpp"

namespace pilnet {
namespace {

using e2e::TmuxSession;

constexpr std::string_view kTitle = "Pi-L & Pi OUTPUT NETWORKS FOR RF POWER AMPLIFIERS";
constexpr std::string_view kBanner =
    " pilnet: designing and tuning the Pi-L output network of an RF power amplifier";
constexpr std::string_view kIntroMenu = " E(nter data now),  M(ore notes),  Q(uit program) ....";

// Runs pilnet in the pane: its process id goes to "pid" (the inner shell execs
// it), the terminal's modes before and after to "modes-before" and
// "modes-after", then its exit code to "exit-code". The pane stays alive after
// it, so that the terminal's state can be read as the user would find it.
std::string pilnet_in_pane(std::string_view redirections = "") {
  return "ulimit -c 0; stty -g > modes-before; sh -c 'echo $$ > pid; exec \"$0\"' " +
         e2e::shell_quote(PILNET_BINARY) + " " + std::string(redirections) +
         "; code=$?; stty -g > modes-after; echo $code > exit-code.part; "
         "mv exit-code.part exit-code; exec sleep 3600";
}

class PilnetInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  }

  static void expect_first_screen(const TmuxSession& tmux) {
    ASSERT_TRUE(tmux.wait_for_row(25, kIntroMenu)) << tmux.dump();
    EXPECT_EQ(tmux.row(3), "                " + std::string(kTitle)) << tmux.dump();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
  }

  // The terminal as the program found it: same modes, normal screen, cursor
  // shown, cursor and keypad keys back in their normal mode.
  static void expect_terminal_restored(const TmuxSession& tmux) {
    const std::string before = tmux.read_file("modes-before");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(tmux.read_file("modes-after"), before);
    EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");
    EXPECT_EQ(tmux.format("#{keypad_cursor_flag} #{keypad_flag}"), "0 0");
  }

  static std::optional<int> exit_code(const TmuxSession& tmux) {
    if (!tmux.wait_for_file("exit-code")) return std::nullopt;
    return std::stoi(tmux.read_file("exit-code"));
  }

  static pid_t program_pid(const TmuxSession& tmux) {
    return static_cast<pid_t>(std::stol(tmux.read_file("pid")));
  }
};

struct TerminalType {
  const char* name;
  const char* term;
  const char* locale;
  bool colours;
  friend void PrintTo(const TerminalType& t, std::ostream* os) {
    *os << t.term << " in " << t.locale;
  }
};

class PilnetOnTerminalType : public PilnetInTmux,
                             public ::testing::WithParamInterface<TerminalType> {};

// The first screen in its colours on a 256-colour terminal, an 8-colour one
// (bright text through bold), a monochrome one, and in a locale that is not
// UTF-8; Q ends with 0.
TEST_P(PilnetOnTerminalType, ShowsTheFirstScreenAndQuitsWithZero) {
  TmuxSession::Options options;
  options.term = GetParam().term;
  options.locale = GetParam().locale;
  const TmuxSession tmux(pilnet_in_pane(), options);
  expect_first_screen(tmux);
  if (GetParam().colours) {
    const auto title = tmux.cell(17, 3);  // the P of the title
    EXPECT_EQ(title.glyph, "P");
    EXPECT_EQ(e2e::pc_text_colour(title), 11);  // light cyan
    EXPECT_EQ(e2e::pc_background(title), 0);
    const auto menu = tmux.cell(2, 25);  // the E of the menu line
    EXPECT_EQ(menu.glyph, "E");
    EXPECT_EQ(e2e::pc_text_colour(menu), 10);             // light green
    EXPECT_EQ(e2e::pc_background(menu), 4);               // on red
    EXPECT_EQ(e2e::pc_background(tmux.cell(1, 3)), 0);    // blanks before the title
    EXPECT_EQ(e2e::pc_background(tmux.cell(56, 25)), 4);  // and the blanks ending the menu
  } else {
    // No colours: text on a coloured background in reverse video, the rest plain.
    const auto menu = tmux.cell(2, 25);
    EXPECT_EQ(menu.glyph, "E");
    EXPECT_TRUE(menu.reverse) << tmux.dump();
    EXPECT_TRUE(tmux.cell(56, 25).reverse);
    const auto title = tmux.cell(17, 3);
    EXPECT_EQ(title.glyph, "P");
    EXPECT_FALSE(title.reverse);
    for (const auto& cell : {menu, title})
      EXPECT_EQ(std::make_pair(cell.fg, cell.bg), std::make_pair(-1, -1));
  }
  EXPECT_EQ(tmux.format("#{cursor_x},#{cursor_y}"), "56,24");  // after the menu line

  tmux.send_keys({"q"});
  EXPECT_EQ(exit_code(tmux), 0);
  expect_terminal_restored(tmux);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, PilnetOnTerminalType,
    ::testing::Values(TerminalType{"Xterm256Colours", "xterm-256color", "C.UTF-8", true},
                      TerminalType{"Xterm8Colours", "xterm", "C.UTF-8", true},
                      TerminalType{"Monochrome", "xterm-mono", "C.UTF-8", false},
                      TerminalType{"CLocale", "xterm-256color", "C", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PilnetInTmux, CtrlCEndsWith255AndSaysSoOnTheNormalScreen) {
  const TmuxSession tmux(pilnet_in_pane());
  expect_first_screen(tmux);
  tmux.send_keys({"C-c"});
  EXPECT_EQ(exit_code(tmux), 255);
  expect_terminal_restored(tmux);
  EXPECT_TRUE(tmux.wait_for_text("^C")) << tmux.dump();
}

struct SignalCase {
  int sig;
  int exit_code;
  friend void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << "SIG" << sigabbrev_np(c.sig) << " gives " << c.exit_code;
  }
};

class PilnetSignal : public PilnetInTmux, public ::testing::WithParamInterface<SignalCase> {};

// SIGINT is the break key; SIGTERM and SIGHUP end the program cleanly; a crash
// restores the terminal from its handler and then dies of the signal.
TEST_P(PilnetSignal, EndsWithItsCodeAndRestoresTheTerminal) {
  const TmuxSession tmux(pilnet_in_pane());
  expect_first_screen(tmux);
  ASSERT_EQ(kill(program_pid(tmux), GetParam().sig), 0);
  EXPECT_EQ(exit_code(tmux), GetParam().exit_code);
  expect_terminal_restored(tmux);
}

INSTANTIATE_TEST_SUITE_P(Signals, PilnetSignal,
                         ::testing::Values(SignalCase{SIGINT, 255}, SignalCase{SIGTERM, 143},
                                           SignalCase{SIGHUP, 129}, SignalCase{SIGSEGV, 139},
                                           SignalCase{SIGABRT, 134}, SignalCase{SIGQUIT, 131}),
                         [](const auto& info) {
                           return std::string(sigabbrev_np(info.param.sig));
                         });

// Closing the terminal window under the program: it ends with 129 as for
// SIGHUP. The shell around it ignores the hang-up so that it lives to record
// the code, and the program inherits that and keeps it: what ends it is the
// terminal going away under its key read, not the signal.
TEST_F(PilnetInTmux, AClosedTerminalEndsWith129) {
  const TmuxSession tmux("trap '' HUP; sh -c 'echo $$ > pid; exec \"$0\"' " +
                         e2e::shell_quote(PILNET_BINARY) +
                         "; echo $? > exit-code.part; mv exit-code.part exit-code");
  expect_first_screen(tmux);
  tmux.kill_pane();
  EXPECT_EQ(exit_code(tmux), 129);
}

TEST_F(PilnetInTmux, ResizeBelow80x25ShowsTheSizeNeededUntilItIsLargeEnough) {
  const TmuxSession tmux(pilnet_in_pane());
  expect_first_screen(tmux);

  tmux.resize(60, 20);
  ASSERT_TRUE(tmux.wait_for_row(1, "pilnet needs a terminal of 80x25; this one is 60x20."))
      << tmux.dump();
  EXPECT_EQ(tmux.row(3), "") << tmux.dump();

  tmux.resize(100, 30);  // larger: the picture at the top left, nothing else
  ASSERT_TRUE(tmux.wait_for_row(25, kIntroMenu)) << tmux.dump();
  EXPECT_EQ(tmux.row(1), kBanner);
  EXPECT_EQ(tmux.row(3), "                " + std::string(kTitle));
  EXPECT_EQ(tmux.row(26), "");
  EXPECT_EQ(e2e::pc_text_colour(tmux.cell(17, 3)), 11);

  tmux.send_keys({"Q"});
  EXPECT_EQ(exit_code(tmux), 0);
  expect_terminal_restored(tmux);
}

// Started too small, it says so at once and drops the keys typed then (the user
// cannot see what they would do); at 80x25 the first screen comes and Q works.
TEST_F(PilnetInTmux, StartedTooSmallItWaitsForTheTerminalToGrow) {
  TmuxSession::Options options;
  options.columns = 79;
  const TmuxSession tmux(pilnet_in_pane(), options);
  ASSERT_TRUE(tmux.wait_for_text("pilnet needs a terminal of 80x25; this one is 79x25."))
      << tmux.dump();
  tmux.send_keys({"q"});
  tmux.resize(80, 25);
  expect_first_screen(tmux);
  EXPECT_EQ(tmux.format("#{pane_dead}"), "0");
  tmux.send_keys({"q"});
  EXPECT_EQ(exit_code(tmux), 0);
  expect_terminal_restored(tmux);
}

// A typed line with Esc and Enter, a menu key, and a two-code key: PgDn's second
// code 81 is the letter Q, which quits from the design menu.
TEST_F(PilnetInTmux, TypedLinesAndKeysReachTheProgram) {
  const TmuxSession tmux(pilnet_in_pane());
  expect_first_screen(tmux);
  tmux.send_keys({"E"});
  ASSERT_TRUE(tmux.wait_for_row(25, "Enter frequency, Megahertz")) << tmux.dump();
  tmux.type("12é");  // shown through code page 437 and back
  ASSERT_TRUE(tmux.wait_for_row(25, "Megahertz ....   12é")) << tmux.dump();
  tmux.send_keys({"Escape"});  // erases the line
  tmux.type("3.5");
  tmux.send_keys({"Enter"});
  ASSERT_TRUE(tmux.wait_for_row(25, "Enter maximum RF power output")) << tmux.dump();
  EXPECT_NE(tmux.row(2).find(" 3.500 "), std::string::npos) << tmux.dump();

  tmux.type("400\r2000\r50\r135\r60\r200\r");
  ASSERT_TRUE(tmux.wait_for_row(25, "Hit F,0,V,E,P,L,I to change data.")) << tmux.dump();
  EXPECT_NE(tmux.row(2).find("    3.50 "), std::string::npos) << tmux.dump();
  tmux.send_keys({"2"});  // frequency up by 0.5 %
  ASSERT_TRUE(tmux.wait_for_row(2, "    3.52 ")) << tmux.dump();

  tmux.send_keys({"NPage"});
  EXPECT_EQ(exit_code(tmux), 0);
  expect_terminal_restored(tmux);
}

// In a locale of one byte a character, each byte of a typed character the
// locale does not know shows as "?", and the keys after it still arrive.
TEST_F(PilnetInTmux, TypedBytesALocaleDoesNotKnowShowAsStandIns) {
  TmuxSession::Options options;
  options.locale = "C";
  const TmuxSession tmux(pilnet_in_pane(), options);
  expect_first_screen(tmux);
  tmux.send_keys({"E"});
  ASSERT_TRUE(tmux.wait_for_row(25, "Enter frequency, Megahertz")) << tmux.dump();
  tmux.type("1\u00e92");
  ASSERT_TRUE(tmux.wait_for_row(25, "Megahertz ....   1??2")) << tmux.dump();
  tmux.send_keys({"C-c"});
  EXPECT_EQ(exit_code(tmux), 255);
  expect_terminal_restored(tmux);
}

struct RefusalCase {
  const char* name;
  const char* redirections;
  const char* term;
  const char* message;
  const char* output_file;  // where standard output went, when not to the pane
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class PilnetRefuses : public PilnetInTmux, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing drawn, one line on standard error, exit code 1.
TEST_P(PilnetRefuses, WithOneLineAndExitCodeOne) {
  TmuxSession::Options options;
  options.term = GetParam().term;
  const TmuxSession tmux(pilnet_in_pane(std::string(GetParam().redirections) + " 2> errors"),
                         options);
  EXPECT_EQ(exit_code(tmux), 1);
  EXPECT_EQ(tmux.read_file("errors"), std::string("pilnet: ") + GetParam().message + "\n");
  if (GetParam().output_file != nullptr) {
    ASSERT_TRUE(std::filesystem::exists(tmux.path(GetParam().output_file)));
    EXPECT_EQ(tmux.read_file(GetParam().output_file), "");
  }
  // Nothing reached the pane: no picture, no message, no escape that shows.
  for (const std::string& row : tmux.rows()) EXPECT_EQ(row, "") << tmux.dump();
  expect_terminal_restored(tmux);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PilnetRefuses,
    ::testing::Values(RefusalCase{"StdinNotATerminal", "< /dev/null", "xterm-256color",
                                  "standard input and output must be a terminal", nullptr},
                      RefusalCase{"StdoutNotATerminal", "> output", "xterm-256color",
                                  "standard input and output must be a terminal", "output"},
                      RefusalCase{"UnknownTerminalType", "", "no-such-terminal",
                                  "cannot use the terminal type \"no-such-terminal\"", nullptr},
                      RefusalCase{"NoCursorAddressing", "", "dumb",
                                  "cannot use the terminal type \"dumb\": it has no cursor "
                                  "addressing",
                                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pilnet
