// Typed lines in a real terminal: a pasted Tab-separated row fills the prompts
// in turn, a character the console cannot show, or bytes that make no
// character, stay visible and make the entry unreadable, and Backspace after the line has scrolled
// the prompt row brings back what it is about to erase.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tests/terminal/screen_checks.hpp"

namespace pilnet {
namespace {

using e2e::TmuxSession;

constexpr std::string_view kVoltsPrompt = " Enter RF amplitude at the anode, peak volts ....";

class TypedLineInTerminal : public e2e::OnColourTerminals {
 protected:
  void start() {
    e2e::PaneOptions options;
    options.term = GetParam();
    tmux_.emplace(e2e::shell_quote(PILNET_BINARY) + "; exec sleep 3600", options);
    ASSERT_TRUE(tmux().wait_for_text("E(nter data now)")) << tmux().dump();
    tmux().send_keys({"E"});
    ASSERT_TRUE(tmux().wait_for_row(25, "Enter frequency")) << tmux().dump();
  }
  const TmuxSession& tmux() const { return *tmux_; }

  // The frequency prompt shows what was typed as given; Enter asks for the
  // frequency again, and a plain number then sets it.
  void expect_asked_for_again(std::string_view shown) const {
    ASSERT_TRUE(tmux().wait_for_row(25, "Megahertz ....   " + std::string(shown))) << tmux().dump();
    tmux().send_keys({"Enter"});
    ASSERT_TRUE(tmux().wait_until([&] {
      return tmux().row(25) == " Enter frequency, Megahertz ....";
    })) << tmux().dump();
    tmux().type("1.2\r");
    ASSERT_TRUE(tmux().wait_for_row(25, "Enter maximum RF power output")) << tmux().dump();
    EXPECT_NE(tmux().row(2).find(" 1.200 "), std::string::npos) << tmux().dump();
  }

  std::optional<TmuxSession> tmux_;
};

TEST_P(TypedLineInTerminal, ARowOfTabSeparatedInputsGivesTheirDesign) {
  ASSERT_NO_FATAL_FAILURE(start());
  tmux().type("3.5\t400\t2000\t50\t135\t60\t200");
  tmux().send_keys({"Enter"});
  ASSERT_TRUE(tmux().wait_for_row(25, " Hit F,0,V,E,P,L,I to change data.")) << tmux().dump();
  const std::array<e2e::ExpectedRow, 5> results = {{
      {8, "            Tune capacitor C1    73.4  pF"},
      {9, "     Pi-section inductance L1   32.15  uH     Power lost in L1  18.7  watts"},
      {10, "            Load capacitor C2   685.5  pF        C2 Peak Volts   386  Vpk"},
      {11, "      L-section inductance L2    3.94  uH     Power lost in L2   3.3  watts"},
      {16, "                  Power transfer efficiency    94.5  percent, Pout/Pin"},
  }};
  e2e::expect_rows(tmux(), results);
}

TEST_P(TypedLineInTerminal, ACharacterThatCannotBeShownIsKeptVisibleAndAskedForAgain) {
  ASSERT_NO_FATAL_FAILURE(start());
  tmux().type("1\u4e2d0");
  expect_asked_for_again("1?0");
}

// In a UTF-8 locale, bytes that make no character (a terminal sending Latin-1,
// say) show as one stand-in per broken sequence: a lone Latin-1 e acute, a
// character cut short by the next digit, and one cut short by a cursor key.
TEST_P(TypedLineInTerminal, BytesThatMakeNoCharacterAreKeptVisibleAndAskedForAgain) {
  ASSERT_NO_FATAL_FAILURE(start());
  tmux().type("1");
  tmux().send_keys({"-H", "e9"});
  tmux().type("2");
  tmux().send_keys({"-H", "e4", "b8"});
  tmux().type("3");
  tmux().send_keys({"-H", "e4"});
  tmux().send_keys({"Left"});
  tmux().type("4");
  expect_asked_for_again("1?2?3?4");
}

// Forty digits behind the volts prompt scroll the row, which then shows the
// last eleven. Erasing them brings back the 29 before; one more, and the line
// fits behind its prompt again.
TEST_P(TypedLineInTerminal, BackspaceIntoScrolledOutDigitsShowsTheLineAgain) {
  ASSERT_NO_FATAL_FAILURE(start());
  tmux().type("3.5\r400\r");
  ASSERT_TRUE(tmux().wait_for_row(25, kVoltsPrompt)) << tmux().dump();
  tmux().type(std::string(40, '1'));
  ASSERT_TRUE(tmux().wait_until([&] { return tmux().row(25) == std::string(11, '1'); }))
      << tmux().dump();
  for (int i = 0; i < 11; ++i) tmux().send_keys({"BSpace"});
  EXPECT_TRUE(tmux().wait_until([&] { return tmux().row(25) == std::string(29, '1'); }))
      << tmux().dump();
  tmux().type("2000");
  EXPECT_TRUE(tmux().wait_until([&] { return tmux().row(25) == std::string(29, '1') + "2000"; }))
      << tmux().dump();
  for (int i = 0; i < 5; ++i) tmux().send_keys({"BSpace"});
  EXPECT_TRUE(tmux().wait_until([&] {
    return tmux().row(25) == std::string(kVoltsPrompt) + "  " + std::string(28, '1');
  })) << tmux().dump();
  tmux().send_keys({"Escape"});
  EXPECT_TRUE(tmux().wait_until([&] { return tmux().row(25) == kVoltsPrompt; })) << tmux().dump();
  tmux().type("2000\r");
  ASSERT_TRUE(tmux().wait_for_row(25, "external load resistance")) << tmux().dump();
  EXPECT_NE(tmux().row(4).find(" 2000.0 "), std::string::npos) << tmux().dump();
}

INSTANTIATE_TEST_SUITE_P(Terminals, TypedLineInTerminal, e2e::kColourTerminals,
                         e2e::colour_terminal_name);

}  // namespace
}  // namespace pilnet
