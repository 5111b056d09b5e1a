// The tune-up screen in whole sessions: its layout, the stepping keys and their
// floors, restoring, the keys it ignores, and the way back to the design.
#include "screens/tuneup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "screens/tuning_fields.hpp"
#include "session_run.hpp"

namespace pilnet::testing {
namespace {

const std::string kTuneUp = std::string(kReferenceDesign) + "y";

std::string keys(int count, char key) {
  return std::string(static_cast<std::size_t>(count), key);
}

const PanelField& tuned(Field field) {
  return find_field(kTunedFields, field);
}

long double value(const SessionRun& run, Real DesignState::*member) {
  return run.state.*member;
}

// 0.001 uH as stored.
constexpr long double kL2Floor = 0x1.0624dd2f1ap-10L;

// The magnitude of the impedance at C1 of the working set with the given L2,
// worked out here on complex numbers: C1 across the input, then L1 in series,
// C2 across, and L2 in series with the load; each coil has the loss resistance
// of its reactance over the coil Q. Reactances in ohms from MHz, pF and uH.
long double ladder_impedance(const DesignState& s, long double l2) {
  using Z = std::complex<long double>;
  const long double w = 2 * std::numbers::pi_v<long double> * s.FF;
  const auto coil = [&](long double l) { return Z(w * l / s.QI, w * l); };
  const auto capacitor = [&](long double c) { return Z(0, -1e6L / (w * c)); };
  const auto across = [](Z a, Z b) { return a * b / (a + b); };
  const Z load = Z(s.RR, 0) + coil(l2);
  const Z input = across(capacitor(s.CC1), coil(s.LL1) + across(capacitor(s.CC2), load));
  return std::abs(input);
}

// The six working values, exactly as stored.
struct WorkingSet {
  long double FF, CC1, LL1, CC2, LL2, RR;
  explicit WorkingSet(const DesignState& s)
      : FF(s.FF), CC1(s.CC1), LL1(s.LL1), CC2(s.CC2), LL2(s.LL2), RR(s.RR) {}
  friend bool operator==(const WorkingSet&, const WorkingSet&) = default;
};

TEST(TuneUp, TheScreenShowsCaptionsBothColumnsAndTheKeys) {
  SessionRun run(kTuneUp);
  ASSERT_TRUE(run.waiting());
  const char* const rows[] = {
      "",
      "",
      "                                                             Original values",
      "                           Frequency   3.500  Megahertz          3.500",
      "",
      "                 Tuning Capacitor C1    73.4  picofarads          73.4",
      "              Pi-network Inductor L1   32.15  microhenrys        32.15",
      "                Loading Capacitor C2   685.5  picofarads         685.5",
      "               L-network Inductor L2    3.94  microhenrys         3.94",
      "",
      "            External load resistance    50.0  ohms                50.0",
      "",
      "          Ideal anode load impedance  5000.0  ohms with zero angle",
      "",
      "         Actual anode load impedance  4817.5  ohms",
      "           ..    ..    ..      angle    -0.9  degrees",
      "",
      "        Actual anode load resistance  4816.9  ohms equivalent series component",
      "          ..    ..    ..   reactance   -73.6   ..      ..       ..      ..",
      "",
      "",
      "",
      " Vary frequency with keys 1,2 (fast) or 3,4 (slow).  Vary tune capacitor: 5,6",
      " Load capacitor: 7,8     Coil L1: 9,0     Coil L2: O,P     External load: Z,X",
      " R(estore original L,C & R values),   M(ain program),   Q(uit program) ....  ",
  };
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.row(r), padded(rows[r - 1])) << "row " << r;
  EXPECT_EQ(run.cursor(), std::make_pair(78, 25));

  // Colours: the heading grey, captions light cyan, tuned values yellow, the
  // design's own grey, all on blue; hints cyan on blue, prompt green on red.
  EXPECT_EQ(run.cell(62, 3), (Cell{'O', 7, 1}));
  EXPECT_EQ(run.cell(28, 4), (Cell{'F', 11, 1}));
  EXPECT_EQ(run.cell(47, 4), (Cell{'M', 11, 1}));
  EXPECT_EQ(run.cell(42, 4), (Cell{'5', 14, 1}));
  EXPECT_EQ(run.cell(44, 19), (Cell{'6', 14, 1}));
  EXPECT_EQ(run.cell(68, 4), (Cell{'5', 7, 1}));
  EXPECT_EQ(run.cell(70, 11), (Cell{'0', 7, 1}));
  EXPECT_EQ(run.cell(80, 22).bg, 1);
  EXPECT_EQ(run.cell(2, 23), (Cell{'V', 3, 1}));
  EXPECT_EQ(run.cell(80, 24), (Cell{' ', 3, 1}));
  EXPECT_EQ(run.cell(2, 25), (Cell{'R', 10, 4}));
  EXPECT_EQ(run.cell(80, 25), (Cell{' ', 10, 4}));
}

// Stored values are written in hexadecimal: each step is worked in 64-bit
// extended precision from the stored value and the extended constant, then
// rounded to 40 bits, ties away from zero. The frequency starts at 3.5 MHz and
// the load at 50 ohms, so their steps are known exactly.
TEST(TuneUp, EachKeyStepsItsOwnValueByItsFactor) {
  struct Case {
    std::string key;
    Real DesignState::*member;
    long double expected;
  };
  const Case exact[] = {
      {"1", &DesignState::FF, 0x1.bdc569b622p+1L},  // 3.5 / 1.005   = 3.48258706468
      {"2", &DesignState::FF, 0x1.c23d70a3d8p+1L},  // 3.5 * 1.005   = 3.5175
      {"3", &DesignState::FF, 0x1.bff48847ep+1L},   // 3.5 / 1.0001  = 3.49965003500
      {"4", &DesignState::FF, 0x1.c00b780346p+1L},  // 3.5 * 1.0001  = 3.50035
      {"z", &DesignState::RR, 0x1.8e028c1978p+5L},  // 50 / 1.005    = 49.7512437811
      {"X", &DesignState::RR, 50.25L},              // 50 * 1.005
  };
  // The components start from the design's values: each moves by its factor
  // to within the rounding of its store (2^-39 of the value).
  struct Relative {
    std::string key;
    Real DesignState::*member;
    long double factor, offset;  // new = old * factor + offset
  };
  const Relative relative[] = {
      {"5", &DesignState::CC1, 1 / 1.001L, 0},       {"6", &DesignState::CC1, 1.001L, 0},
      {"7", &DesignState::CC2, 1 / 1.001L, 0},       {"8", &DesignState::CC2, 1.001L, 0},
      {"9", &DesignState::LL1, 1 / 1.001L, 0},       {"0", &DesignState::LL1, 1.001L, 0},
      {"O", &DesignState::LL2, 1 / 1.001L, -0.002L}, {"p", &DesignState::LL2, 1.001L, 0.002L},
  };
  const SessionRun before(kTuneUp);
  auto only_it_moved = [&](const SessionRun& run, Real DesignState::*member) {
    DesignState expected = before.state;
    expected.*member = run.state.*member;
    return WorkingSet(run.state) == WorkingSet(expected);
  };
  for (const auto& c : exact) {
    SessionRun run(kTuneUp + c.key);
    ASSERT_TRUE(run.waiting()) << c.key;
    EXPECT_EQ(value(run, c.member), c.expected) << c.key;
    EXPECT_TRUE(only_it_moved(run, c.member)) << c.key;
  }
  for (const auto& c : relative) {
    SessionRun run(kTuneUp + c.key);
    ASSERT_TRUE(run.waiting()) << c.key;
    const long double wanted = value(before, c.member) * c.factor + c.offset;
    EXPECT_NEAR(value(run, c.member), wanted, std::fabs(wanted) * 0x1p-39L) << c.key;
    EXPECT_NE(value(run, c.member), value(before, c.member)) << c.key;
    EXPECT_TRUE(only_it_moved(run, c.member)) << c.key;
  }
}

TEST(TuneUp, DoublingC1ByKeysDetunesTheInputButNotTheOperatingQ) {
  // 693 steps of 0.1% fall just short of doubling C1 and 694 just beyond it;
  // the readings there bracket those of the doubled tune capacitor.
  const SessionRun under(kTuneUp + keys(693, '6'));
  const SessionRun over(kTuneUp + keys(694, '6'));
  const long double c1 = under.state.C1;
  ASSERT_LT(value(under, &DesignState::CC1), 2 * c1);
  ASSERT_GT(value(over, &DesignState::CC1), 2 * c1);

  EXPECT_GT(value(under, &DesignState::INPUTR), 78.057L);
  EXPECT_LT(value(over, &DesignState::INPUTR), 78.057L);
  EXPECT_LT(value(under, &DesignState::INPUTX), -608.27L);
  EXPECT_GT(value(over, &DesignState::INPUTX), -608.27L);
  EXPECT_GT(value(under, &DesignState::INPUTZ), 613.25L);
  EXPECT_LT(value(over, &DesignState::INPUTZ), 613.25L);
  EXPECT_NEAR(value(under, &DesignState::INPUTA), -82.69L, 0.01L);
  EXPECT_NEAR(value(over, &DesignState::INPUTA), -82.69L, 0.01L);
  for (const SessionRun* run : {&under, &over}) {
    EXPECT_NEAR(value(*run, &DesignState::Q), 7.76204L, 5e-6L);
    EXPECT_EQ(run->shown(tuned(Field::TunedINPUTA)), "   -82.7");
    EXPECT_EQ(run->text(37, 15, 5), "   61");  // 61x.x ohms
  }
}

TEST(TuneUp, TheFrequencyFloorStopsStepsDownButNothingStopsStepsUp) {
  struct Case {
    std::string what;
    std::string keys;
    long double FF;
    const char* shown;
  };
  const std::string low = design_keys("0.1", "400", "2000", "50", "135", "60", "200") + "y";
  const std::string top = design_keys("35", "400", "2000", "50", "135", "60", "200") + "y";
  const Case cases[] = {
      {"exactly 0.1 stays", low, 0x1.999999999ap-4L, "   0.100"},
      {"1 at the floor", low + "1", 0x1.999999999ap-4L, "   0.100"},
      {"3 at the floor", low + "3", 0x1.999999999ap-4L, "   0.100"},
      {"1 and 3 repeated",
       design_keys("0.11", "400", "2000", "50", "135", "60", "200") + "y" + keys(30, '1') +
           keys(30, '3'),
       0x1.999999999ap-4L, "   0.100"},
      {"2 beyond the design limit", top + "2", 0x1.1966666666p+5L, "  35.175"},
      {"4 beyond the design limit", top + "24", 0x1.196d9a9542p+5L, "  35.179"},
  };
  for (const auto& c : cases) {
    SessionRun run(c.keys);
    ASSERT_TRUE(run.waiting()) << c.what;
    EXPECT_EQ(value(run, &DesignState::FF), c.FF) << c.what;
    EXPECT_EQ(run.shown(tuned(Field::TunedFF)), c.shown) << c.what;
  }
}

TEST(TuneUp, CoilL2NeverGoesBelowItsFloor) {
  // A Pi-L with practically no L section: its theoretical L2 is about 0.00004 uH.
  const std::string tiny = design_keys("3.5", "400", "2000", "50", "135", "0.001", "200") + "y";
  SessionRun entered(tiny);
  ASSERT_TRUE(entered.waiting());
  ASSERT_LT(value(entered, &DesignState::L2), 0.001L);
  EXPECT_EQ(value(entered, &DesignState::LL2), kL2Floor);
  EXPECT_EQ(entered.shown(tuned(Field::TunedLL2)), "    0.00");
  EXPECT_EQ(entered.shown(find_field(kOriginalFields, Field::OriginalL2)), "    0.00");
  // The impedance is that of a coil of 0.001 uH, not of the theoretical one.
  const DesignState& s = entered.state;
  const long double floored = ladder_impedance(s, s.LL2);
  EXPECT_NEAR(value(entered, &DesignState::INPUTZ), floored, floored * 1e-9L);
  EXPECT_GT(std::fabs(ladder_impedance(s, s.L2) - floored), floored * 1e-6L);

  // O at the floor would go negative; the next pass lifts it back first.
  SessionRun down(tiny + "o");
  EXPECT_EQ(value(down, &DesignState::LL2), kL2Floor);
  EXPECT_EQ(down.con.screen(), entered.con.screen());
  SessionRun up(tiny + "P");
  EXPECT_EQ(value(up, &DesignState::LL2), 0x1.8958d9b5eap-9L);  // 0.001 * 1.001 + 0.002
  SessionRun up_down(tiny + "PO");
  EXPECT_EQ(value(up_down, &DesignState::LL2), kL2Floor);
}

TEST(TuneUp, RestoreBringsBackAllSixAtOnce) {
  const SessionRun entered(kTuneUp);
  SessionRun restored(kTuneUp + "2266880099PPXX5Z" + "r");
  ASSERT_TRUE(restored.waiting());
  EXPECT_EQ(WorkingSet(restored.state), WorkingSet(entered.state));
  EXPECT_EQ(restored.con.screen(), entered.con.screen());

  // The floor applies again after a restore, to a theoretical L2 below it.
  const std::string tiny = design_keys("3.5", "400", "2000", "50", "135", "0.001", "200") + "y";
  SessionRun floored(tiny + "PPP" + "R");
  ASSERT_LT(value(floored, &DesignState::L2), 0.001L);
  EXPECT_EQ(value(floored, &DesignState::LL2), kL2Floor);
  EXPECT_EQ(floored.shown(tuned(Field::TunedLL2)), "    0.00");
}

TEST(TuneUp, KeysOutsideTheSetChangeAndRedrawNothing) {
  const SessionRun before(kTuneUp + "6");
  SessionRun after;
  after.term.type(kTuneUp + "6" + "Ss\r\x1b yYbBeEfF-+.");
  after.press(Key::extended(kKeyF1));    // second code 59, ';'
  after.press(Key::extended(kKeyHome));  // 71, 'G'
  after.press(Key::character(0));
  after.press(Key::character(0xff));
  after.run();
  ASSERT_TRUE(after.waiting());
  EXPECT_EQ(after.con.screen(), before.con.screen());
  EXPECT_EQ(WorkingSet(after.state), WorkingSet(before.state));
}

TEST(TuneUp, ExtendedKeysActThroughTheirSecondCode) {
  const SessionRun entered(kTuneUp);
  struct Case {
    const char* what;
    std::uint8_t second;
    std::string row25;  // the prompt line afterwards
  };
  const Case stays[] = {
      {"cursor down is P", kKeyDown, "P"},
      {"End is O", kKeyEnd, "O"},
      {"Insert is R", kKeyInsert, "R"},
  };
  for (const auto& c : stays) {
    SessionRun letter(kTuneUp + "6" + c.row25);
    SessionRun extended(kTuneUp + "6", {Key::extended(c.second)});
    ASSERT_TRUE(extended.waiting()) << c.what;
    EXPECT_EQ(WorkingSet(extended.state), WorkingSet(letter.state)) << c.what;
    EXPECT_EQ(extended.con.screen(), letter.con.screen()) << c.what;
  }

  SessionRun back(kTuneUp, {Key::extended(kKeyRight)});  // 77 is M
  ASSERT_TRUE(back.waiting());
  EXPECT_EQ(back.row(25).substr(0, 35), " Hit F,0,V,E,P,L,I to change data. ");

  SessionRun quit(kTuneUp, {Key::extended(kKeyPageDown)});  // 81 is Q
  EXPECT_FALSE(quit.waiting());
  EXPECT_EQ(quit.exit_code(), 0);
  EXPECT_EQ(quit.cell(1, 1), (Cell{' ', 7, 0}));
}

TEST(TuneUp, QEndsTheProgramInEitherCase) {
  for (const char* key : {"q", "Q"}) {
    SessionRun run(kTuneUp + "26" + key);
    EXPECT_FALSE(run.waiting()) << key;
    EXPECT_EQ(run.exit_code(), 0) << key;
  }
}

TEST(TuneUp, AStepWhoseResultCannotBeStoredLeavesTheValue) {
  SessionRun run(design_keys("3.5", "400", "2000", "1.7e38", "135", "60", "200") + "yx");
  ASSERT_TRUE(run.waiting());
  EXPECT_EQ(value(run, &DesignState::RR), 0x1.ff933c78cep+126L);  // 1.7e38 as stored
}

// A value that grew past its 8 cells into the units and shrank again leaves
// the caption as it was drawn.
TEST(TuneUp, AValueThatOutgrewItsFieldLeavesNoDigitsWhenItShrinks) {
  const std::string top = design_keys("35", "400", "2000", "50", "135", "60", "200") + "y";
  const SessionRun entered(top);
  SessionRun grown(top + keys(2100, '2'));
  ASSERT_GE(value(grown, &DesignState::FF), 1e6L);
  EXPECT_EQ(grown.cell(47, 4).fg, 14);  // the digits cover the 'M' of Megahertz
  SessionRun shrunk(top + keys(2100, '2') + "r");
  EXPECT_EQ(shrunk.row(4), entered.row(4));
  for (int c = 37; c <= 56; ++c) EXPECT_EQ(shrunk.cell(c, 4), entered.cell(c, 4)) << c;
}

// The advice depends on whether the working set is still the design's own:
// restoring cannot mend a design that cannot be computed.
TEST(TuneUp, MissingImpedanceShowsDashesAndTheReasonOnRow21) {
  const std::string huge = design_keys("3.5", "400", "1.7e38", "50", "135", "60", "200") + "y";
  const std::string resonant = design_keys("3.5", "1", "1", "1e20", "90.001", "0.001", "40") + "y";
  // About 16,000 fast steps up take the frequency where 2 pi F no longer fits.
  const std::string runaway =
      design_keys("35", "400", "2000", "50", "135", "60", "200") + "y" + keys(17000, '2');
  struct Case {
    const char* what;
    std::string keys;
    const char* reason;
  };
  const Case cases[] = {
      {"a design too large to hold", huge,
       " The design's values are too extreme to compute: M, then less extreme inputs."},
      {"and stepped", huge + "6",
       " The design's values are too extreme to compute: M, then less extreme inputs."},
      {"a design at an exact resonance", resonant,
       " The network is at an exact resonance: its impedance cannot be computed."},
      {"tuned and still at it", resonant + "6",
       " The tuned network is at an exact resonance: step a value, or R to restore."},
      {"a frequency stepped beyond range", runaway,
       " A tuned value is too extreme or zero to compute: R restores the design's."},
  };
  for (const auto& c : cases) {
    SessionRun run(c.keys);
    ASSERT_TRUE(run.waiting()) << c.what;
    EXPECT_EQ(run.shown(tuned(Field::TunedINPUTZ)), "     ---") << c.what;
    EXPECT_EQ(run.shown(tuned(Field::TunedINPUTX)), "     ---") << c.what;
    EXPECT_EQ(run.row(21), padded(c.reason)) << c.what;
    EXPECT_EQ(run.cell(2, 21), (Cell{static_cast<std::uint8_t>(c.reason[1]), 12, 1})) << c.what;
    EXPECT_EQ(run.cell(80, 21).ch, ' ') << c.what;
  }
  // Off the resonance, or restored, everything is defined and the row is blank.
  for (const std::string& mended : {resonant + "8", runaway + "r"}) {
    SessionRun run(mended);
    EXPECT_NE(run.shown(tuned(Field::TunedINPUTZ)), "     ---");
    EXPECT_EQ(run.row(21), padded(""));
  }
}

TEST(TuneUp, GoingBackShowsTheTunedImpedanceUntilTheNextPass) {
  DesignState design{};
  SessionRun reference(kReferenceDesign);
  design = reference.state;

  // TUNEUPSCREEN alone, on the design as the design loop leaves it.
  ScriptedTerminal term("6666m");
  Console con{term};
  FieldMemory fields;
  DesignState s = design;
  Session ses{con, s, fields};
  TUNEUPSCREEN(ses);
  EXPECT_EQ(s.CHOICE, 'M');
  EXPECT_NE(static_cast<long double>(s.INPUTZ), static_cast<long double>(design.INPUTZ));
  // Row 14 shows the tuned network's impedance to one decimal, then a blank.
  const std::string shown = con.screen().row_text(14).substr(43, 9);
  EXPECT_EQ(shown[6], '.') << shown;
  EXPECT_EQ(shown[8], ' ') << shown;
  EXPECT_NEAR(std::stold(shown), ladder_impedance(s, s.LL2), 0.05L) << shown;
  // The top panel: inputs echoed 8 cells wide, R3 and QI ending at column 77.
  EXPECT_EQ(con.screen().row_text(2).substr(69, 9), "    50.0 ");
  EXPECT_EQ(con.screen().row_text(3).substr(69, 9), "   135.0 ");
  EXPECT_EQ(con.screen().row_text(5).substr(69, 9), "   200.0 ");
  // The tune-up hints stay until the design loop's next pass replaces them.
  EXPECT_EQ(con.screen().row_text(25).substr(0, 10), " R(estore ");

  // In a whole session that next pass follows at once: the design's own values
  // again, and nothing of the design changed by the tuning.
  SessionRun back(kTuneUp + "6666pxm");
  ASSERT_TRUE(back.waiting());
  for (int r = 7; r <= 25; ++r) EXPECT_EQ(back.row(r), reference.row(r)) << "row " << r;
  EXPECT_EQ(value(back, &DesignState::INPUTZ), static_cast<long double>(design.INPUTZ));
  EXPECT_EQ(value(back, &DesignState::C1), static_cast<long double>(design.C1));
  EXPECT_EQ(WorkingSet(back.state), WorkingSet(design));
}

}  // namespace
}  // namespace pilnet::testing
