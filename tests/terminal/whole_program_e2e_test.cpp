// The whole program in a real terminal: from the introduction through the notes
// to a design, then the tune-up screen reached with Y, stepped, restored and
// left with M, in the colours of each region.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/terminal/screen_checks.hpp"

namespace pilnet {
namespace {

using e2e::TmuxSession;

const std::array<e2e::ExpectedRow, 8> kEntered = {{
    {3, "                                                             Original values"},
    {4, "                           Frequency   3.500  Megahertz          3.500"},
    {6, "                 Tuning Capacitor C1    73.4  picofarads          73.4"},
    {13, "          Ideal anode load impedance  5000.0  ohms with zero angle"},
    {15, "         Actual anode load impedance  4817.5  ohms"},
    {19, "          ..    ..    ..   reactance   -73.6   ..      ..       ..      .."},
    {23, " Vary frequency with keys 1,2 (fast) or 3,4 (slow).  Vary tune capacitor: 5,6"},
    {25, " R(estore original L,C & R values),   M(ain program),   Q(uit program) ...."},
}};

const std::array<e2e::Look, 8> kLooks = {{
    {"heading", 62, 3, 7, 1},
    {"caption", 28, 4, 11, 1},
    {"unit", 47, 4, 11, 1},
    {"tuned value", 42, 4, 14, 1},
    {"original value", 68, 4, 7, 1},
    {"impedance", 41, 15, 14, 1},
    {"hint line 24", 2, 24, 3, 1},
    {"prompt line", 2, 25, 10, 4},
}};

class WholeProgramRun : public e2e::OnColourTerminals {};

TEST_P(WholeProgramRun, ThroughTheNotesToATuneUpAndBack) {
  e2e::PaneOptions options;
  options.term = GetParam();
  // The exit code goes to a file; the pane stays so the screen can be read.
  TmuxSession tmux(e2e::shell_quote(PILNET_BINARY) +
                       "; echo $? > code.part; mv code.part exit-code; exec sleep 3600",
                   options);
  // The whole way: introduction, both notes pages, a design from the second.
  ASSERT_TRUE(tmux.wait_for_text("M(ore notes)")) << tmux.dump();
  tmux.send_keys({"m"});
  ASSERT_TRUE(tmux.wait_for_row(25, " M(ore notes),  Q(uit program) ....")) << tmux.dump();
  tmux.send_keys({"m"});
  ASSERT_TRUE(tmux.wait_for_text("B(ack to introduction)")) << tmux.dump();
  tmux.send_keys({"e"});
  e2e::type_reference_design(tmux);
  ASSERT_TRUE(tmux.wait_for_text("Hit Y to go to")) << tmux.dump();
  tmux.send_keys({"y"});
  ASSERT_TRUE(tmux.wait_for_row(25, kEntered.back().text)) << tmux.dump();
  e2e::expect_rows(tmux, kEntered);
  e2e::expect_looks(tmux, kLooks);

  // Frequency up fast: 3.5 x 1.005; the design's own value stays beside it.
  tmux.send_keys({"2"});
  ASSERT_TRUE(tmux.wait_for_row(
      4, "                           Frequency   3.518  Megahertz          3.500"))
      << tmux.dump();
  // Cursor down acts as P: L2 up by 0.1% and 0.002 uH, twice.
  tmux.send_keys({"Down", "Down"});
  ASSERT_TRUE(tmux.wait_for_row(
      9, "               L-network Inductor L2    3.95  microhenrys         3.94"))
      << tmux.dump();
  tmux.send_keys({"r"});
  ASSERT_TRUE(tmux.wait_for_row(4, kEntered[1].text)) << tmux.dump();

  tmux.send_keys({"2", "m"});
  ASSERT_TRUE(tmux.wait_for_text("B(ack to intro.)")) << tmux.dump();
  EXPECT_EQ(tmux.row(14), "          Actual anode/plate load impedance  4817.5  ohms")
      << tmux.dump();
  EXPECT_EQ(tmux.row(2),
            " F. Frequency, megahertz .    3.50       E. External load, ohms .....    50.0")
      << tmux.dump();
  tmux.send_keys({"y", "q"});
  ASSERT_TRUE(tmux.wait_for_file("exit-code")) << tmux.dump();
  EXPECT_EQ(tmux.read_file("exit-code"), "0\n");
  EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
}

INSTANTIATE_TEST_SUITE_P(Terminals, WholeProgramRun, e2e::kColourTerminals,
                         e2e::colour_terminal_name);

}  // namespace
}  // namespace pilnet
