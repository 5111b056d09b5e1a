#include "console/console.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "console/program_end.hpp"
#include "console/scripted_terminal.hpp"

namespace pilnet {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  std::string row(int r) const { return con.screen().row_text(r); }
  const Cell& cell(int c, int r) const { return con.screen().at(c, r); }
  std::pair<int, int> cursor() const {
    return {con.screen().cursor_column(), con.screen().cursor_row()};
  }

  ScriptedTerminal term;
  Console con{term};
};

std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

TEST(OffGridWrites, EveryWriteOffTheGridIsCounted) {
  Screen screen;
  const std::pair<int, int> on[] = {{1, 1}, {80, 1}, {1, 25}, {80, 25}};
  for (const auto& [c, r] : on) screen.at(c, r).ch = 'x';
  EXPECT_EQ(screen.off_grid_writes(), 0);
  const std::pair<int, int> off[] = {{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-5, 30}};
  for (const auto& [c, r] : off) screen.at(c, r).ch = 'x';
  EXPECT_EQ(screen.off_grid_writes(), 5);
  EXPECT_EQ(std::as_const(screen).at(81, 1).ch, ' ');
}

TEST_F(ConsoleTest, GotoxyIsRelativeToTheWindowAndIgnoredOutsideIt) {
  con.WINDOW(11, 5, 30, 8);
  EXPECT_EQ(cursor(), std::make_pair(11, 5));
  con.GOTOXY(3, 2);
  EXPECT_EQ(cursor(), std::make_pair(13, 6));
  for (const auto& [x, y] : {std::pair{0, 1}, {21, 1}, {1, 0}, {1, 5}, {-3, 2}}) {
    con.GOTOXY(x, y);
    EXPECT_EQ(cursor(), std::make_pair(13, 6)) << x << "," << y;
  }
  con.GOTOXY(20, 4);
  EXPECT_EQ(cursor(), std::make_pair(30, 8));
  EXPECT_EQ(con.WHEREX(), 20);
  EXPECT_EQ(con.WHEREY(), 4);
}

TEST_F(ConsoleTest, TextWrapsPastTheWindowsLastColumnAndLineEndsGoToItsFirst) {
  con.WINDOW(11, 5, 20, 8);
  con.write("abcdefghijKL");
  EXPECT_EQ(row(5).substr(10, 10), "abcdefghij");
  EXPECT_EQ(row(6).substr(10, 2), "KL");
  EXPECT_EQ(cursor(), std::make_pair(13, 6));
  con.writeln("m");
  EXPECT_EQ(cursor(), std::make_pair(11, 7));
  EXPECT_EQ(row(6).substr(8, 8), "  KLm   ");  // nothing outside the window
}

TEST_F(ConsoleTest, FillingTheLastCellOfTheBottomRowScrollsTheWindowOnly) {
  con.TEXTBACKGROUND(4);
  con.WINDOW(1, 1, 80, 25);
  con.CLRSCR();
  con.GOTOXY(1, 1);
  con.write("above");
  con.WINDOW(1, 3, 80, 4);
  con.TEXTBACKGROUND(1);
  con.TEXTCOLOR(14);
  con.write("first");
  con.GOTOXY(1, 2);
  con.write(std::string(80, 'x'));
  EXPECT_EQ(row(3), std::string(80, 'x'));
  EXPECT_EQ(row(4), std::string(80, ' '));
  EXPECT_EQ(cell(80, 4).bg, 1);  // the new row is blank in the current colours
  EXPECT_EQ(cell(80, 4).fg, 14);
  EXPECT_EQ(cursor(), std::make_pair(1, 4));
  EXPECT_EQ(row(1), padded("above"));  // rows outside the window stay
  EXPECT_EQ(cell(1, 5).bg, 4);
}

TEST_F(ConsoleTest, ClrscrFillsTheWindowInTheCurrentColoursAndHomesTheCursor) {
  con.write("kept");
  con.WINDOW(3, 2, 6, 3);
  con.TEXTCOLOR(10);
  con.TEXTBACKGROUND(4);
  EXPECT_EQ(cell(3, 2), Cell{});  // colours alone change nothing
  con.GOTOXY(2, 2);
  con.CLRSCR();
  EXPECT_EQ(cursor(), std::make_pair(3, 2));
  for (int r = 2; r <= 3; ++r) {
    for (int c = 3; c <= 6; ++c) EXPECT_EQ(cell(c, r), (Cell{' ', 10, 4}));
  }
  EXPECT_EQ(cell(2, 2), Cell{});
  EXPECT_EQ(row(1), padded("kept"));
}

TEST_F(ConsoleTest, AKeyWithoutACharacterReadsAsZeroThenItsSecondCode) {
  term.press(Key::extended(kKeyPageDown));
  term.type("q");
  EXPECT_EQ(con.READKEY(), 0);
  EXPECT_EQ(con.READKEY(), 'Q');  // second code 81, at once
  EXPECT_EQ(term.keys_left(), 1u);
  EXPECT_EQ(Console::UPCASE(con.READKEY()), 'Q');
  EXPECT_EQ(Console::UPCASE('z'), 'Z');
  EXPECT_EQ(Console::UPCASE('1'), '1');
  EXPECT_EQ(Console::UPCASE(static_cast<char>(0x84)), static_cast<char>(0x84));
}

TEST_F(ConsoleTest, TheScreenIsPresentedEachTimeAKeyIsAwaited) {
  term.type("ab");
  con.write("x");
  con.READKEY();
  EXPECT_EQ(term.presents(), 1);
  EXPECT_EQ(term.last_presented().row_text(1)[0], 'x');
  con.write("y");
  EXPECT_EQ(term.last_presented().row_text(1)[1], ' ');  // not before the next wait
  con.READKEY();
  EXPECT_EQ(term.presents(), 2);
}

TEST_F(ConsoleTest, TheBreakKeyWritesCaretCAndEndsWith255) {
  con.WINDOW(1, 25, 80, 25);
  con.write("menu ");
  term.press(Key::brk());
  try {
    con.READKEY();
    FAIL() << "READKEY returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, kExitBreak);
  }
  // "^C" then a line end, which scrolls the one-row window.
  EXPECT_EQ(row(25), std::string(80, ' '));

  ScriptedTerminal t;
  Console k(t);
  k.write("ab");
  t.interrupt();
  EXPECT_THROW(k.write("more"), ProgramEnd);
  EXPECT_EQ(k.screen().row_text(1).substr(0, 6), "ab^C  ");
  EXPECT_EQ(k.screen().cursor_row(), 2);
}

}  // namespace
}  // namespace pilnet
