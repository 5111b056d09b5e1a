// The typical run in a real terminal: E, the seven inputs of the reference
// design, and the results panel as the terminal shows it, in the colours of
// each region.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/terminal/screen_checks.hpp"

namespace pilnet {
namespace {

using e2e::TmuxSession;

const std::array<e2e::ExpectedRow, 21> kTypicalRun = {{
    {2, " F. Frequency, megahertz .    3.50       E. External load, ohms .....       50"},
    {3, " O. Output power, watts ..   400.0       P. Pi phase angle, degrees .    135.0"},
    {4, " V. Peak RF anode volts ..  2000.0       L. L phase angle, degrees ..     60.0"},
    {5, "                                         I. Intrinsic coil Q ........    200.0"},
    {8, "            Tune capacitor C1    73.4  pF"},
    {9, "     Pi-section inductance L1   32.15  uH     Power lost in L1  18.7  watts"},
    {10, "            Load capacitor C2   685.5  pF        C2 Peak Volts   386  Vpk"},
    {11, "      L-section inductance L2    3.94  uH     Power lost in L2   3.3  watts"},
    {13, "           Ideal anode/plate load impedance  5000.0  ohms with zero angle"},
    {14, "          Actual anode/plate load impedance  4817.5  ohms"},
    {15, "                     Actual impedance angle    -0.9  degrees"},
    {16, "                  Power transfer efficiency    94.5  percent, Pout/Pin"},
    {17, "                    Power lost in inductors    21.9  watts"},
    {18, "                        Overall phase shift   195.0  degrees"},
    {19, "                        Network operating Q     7.8"},
    {20, "                     2nd harmonic rejection      42  dB rel to fundamental"},
    {21, "                     3rd    ..       ..          53  ..  .. ..     .."},
    {22, ""},
    {23, "                        Hit Y to go to \"Tune-up\" screen."},
    {24, " Vary freq with 1,2   Power: 3,4   Volts: 5,6   Pi-phase: 7,8   L-phase: 9,0"},
    {25, " Hit F,0,V,E,P,L,I to change data.   B(ack to intro.)  or Q(uit) ...."},
}};

// One written cell of each region and kind of text.
const std::array<e2e::Look, 10> kLooks = {{
    {"top panel caption", 2, 2, 10, 4},
    {"top panel value", 34, 2, 15, 4},
    {"top panel right value", 77, 5, 15, 4},
    {"results caption", 13, 8, 11, 1},
    {"results value", 37, 8, 14, 1},
    {"results right value", 68, 9, 14, 1},
    {"hint line 23", 29, 23, 10, 1},
    {"hint line 24", 2, 24, 3, 1},
    {"blank between hints", 21, 24, 3, 1},
    {"prompt line", 2, 25, 10, 4},
}};

class TypicalRun : public e2e::OnColourTerminals {};

TEST_P(TypicalRun, ShowsTheResultsPanelInTheColoursOfEachRegion) {
  e2e::PaneOptions options;
  options.term = GetParam();
  TmuxSession tmux(e2e::shell_quote(PILNET_BINARY) + "; exec sleep 3600", options);
  ASSERT_TRUE(tmux.wait_for_text("E(nter data now)")) << tmux.dump();
  tmux.send_keys({"E"});
  e2e::type_reference_design(tmux);
  ASSERT_TRUE(tmux.wait_for_row(25, kTypicalRun.back().text)) << tmux.dump();
  e2e::expect_rows(tmux, kTypicalRun);
  e2e::expect_looks(tmux, kLooks);
  tmux.send_keys({"q"});
  EXPECT_TRUE(tmux.wait_until([&] { return tmux.format("#{alternate_on}") == "0"; }));
}

INSTANTIATE_TEST_SUITE_P(Terminals, TypicalRun, e2e::kColourTerminals, e2e::colour_terminal_name);

}  // namespace
}  // namespace pilnet
