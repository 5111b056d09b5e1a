// The introduction screen and the two notes pages: what they show, in which
// colours, and where every key leads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session_run.hpp"

namespace pilnet::testing {
namespace {

constexpr std::string_view kHalfBlock = "\xDD";  // code page 437: left half block

const std::string kIntroMenu = " E(nter data now),  M(ore notes),  Q(uit program) ....  ";
const std::string kNotes1Menu = " M(ore notes),  Q(uit program) ....  ";
const std::string kNotes2Menu =
    " E(nter data now),  B(ack to introduction),  Q(uit program) ....  ";
const std::string kFirstPrompt = " Enter frequency, Megahertz ....   ";

// Where a run stands, told by its prompt line.
std::string page_of(const SessionRun& run) {
  if (!run.waiting()) return run.exit_code() == 0 ? "ended" : "ended with another code";
  const std::string row25 = run.row(25);
  if (row25 == padded(kIntroMenu)) return "introduction";
  if (row25 == padded(kNotes1Menu)) return "notes 1";
  if (row25 == padded(kNotes2Menu)) return "notes 2";
  if (row25.starts_with(kFirstPrompt)) return "data entry";
  return "somewhere else: " + row25;
}

constexpr const char* kStays = "stays";

TEST(IntroductionFlow, EveryKeyOnEveryPage) {
  struct Row {
    const char* name;
    Key key;
    const char* on_intro;
    const char* on_notes1;
    const char* on_notes2;
  };
  const auto ch = [](char c) { return Key::character(static_cast<std::uint8_t>(c)); };
  const Row rows[] = {
      {"E", ch('E'), "data entry", kStays, "data entry"},
      {"e", ch('e'), "data entry", kStays, "data entry"},
      {"M", ch('M'), "notes 1", "notes 2", kStays},
      {"m", ch('m'), "notes 1", "notes 2", kStays},
      {"B", ch('B'), kStays, kStays, "introduction"},
      {"b", ch('b'), kStays, kStays, "introduction"},
      {"Q", ch('Q'), "ended", "ended", "ended"},
      {"q", ch('q'), "ended", "ended", "ended"},
      {"Enter", Key::character(kKeyEnter), kStays, kStays, kStays},
      {"Escape", Key::character(kKeyEscape), kStays, kStays, kStays},
      {"x", ch('x'), kStays, kStays, kStays},
      {"blank", ch(' '), kStays, kStays, kStays},
      {"code 0xDD", Key::character(0xDD), kStays, kStays, kStays},
      // Two-code keys: the zero code is skipped, the second is tested as a
      // character (77 is M, 81 is Q, 59 is ';').
      {"cursor right", Key::extended(kKeyRight), "notes 1", "notes 2", kStays},
      {"Page Down", Key::extended(kKeyPageDown), "ended", "ended", "ended"},
      {"F1", Key::extended(kKeyF1), kStays, kStays, kStays},
  };
  struct Page {
    const char* keys;  // that lead to it
    const char* Row::*expected;
  };
  const Page pages[] = {{"", &Row::on_intro}, {"m", &Row::on_notes1}, {"mm", &Row::on_notes2}};

  for (const Page& page : pages) {
    const SessionRun before(page.keys);
    ASSERT_TRUE(before.waiting());
    for (const Row& row : rows) {
      SessionRun after;
      after.term.type(page.keys);
      after.press(row.key);
      after.run();
      const std::string expected = row.*page.expected;
      const std::string where = std::string(row.name) + " after \"" + page.keys + "\"";
      if (expected == kStays) {
        ASSERT_TRUE(after.waiting()) << where;
        EXPECT_EQ(after.con.screen(), before.con.screen()) << where;
      } else {
        EXPECT_EQ(page_of(after), expected) << where;
      }
    }
  }
}

// Rows 1 to 24 of each page: which carry text, none reaching column 80, and
// the menu on row 25 in light green on red with the cursor behind it.
TEST(IntroductionScreens, EachPageWritesItsRowsOnlyAndNoneReachesColumn80) {
  struct Case {
    const char* keys;
    std::set<int> written;
    const std::string& menu;
  };
  const Case cases[] = {
      {"", {1, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23}, kIntroMenu},
      {"m", {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23}, kNotes1Menu},
      {"mm", {2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23}, kNotes2Menu},
  };
  for (const Case& c : cases) {
    const SessionRun run(c.keys);
    ASSERT_TRUE(run.waiting()) << c.keys;
    for (int r = 1; r <= 24; ++r) {
      const bool blank = run.row(r) == padded("");
      EXPECT_EQ(blank, !c.written.contains(r)) << "\"" << c.keys << "\" row " << r;
      EXPECT_EQ(run.cell(80, r).ch, ' ') << "\"" << c.keys << "\" row " << r;
    }
    EXPECT_EQ(run.row(25), padded(c.menu)) << c.keys;
    for (int col = 1; col <= 80; ++col) {
      EXPECT_EQ(run.cell(col, 25).fg, 10) << c.keys << " column " << col;
      EXPECT_EQ(run.cell(col, 25).bg, 4) << c.keys << " column " << col;
    }
    EXPECT_EQ(run.cursor(), std::make_pair(static_cast<int>(c.menu.size()) + 1, 25)) << c.keys;
  }
}

TEST(IntroductionScreens, NotesAreLightCyanOnBlack) {
  for (const char* keys : {"m", "mm"}) {
    const SessionRun run(keys);
    for (int r = 1; r <= 24; ++r) {
      for (int c = 1; c <= 80; ++c) {
        EXPECT_EQ(run.cell(c, r).fg, 11) << keys << " " << c << "," << r;
        EXPECT_EQ(run.cell(c, r).bg, 0) << keys << " " << c << "," << r;
      }
    }
  }
}

TEST(IntroductionScreens, BannerTitleAndDiagramInTheirColours) {
  const SessionRun run("");
  ASSERT_TRUE(run.waiting());

  for (int c = 1; c <= 80; ++c) {
    EXPECT_EQ(run.cell(c, 1).fg, 14) << c;  // yellow
    EXPECT_EQ(run.cell(c, 1).bg, 4) << c;   // on red
  }
  EXPECT_NE(run.cell(2, 1).ch, ' ');
  EXPECT_EQ(run.row(3),
            padded("                Pi-L & Pi OUTPUT NETWORKS FOR RF POWER AMPLIFIERS"));

  const std::string wire = "                         " + std::string(kHalfBlock) +
                           "                " + std::string(kHalfBlock);
  const std::string diagram[] = {
      "    From Amplifier o-----o-----UUUUUU-----o-----UUUUUU-----o To External Load",
      "                         " + std::string(kHalfBlock) + "       L1       " +
          std::string(kHalfBlock) + "       L2",
      wire,
      " Input Z --->        C1 === Tune      C2 === Load",
      wire,
      wire,
      "                   o-----o----------------o----------------o Ground",
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(run.row(5 + i), padded(diagram[i])) << "row " << 5 + i;

  // The drawing's geometry: junctions above one another, the wires under the
  // middle junctions and through the capacitor symbols.
  for (const int r : {5, 11}) {
    for (const int c : {20, 26, 43, 60}) EXPECT_EQ(run.cell(c, r).ch, 'o') << c << "," << r;
  }
  for (const int r : {6, 7, 9, 10}) {
    for (const int c : {26, 43}) EXPECT_EQ(run.cell(c, r).ch, 0xDD) << c << "," << r;
  }
  EXPECT_EQ(run.text(32, 5, 6), "UUUUUU");
  EXPECT_EQ(run.text(49, 5, 6), "UUUUUU");
  EXPECT_EQ(run.text(34, 6, 2), "L1");
  EXPECT_EQ(run.text(51, 6, 2), "L2");
  EXPECT_EQ(run.text(25, 8, 3), "===");
  EXPECT_EQ(run.text(42, 8, 3), "===");

  // Light cyan title and prose, light green diagram, all on black.
  for (int r = 2; r <= 24; ++r) {
    const bool diagram_row = r >= 5 && r <= 11;
    for (int c = 1; c <= 80; ++c) {
      const Cell& cell = run.cell(c, r);
      EXPECT_EQ(cell.bg, 0) << c << "," << r;
      if (cell.ch != ' ') {
        EXPECT_EQ(cell.fg, diagram_row ? 10 : 11) << c << "," << r;
      }
    }
  }
}

// The notes pages paint over the banner, so going back must draw the whole
// introduction again, as it was at the start; so must B on the design menu.
TEST(IntroductionFlow, BackRedrawsTheWholeIntroduction) {
  const SessionRun first("");
  for (const std::string& keys : {std::string("mmb"), std::string(kReferenceDesign) + "b",
                                  std::string(kReferenceDesign) + "bmmb"}) {
    const SessionRun back(keys);
    ASSERT_TRUE(back.waiting()) << keys;
    EXPECT_EQ(back.con.screen(), first.con.screen()) << keys;
  }
}

TEST(IntroductionFlow, BackThenEEntersAllSevenInputsAfresh) {
  const std::string six = "e7.1\r100\r1200\r75\r120\r30\r";
  const std::string seven = six + "150\r";
  for (const std::string& way_back : {std::string("b"), std::string("bmm")}) {
    const std::string back = std::string(kReferenceDesign) + way_back;

    const SessionRun entry(back + "e");
    EXPECT_EQ(entry.con.screen(), SessionRun("e").con.screen()) << way_back;

    // At the last prompt the results panel still shows its captions only.
    const SessionRun at_last(back + six);
    EXPECT_EQ(at_last.con.screen(), SessionRun(six).con.screen()) << way_back;
    EXPECT_EQ(at_last.text(30, 8, 8), "        ") << way_back;
    EXPECT_EQ(at_last.text(44, 19, 8), "        ") << way_back;

    const SessionRun designed(back + seven);
    EXPECT_EQ(designed.con.screen(), SessionRun(seven).con.screen()) << way_back;
    EXPECT_EQ(designed.text(27, 2, 8), "    7.10") << way_back;
  }
}

}  // namespace
}  // namespace pilnet::testing
