// Whole sessions: the introduction, the entry sequence and the design loop's
// menu, keys and steps.
#include <gtest/gtest.h>

#include "screens/input_fields.hpp"
#include "session_run.hpp"

namespace pilnet::testing {
namespace {

// The text is 70 characters long, which is why the menu test below expects the cursor at column
// 71. It is padded because row 25 is compared as a whole.
std::string menu_line() {
  return padded(" Hit F,0,V,E,P,L,I to change data.   B(ack to intro.)  or Q(uit) .... ");
}

// The helper returns void because ASSERT_EQ needs that. A failed cell ends this helper, skipping
// the cursor check, but the calling test carries on with its next key string.
void expect_blank_grey_screen(const SessionRun& run) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      ASSERT_EQ(run.cell(c, r), (Cell{' ', 7, 0})) << c << "," << r;
    }
  }
  EXPECT_EQ(run.cursor(), std::make_pair(1, 1));
}

TEST(ProgramFlow, QEndsWithCodeZeroAndABlankGreyScreen) {
  const std::string design(kReferenceDesign);
  // The lone q quits from the introduction. The other two strings first enter a design, so they
  // quit from the design menu, once in each letter case.
  for (const std::string& keys : {std::string("q"), design + "Q", design + "q"}) {
    SessionRun run(keys);
    ASSERT_FALSE(run.waiting()) << keys;
    EXPECT_EQ(run.exit_code(), 0) << keys;
    expect_blank_grey_screen(run);
  }
}

TEST(ProgramFlow, TheDesignMenuWaitsBehindItsPromptWithItsHints) {
  SessionRun run(kReferenceDesign);
  ASSERT_TRUE(run.waiting());
  // Strings count from 0 and cells from 1: 24 blanks and then "Hit " put the Y in column 29, which
  // the next check reads.
  EXPECT_EQ(run.row(23).substr(0, 56),
            "                        Hit Y to go to \"Tune-up\" screen.");
  EXPECT_EQ(run.cell(29, 23), (Cell{'Y', 10, 1}));
  // Column 70 lies well past the 56 characters of text, so this checks that the blue background
  // continues beyond the hint.
  EXPECT_EQ(run.cell(70, 23), (Cell{' ', 3, 1}));
  EXPECT_EQ(run.row(24).substr(0, 77),
            " Vary freq with 1,2   Power: 3,4   Volts: 5,6   Pi-phase: 7,8   L-phase: 9,0 ");
  EXPECT_EQ(run.cell(2, 24), (Cell{'V', 3, 1}));
  EXPECT_EQ(run.row(25), menu_line());
  EXPECT_EQ(run.cell(2, 25), (Cell{'H', 10, 4}));
  EXPECT_EQ(run.cursor(), std::make_pair(71, 25));
}

TEST(ProgramFlow, KeysOutsideTheMenuChangeNothing) {
  SessionRun before(kReferenceDesign);
  // The '-' also ends the hexadecimal escape: a letter from a to f directly after \x1b would be
  // read as part of the number.
  SessionRun after(std::string(kReferenceDesign) + "xZ \r\x1b-m",
                   {Key::extended(kKeyF1)});  // second code 59 is ';'
  ASSERT_TRUE(after.waiting());
  EXPECT_EQ(after.con.screen(), before.con.screen());
}

TEST(ProgramFlow, ExtendedKeysActThroughTheirSecondCode) {
  struct Case {
    std::uint8_t second;
    std::string row25;  // what the prompt line shows afterwards
  };
  const Case cases[] = {
      {kKeyEnd, " Enter maximum RF power output, Watts ....  "},  // 79 is O
      {kKeyPageUp, " Enter intrinsic coil Q ....  "},             // 73 is I
  };
  for (const auto& c : cases) {
    SessionRun run(kReferenceDesign, {Key::extended(c.second)});
    ASSERT_TRUE(run.waiting());
    EXPECT_EQ(run.row(25).substr(0, c.row25.size()), c.row25);
  }
  SessionRun quit(kReferenceDesign, {Key::extended(kKeyPageDown)});  // 81 is Q
  EXPECT_FALSE(quit.waiting());
  EXPECT_EQ(quit.exit_code(), 0);
}

TEST(ProgramFlow, ELettersOnTheMenuReEnterTheLoad) {
  // E depends on the screen. Here it asks for the load alone, while after B it starts the whole
  // entry at the frequency, as the last test shows.
  SessionRun run(std::string(kReferenceDesign) + "e");
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(run.row(25).substr(0, 63),
            " Enter the transmitter's external load resistance, ohms ....   ");
}

// Expected values are the 40-bit stored results written out in hexadecimal:
// each step is worked in 64-bit extended precision from the stored value and
// the extended constant, then rounded to 40 bits, ties away from zero.
TEST(ProgramFlow, SteppedValuesAreLimitedOnTheNextPass) {
  // The member pointer lets one loop check different values of the state, each both as stored and
  // as echoed on the screen.
  struct Case {
    const char* what;
    std::string keys;
    Real DesignState::*value;
    long double expected;
    Field field;  // as each pass echoes it
    const char* shown;
  };
  // Steps multiply or divide F by 1.005 and P and V by 1.01, while the angles move by 0.2. Thus 35
  // would become 35.175 and is held at 35. THETA 90.3 less 0.4 gives 89.9, which is raised to
  // 90.001, and BETA 0.1 less 0.2 gives -0.1, raised to 0.001.
  const Case cases[] = {
      {"F at 35 stepped up", design_keys("35", "400", "2000", "50", "135", "60", "200") + "2",
       &DesignState::F, 35, Field::F, "   35.00"},
      {"F at 0.1 stepped down", design_keys("0.1", "400", "2000", "50", "135", "60", "200") + "1",
       &DesignState::F, 0x1.999999999ap-4L, Field::F, "    0.10"},
      {"THETA 90.3 less 0.2", design_keys("3.5", "400", "2000", "50", "90.3", "60", "200") + "7",
       &DesignState::THETA, 0x1.6866666668p+6L, Field::THETA, "     90.1"},
      {"THETA 90.3 less 0.4", design_keys("3.5", "400", "2000", "50", "90.3", "60", "200") + "77",
       &DesignState::THETA, 0x1.68010624dep+6L, Field::THETA, "     90.0"},
      {"THETA 90.3 less 0.6", design_keys("3.5", "400", "2000", "50", "90.3", "60", "200") + "777",
       &DesignState::THETA, 0x1.68010624dep+6L, Field::THETA, "     90.0"},
      {"BETA 0.1 less 0.2", design_keys("3.5", "400", "2000", "50", "135", "0.1", "200") + "9",
       &DesignState::BETA, 0x1.0624dd2f1ap-10L, Field::BETA, "      0.0"},
      {"P stepped up", std::string(kReferenceDesign) + "4", &DesignState::P, 404, Field::P,
       "   404.0"},
      {"V stepped down", std::string(kReferenceDesign) + "5", &DesignState::V, 0x1.ef0cac5b4p+10L,
       Field::V, "  1980.2"},
      {"BETA stepped up", std::string(kReferenceDesign) + "0", &DesignState::BETA,
       0x1.e19999999ap+5L, Field::BETA, "     60.2"},
  };
  for (const auto& c : cases) {
    SessionRun run(c.keys);
    ASSERT_TRUE(run.waiting()) << c.what;
    // Equality is exact because the echo rounds: 90.001 is shown as 90.0, so the text alone could
    // not tell the limit from a plain 90.
    EXPECT_EQ(static_cast<long double>(run.state.*c.value), c.expected) << c.what;
    EXPECT_EQ(run.shown(find_field(kLoopEchoFields, c.field)), c.shown) << c.what;
  }
}

TEST(ProgramFlow, StepDownDividesByTheFactor) {
  SessionRun run(std::string(kReferenceDesign) + "1");
  EXPECT_EQ(static_cast<long double>(run.state.F), 0x1.bdc569b622p+1L);  // 3.48258706468
  SessionRun back(std::string(kReferenceDesign) + "12");
  // Dividing and then multiplying rounds twice, so the way back may miss 3.5 in the last bits. A
  // relative error of 2^-38 is allowed.
  EXPECT_NEAR(static_cast<long double>(back.state.F), 3.5L, 3.5L * 0x1p-38L);
}

TEST(ProgramFlow, AStepWhoseResultCannotBeStoredLeavesTheValue) {
  // One step up would give 1.7e38 * 1.01 = 1.717e38, beyond 2^127 (about 1.701e38). The session
  // must still be waiting, with V exactly as entered.
  SessionRun run(design_keys("3.5", "400", "1.7e38", "50", "135", "60", "200") + "6");
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(static_cast<long double>(run.state.V), 0x1.ff933c78cep+126L);
}

TEST(ProgramFlow, BGoesBackToTheIntroductionAndEEntersAllSevenAgain) {
  SessionRun run(std::string(kReferenceDesign) + "b");
  ASSERT_TRUE(run.waiting());
  EXPECT_NE(run.row(3).find("Pi-L & Pi OUTPUT NETWORKS"), std::string::npos);

  SessionRun again(std::string(kReferenceDesign) + "be");
  ASSERT_TRUE(again.waiting());
  EXPECT_EQ(again.row(25).substr(0, 35), " Enter frequency, Megahertz ....   ");
  EXPECT_EQ(again.text(27, 2, 9), "         ");  // no earlier value offered
  // The results panel shows its captions only, until the first pass.
  EXPECT_EQ(again.text(30, 8, 8), "        ");
  // These cells hold the network Q, and those checked just before hold C1, so the first and last
  // rows of single results are both seen to be empty.
  EXPECT_EQ(again.text(44, 19, 8), "        ");
}

}  // namespace
}  // namespace pilnet::testing
