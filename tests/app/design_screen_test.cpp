// The design screen's regions and panels, and the entry of the seven inputs.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screens/input_fields.hpp"
#include "session_run.hpp"

namespace pilnet::testing {
namespace {

const std::array<std::string, 6> kTopPanel = {
    "",
    " F. Frequency, megahertz .               E. External load, ohms .....   ",
    " O. Output power, watts ..               P. Pi phase angle, degrees .   ",
    " V. Peak RF anode volts ..               L. L phase angle, degrees ..   ",
    "                                         I. Intrinsic coil Q ........   ",
    "",
};

const std::array<std::string, 16> kResultsPanel = {
    "",
    "            Tune capacitor C1          pF   ",
    "     Pi-section inductance L1          uH     Power lost in L1        watts",
    "            Load capacitor C2          pF        C2 Peak Volts        Vpk",
    "      L-section inductance L2          uH     Power lost in L2        watts",
    "",
    "           Ideal anode/plate load impedance          ohms with zero angle",
    "          Actual anode/plate load impedance          ohms",
    "                     Actual impedance angle          degrees",
    "                  Power transfer efficiency          percent, Pout/Pin",
    "                    Power lost in inductors          watts",
    "                        Overall phase shift          degrees",
    "                        Network operating Q          ",
    "                     2nd harmonic rejection          dB rel to fundamental",
    "                     3rd    ..       ..              ..  .. ..     ..",
    "",
};

// Every cell of the rows: the caption text, in the caption colour where a
// character stands, all on the panel's background.
void expect_panel(const SessionRun& run, int first_row, const auto& captions, int caption_colour,
                  int background) {
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const int r = first_row + static_cast<int>(i);
    EXPECT_EQ(run.row(r), padded(captions[i])) << "row " << r;
    for (int c = 1; c <= 80; ++c) {
      EXPECT_EQ(run.cell(c, r).bg, background) << c << "," << r;
      if (run.cell(c, r).ch != ' ') {
        EXPECT_EQ(run.cell(c, r).fg, caption_colour) << c << "," << r;
      }
    }
  }
}

TEST(DesignScreen, PanelsShowTheirCaptionsAndNoValuesWhenEntryStarts) {
  SessionRun run("e");
  ASSERT_TRUE(run.waiting());
  expect_panel(run, 1, kTopPanel, 10, 4);
  expect_panel(run, 7, kResultsPanel, 11, 1);
  // One-hint layout: row 23 cleared and empty, the hint on row 24.
  EXPECT_EQ(run.row(23), padded(""));
  EXPECT_EQ(run.cell(1, 23).bg, 1);
  EXPECT_EQ(run.row(24), padded(" Lowest frequency accepted is 0.1 MHz.  Highest is 35 MHz."));
  EXPECT_EQ(run.cell(2, 24), (Cell{'L', 3, 1}));
  EXPECT_EQ(run.row(25), padded(" Enter frequency, Megahertz ....   "));
  EXPECT_EQ(run.cell(2, 25), (Cell{'E', 10, 4}));
  EXPECT_EQ(run.cursor(), std::make_pair(36, 25));
}

TEST(DesignScreen, SelectingAHintOrPromptLineBlanksIt) {
  // The menu's hint on row 23 is gone once F has been pressed: ENTERF selects
  // row 23 and writes nothing there.
  SessionRun run(std::string(kReferenceDesign) + "f");
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(run.row(23), padded(""));
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(run.cell(c, 23).bg, 1);
  EXPECT_EQ(run.row(24), padded(" Lowest frequency accepted is 0.1 MHz.  Highest is 35 MHz."));
}

TEST(DesignScreen, TwoHintPromptsUseBothRows) {
  SessionRun run("e3.5\r400\r2000\r50\r");
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(run.row(23), padded(" Initially, enter 135 degrees."));
  EXPECT_EQ(run.row(24), padded(" Largest angle accepted is 175 degrees, smallest is 90 degrees."));
  EXPECT_EQ(run.row(25), padded(" Enter phase shift through Pi-section, degrees ....  "));
}

const PanelField& entry_echo(Field field) {
  return find_field(kEntryEchoFields, field);
}

struct EchoCase {
  std::size_t input;  // in the order of entry: 0 F, 1 P, 2 V, 3 R3, 4 THETA, 5 BETA, 6 QI
  const char* typed;
  const char* echo;  // as the field shows it while the next prompt waits
};

TEST(DesignScreen, EnteredValuesAreLimitedAndEchoedNineCellsWide) {
  const EchoCase cases[] = {
      {0, "3.5", "    3.500"},  {0, "0.05", "    0.100"},   {0, "50", "   35.000"},
      {0, "35", "   35.000"},   {1, "1e3", "   1000.0"},    {1, "-5", "      0.1"},
      {2, "-100", "      1.0"}, {3, "0.5", "        1"},    {3, "75.6", "       76"},
      {4, "180", "    175.0"},  {4, "45", "     90.0"},     {5, "0", "      0.0"},
      {5, "-5", "      0.0"},   {5, "100", "     88.0"},    {6, "10", "     40.0"},
      {6, "2e6", " 999999.9"},  {1, "1e9", "1000000000.0"},
  };
  const char* reference[] = {"3.5", "400", "2000", "50", "135", "60", "200"};
  for (const auto& c : cases) {
    std::string keys = "e";
    for (std::size_t i = 0; i < c.input; ++i) keys += std::string(reference[i]) + "\r";
    keys += std::string(c.typed) + "\r";
    SessionRun run(keys);
    ASSERT_TRUE(run.waiting()) << c.typed;
    const PanelField& f = kEntryEchoFields[c.input];
    const std::string echo = c.echo;  // may be wider than the field
    EXPECT_EQ(run.text(f.column, f.row, static_cast<int>(echo.size())), echo) << c.typed;
    EXPECT_EQ(run.cell(f.column + static_cast<int>(echo.size()) - 1, f.row).fg, 15) << c.typed;
  }
}

TEST(DesignScreen, AnUnreadableEntryIsAskedForAgainOnTheEmptiedRow) {
  for (const char* typed : {"abc\r", "1e39\r", "3,5\r", "-\r"}) {
    SessionRun run(std::string("e") + typed);
    ASSERT_TRUE(run.waiting()) << typed;
    EXPECT_EQ(run.row(25), padded(" Enter frequency, Megahertz ....   ")) << typed;
    EXPECT_EQ(run.cursor(), std::make_pair(36, 25)) << typed;
    EXPECT_EQ(run.shown(entry_echo(Field::F)), "         ") << typed;  // nothing echoed yet
  }
}

TEST(DesignScreen, AnEmptyLineWaitsForAnotherWithoutANewPrompt) {
  SessionRun run("e\r");
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(run.row(25), padded(""));
  EXPECT_EQ(run.cursor(), std::make_pair(1, 25));
  SessionRun typed("e\r3.5\r");
  EXPECT_EQ(typed.shown(entry_echo(Field::F)), "    3.500");
}

TEST(DesignScreen, WhatFollowsANumberIsTakenByTheNextPrompts) {
  SessionRun run("eabc 7\r");
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(static_cast<long double>(run.state.F), 7);
  EXPECT_EQ(run.row(25), padded(" Enter maximum RF power output, Watts ....  "));

  SessionRun two("e3.5 400\r");
  ASSERT_TRUE(two.waiting());
  EXPECT_EQ(static_cast<long double>(two.state.P), 400);
  EXPECT_EQ(two.shown(entry_echo(Field::P)), "    400.0");
  EXPECT_EQ(two.row(25), padded(" Enter RF amplitude at the anode, peak volts ....  "));
}

TEST(DesignScreen, ANarrowerEchoLeavesNoCharacterOfTheWiderOne) {
  // Entry writes F 9 cells wide (to column 35), the design loop 8 wide.
  SessionRun run(kReferenceDesign);
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(run.text(27, 2, 9), "    3.50 ");
  EXPECT_EQ(run.cell(35, 2), (Cell{' ', 10, 4}));
  EXPECT_EQ(run.text(27, 3, 9), "   400.0 ");
  EXPECT_EQ(run.text(27, 4, 9), "  2000.0 ");
}

TEST(DesignScreen, AWrappedValueGivesTheCaptionsBackWhenItShrinks) {
  // A load of 2^100 ohms needs 31 cells from column 70: it runs on over the
  // next row's captions.
  const std::string keys =
      design_keys("3.5", "400", "2000", "1267650600228229401496703205376", "135", "60", "200");
  SessionRun wide(keys);
  ASSERT_TRUE(wide.waiting());
  EXPECT_EQ(wide.text(70, 2, 11), "12676506002");
  EXPECT_EQ(wide.text(1, 3, 20).find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(wide.cell(21, 3), (Cell{'t', 10, 4}));

  SessionRun narrow(keys + "e50\r");
  ASSERT_TRUE(narrow.waiting());
  SessionRun reference(kReferenceDesign);
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(narrow.row(r), reference.row(r)) << r;
  EXPECT_EQ(narrow.cell(2, 3), (Cell{'O', 10, 4}));
}

}  // namespace
}  // namespace pilnet::testing
