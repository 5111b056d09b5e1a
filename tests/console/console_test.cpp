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

struct LineCase {
  const char* what;
  std::string keys;   // ends with Enter
  std::string echo;   // what row 25 shows just before Enter
  long double value;  // what the number read takes
};

TEST_F(ConsoleTest, TypedLinesAreEchoedAndEdited) {
  const LineCase cases[] = {
      {"plain", "12.5", "12.5", 12.5L},
      {"backspace erases the last", "129\b5", "125", 125},
      {"backspace on an empty line does nothing", "\b\b7", "7", 7},
      {"escape erases the whole line",
       "999\x1b"
       "42",
       "42", 42},
      {"other control keys are ignored",
       "4\x01"
       "2",
       "42", 42},
  };
  for (const auto& c : cases) {
    ScriptedTerminal t;
    Console k(t);
    k.WINDOW(1, 25, 80, 25);
    k.write("> ");
    t.type(c.keys);
    t.press(Key::extended(kKeyLeft));  // no character: ignored
    t.type("\r");
    Real v;
    ASSERT_EQ(k.read_real(v), ReadResult::Stored) << c.what;
    EXPECT_EQ(static_cast<long double>(v), c.value) << c.what;
    // The picture shown while Enter was awaited.
    EXPECT_EQ(t.last_presented().row_text(25), padded("> " + c.echo)) << c.what;
  }
}

TEST_F(ConsoleTest, EnterScrollsAOneRowWindowBlank) {
  con.WINDOW(1, 25, 80, 25);
  con.TEXTBACKGROUND(4);
  con.CLRSCR();
  con.write(" prompt ");
  term.type("3.5\r");
  Real v;
  ASSERT_EQ(con.read_real(v), ReadResult::Stored);
  EXPECT_EQ(row(25), std::string(80, ' '));
  EXPECT_EQ(cell(40, 25).bg, 4);
  EXPECT_EQ(cursor(), std::make_pair(1, 25));
}

TEST_F(ConsoleTest, ALineTakesAtMost126Characters) {
  con.WINDOW(1, 20, 80, 25);
  term.type("0." + std::string(130, '1') + "\r");
  Real v;
  ASSERT_EQ(con.read_real(v), ReadResult::Stored);
  // 126 characters, a row and a half: the echo wrapped onto row 21.
  EXPECT_EQ(row(20), "0." + std::string(78, '1'));
  EXPECT_EQ(row(21), padded(std::string(46, '1')));
}

TEST_F(ConsoleTest, WhatFollowsANumberStaysPendingAcrossSingleKeyReads) {
  term.type("3.5 400\rQ");
  Real a, b;
  ASSERT_EQ(con.read_real(a), ReadResult::Stored);
  EXPECT_EQ(con.READKEY(), 'Q');                    // single keys come from the keyboard
  ASSERT_EQ(con.read_real(b), ReadResult::Stored);  // 400 without a new line
  EXPECT_EQ(static_cast<long double>(a), 3.5L);
  EXPECT_EQ(static_cast<long double>(b), 400);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_THROW(con.read_real(b), ScriptExhausted);  // the line is used up: waits
}

TEST_F(ConsoleTest, ANumberThatCannotBeReadGivesStatus106AndZeroOnce) {
  term.type("12a 7\r");
  Real v = 5;
  EXPECT_EQ(con.read_real(v), ReadResult::NotANumber);
  EXPECT_EQ(static_cast<long double>(v), 0);
  EXPECT_EQ(con.INOUTRES(), kIoInvalidNumber);
  EXPECT_EQ(con.INOUTRES(), 0);  // fetching resets it
  EXPECT_EQ(con.read_real(v), ReadResult::Stored);
  EXPECT_EQ(static_cast<long double>(v), 7);
  EXPECT_EQ(con.INOUTRES(), 0);
}

TEST_F(ConsoleTest, ANumberBeyondTheRealsRangeIsReportedAndNotStored) {
  term.type("1e39 1e38\r");
  Real v = 5;
  EXPECT_EQ(con.read_real(v), ReadResult::BeyondRange);
  EXPECT_EQ(static_cast<long double>(v), 0);
  EXPECT_EQ(con.read_real(v), ReadResult::Stored);
  EXPECT_TRUE(v.defined());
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

TEST_F(ConsoleTest, TheBreakKeyAlsoEndsLineInput) {
  term.type("12");
  term.press(Key::brk());
  Real v;
  EXPECT_THROW(con.read_real(v), ProgramEnd);
  EXPECT_EQ(row(1).substr(0, 4), "12^C");
}

}  // namespace
}  // namespace pilnet
