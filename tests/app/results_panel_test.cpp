// The results panel: the sixteen values of a design, and what it shows when
// some of them cannot be computed.
#include "screens/results_panel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screens/results_fields.hpp"
#include "session_run.hpp"

namespace pilnet::testing {
namespace {

// Screen rows 8 to 22 of the reference design.
const std::array<std::string, 15> kReferenceResults = {
    "            Tune capacitor C1    73.4  pF",
    "     Pi-section inductance L1   32.15  uH     Power lost in L1  18.7  watts",
    "            Load capacitor C2   685.5  pF        C2 Peak Volts   386  Vpk",
    "      L-section inductance L2    3.94  uH     Power lost in L2   3.3  watts",
    "",
    "           Ideal anode/plate load impedance  5000.0  ohms with zero angle",
    "          Actual anode/plate load impedance  4817.5  ohms",
    "                     Actual impedance angle    -0.9  degrees",
    "                  Power transfer efficiency    94.5  percent, Pout/Pin",
    "                    Power lost in inductors    21.9  watts",
    "                        Overall phase shift   195.0  degrees",
    "                        Network operating Q     7.8",
    "                     2nd harmonic rejection      42  dB rel to fundamental",
    "                     3rd    ..       ..          53  ..  .. ..     ..",
    "",
};

constexpr int kPanelTop = 7;  // the panel's window begins at screen row 7

bool in_field(int column, int row) {
  for (const PanelField& f : kResultsFields) {
    if (row == kPanelTop + f.row - 1 && column >= f.column && column < f.column + f.width) {
      return true;
    }
  }
  return false;
}

std::string shown(const SessionRun& run, Field field) {
  return run.shown(find_field(kResultsFields, field), kPanelTop);
}

TEST(ResultsPanel, TheReferenceDesignShowsEveryResultInItsField) {
  SessionRun run(kReferenceDesign);
  ASSERT_TRUE(run.waiting());
  for (std::size_t i = 0; i < kReferenceResults.size(); ++i) {
    const int r = 8 + static_cast<int>(i);
    EXPECT_EQ(run.row(r), padded(kReferenceResults[i])) << "row " << r;
    for (int c = 1; c <= 80; ++c) {
      const Cell& cell = run.cell(c, r);
      EXPECT_EQ(cell.bg, 1) << c << "," << r;
      if (cell.ch == ' ') continue;
      EXPECT_EQ(cell.fg, in_field(c, r) ? 14 : 11) << c << "," << r;
    }
  }
}

TEST(ResultsPanel, UndefinedResultsShowDashesAndTheReason) {
  // With THETA 175 and QI 40 the loss in L1 exceeds the 400 W fed in: there
  // is no L2 current, so no L2 loss, efficiency or C2 voltage.
  SessionRun run(design_keys("3.5", "400", "2000", "50", "175", "60", "40"));
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(shown(run, Field::P1), " 822.8");
  EXPECT_EQ(shown(run, Field::VP), "   ---");
  EXPECT_EQ(shown(run, Field::P2), "   ---");
  EXPECT_EQ(shown(run, Field::EFF), "     ---");
  EXPECT_EQ(shown(run, Field::LOSS), "     ---");
  EXPECT_EQ(shown(run, Field::INPUTZ), "  1626.9");  // the impedance does not depend on them
  const std::string reason =
      " Loss in L1 exceeds the output power: raise the coil Q or lower the Pi phase.";
  EXPECT_EQ(run.row(22), padded(reason));
  for (int c = 1; c <= static_cast<int>(reason.size()); ++c) {
    EXPECT_EQ(run.cell(c, 22).bg, 1) << c;
    if (run.cell(c, 22).ch != ' ') {
      EXPECT_EQ(run.cell(c, 22).fg, 12) << c;
    }
  }
  EXPECT_EQ(run.cell(80, 22).ch, ' ');  // the row never reaches the last column

  // A higher coil Q brings the design back, and the reason goes.
  SessionRun mended(design_keys("3.5", "400", "2000", "50", "175", "60", "40") + "i200\r");
  ASSERT_TRUE(mended.waiting());
  EXPECT_EQ(mended.row(22), padded(""));
  for (const PanelField& f : kResultsFields) {
    EXPECT_EQ(mended.shown(f, kPanelTop).find("---"), std::string::npos) << f.key;
  }
}

TEST(ResultsPanel, EveryFaultHasAReasonThatFitsTheRow) {
  for (const ChainFault fault :
       {ChainFault::ResultBeyondRange, ChainFault::L1LossExceedsPower, ChainFault::Resonance}) {
    const std::string_view reason = fault_explanation(fault);
    EXPECT_GT(reason.size(), 1u);
    EXPECT_LE(reason.size(), 79u);
  }
  EXPECT_EQ(fault_explanation(ChainFault::None), "");

  // An anode voltage near the top of the number range makes the ideal load
  // R1 = V^2 / 2P too large to hold, and everything computed from it with it.
  SessionRun run(design_keys("3.5", "400", "1.7e38", "50", "135", "60", "200"));
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(shown(run, Field::R1), "     ---");
  EXPECT_EQ(shown(run, Field::C1), "     ---");
  EXPECT_EQ(shown(run, Field::PHASE), "   195.0");  // the phase shift needs none of it
  EXPECT_EQ(
      run.row(22),
      padded(" A result is too large to hold: use less extreme volts, power or load values."));

  // From 0.5 ohms to 1e20 the reactance of L1 cancels the junction's to the
  // last bit: no input impedance, while the components are all there.
  SessionRun resonant(design_keys("3.5", "1", "1", "1e20", "90.001", "0.001", "40"));
  ASSERT_TRUE(resonant.waiting());
  EXPECT_EQ(shown(resonant, Field::INPUTZ), "     ---");
  EXPECT_EQ(shown(resonant, Field::R1), "     0.5");
  EXPECT_EQ(resonant.row(22),
            padded(" The network is at an exact resonance: its impedance cannot be computed."));
}

TEST(ResultsPanel, AValueThatOutgrewItsFieldLeavesNoDigitsWhenItShrinks) {
  // 1 MW with QI 40 loses 274177.1 W in L1: 8 characters in the 6-cell field,
  // over the two blanks before "watts".
  const std::string big = design_keys("3.5", "1e6", "2000", "50", "135", "60", "40");
  SessionRun wide(big);
  ASSERT_TRUE(wide.waiting());
  EXPECT_EQ(wide.text(63, 9, 13), "274177.1watts");

  SessionRun narrow(big + "o400\r");
  ASSERT_TRUE(narrow.waiting());
  SessionRun reference(design_keys("3.5", "400", "2000", "50", "135", "60", "40"));
  for (int r = 7; r <= 22; ++r) EXPECT_EQ(narrow.row(r), reference.row(r)) << r;
  EXPECT_EQ(narrow.cell(69, 9), (Cell{' ', 11, 1}));
}

}  // namespace
}  // namespace pilnet::testing
