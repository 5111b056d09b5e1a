// Line input through the console on a scripted keyboard: the typed line echoed
// and edited, then numbers read from it. One table holds the cases; a new case
// is one more row.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/program_end.hpp"
#include "console/scripted_terminal.hpp"
#include "model/real.hpp"

namespace pilnet {
namespace {

std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

struct ExpectedRead {
  ReadResult result;
  long double value;  // what the variable holds afterwards
  int status;         // INOUTRES
};

struct LineCase {
  const char* what;
  std::string keys;                 // typed after "> " on the one-row prompt line; "\r" is Enter
  std::string shown;                // the prompt line while the last Enter was awaited
  std::vector<ExpectedRead> reads;  // after these every line is used up
};

using R = ReadResult;

const LineCase kLineCases[] = {
    {"plain", "12.5\r", "> 12.5", {{R::Stored, 12.5L, 0}}},
    {"two numbers, the second unreadable",
     "2.5E1 x\r",
     "> 2.5E1 x",
     {{R::Stored, 25, 0}, {R::NotANumber, 0, 106}}},
    {"unreadable, then a number",
     "abc 7\r",
     "> abc 7",
     {{R::NotANumber, 0, 106}, {R::Stored, 7, 0}}},
    {"a decimal comma", "3,5\r", "> 3,5", {{R::NotANumber, 0, 106}}},
    {"letters after digits", "12a\r", "> 12a", {{R::NotANumber, 0, 106}}},
    {"a sign alone", "-\r", "> -", {{R::NotANumber, 0, 106}}},
    {"a plus alone", "+\r", "> +", {{R::NotANumber, 0, 106}}},
    {"a point alone", ".\r", "> .", {{R::Stored, 0, 0}}},
    {"numbers over two lines",
     "5 6\r7\r",
     "7",
     {{R::Stored, 5, 0}, {R::Stored, 6, 0}, {R::Stored, 7, 0}}},
    {"blanks, a Tab and empty lines are skipped", "\r  \r\t 4 \r", "  4", {{R::Stored, 4, 0}}},
    // The stored values as bytes say them: 0.1 is 7D CD CC CC CC 4C.
    {"0.1 as stored", "0.1\r", "> 0.1", {{R::Stored, 0x1.999999999ap-4L, 0}}},
    {"a negative exponent", "-3.5e-2\r", "> -3.5e-2", {{R::Stored, -0x1.1eb851eb86p-5L, 0}}},
    {"near the top of the range", "1.7e38\r", "> 1.7e38", {{R::Stored, 0x1.ff933c78cep+126L, 0}}},
    // Valid to the reader, too large for the 6-byte real: the caller asks again.
    {"beyond the range, then within",
     "1e39 1e38\r",
     "> 1e39 1e38",
     {{R::BeyondRange, 0, 0}, {R::Stored, 0x1.2ced32a16ap+126L, 0}}},
    {"1.8e38", "1.8e38\r", "> 1.8e38", {{R::BeyondRange, 0, 0}}},
    {"1e4932", "1e4932\r", "> 1e4932", {{R::BeyondRange, 0, 0}}},
    {"1e4998", "1e4998\r", "> 1e4998", {{R::NotANumber, 0, 106}}},
    {"1e4999", "1e4999\r", "> 1e4999", {{R::NotANumber, 0, 106}}},
    {"far below the range", "1e-4998\r", "> 1e-4998", {{R::Stored, 0, 0}}},
    {"below the range", "1e-39\r", "> 1e-39", {{R::Stored, 0, 0}}},
    // A 65-character token: its 65th character is ignored and not left pending.
    {"a 65th character",
     std::string(63, '0') + "7x 8\r",
     "> " + std::string(63, '0') + "7x 8",
     {{R::Stored, 7, 0}, {R::Stored, 8, 0}}},
    {"an exponent past the 64th",
     std::string(62, '0') + "1e5 8\r",
     "> " + std::string(62, '0') + "1e5 8",
     {{R::NotANumber, 0, 106}, {R::Stored, 8, 0}}},
    // Editing happens before the number is read.
    {"backspace erases the last", "129\b5\r", "> 125", {{R::Stored, 125, 0}}},
    {"backspace on an empty line does nothing", "\b\b7\r", "> 7", {{R::Stored, 7, 0}}},
    {"escape erases the whole line",
     "999\x1b"
     "42\r",
     "> 42",
     {{R::Stored, 42, 0}}},
    {"other control keys are ignored",
     "4\x01"
     "2\r",
     "> 42",
     {{R::Stored, 42, 0}}},
    // 78 blanks fill the row from column 3; the 7 wraps, scrolling the row away.
    // Backspace erases the 7, then two blanks whose cells scrolled away: the
    // row is drawn again from the line, which now fits behind the prompt.
    {"backspace after the echo wrapped",
     std::string(78, ' ') + "7\b\b\b5\r",
     "> " + std::string(76, ' ') + "5",
     {{R::Stored, 5, 0}}},
};

TEST(LineInput, TypedLinesAreEchoedEditedAndRead) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.what);
    ScriptedTerminal terminal;
    Console console(terminal);
    console.WINDOW(1, 25, 80, 25);
    console.write("> ");
    terminal.press(Key::extended(kKeyLeft));  // no character: ignored
    terminal.type(c.keys);
    for (const ExpectedRead& e : c.reads) {
      Real variable = 99;
      EXPECT_EQ(console.read_real(variable), e.result);
      EXPECT_EQ(static_cast<long double>(variable), e.value);
      EXPECT_EQ(console.INOUTRES(), e.status);
      EXPECT_EQ(console.INOUTRES(), 0);  // fetching the status reset it
    }
    EXPECT_EQ(terminal.last_presented().row_text(25), padded(c.shown));
    EXPECT_EQ(terminal.keys_left(), 0u);
    Real variable;
    EXPECT_THROW(console.read_real(variable), ScriptExhausted);  // waits for a new line
  }
}

class LineInputTest : public ::testing::Test {
 protected:
  std::string row(int r) const { return con.screen().row_text(r); }
  std::pair<int, int> cursor() const {
    return {con.screen().cursor_column(), con.screen().cursor_row()};
  }

  ScriptedTerminal term;
  Console con{term};
};

// In a window of several rows the wrapped echo stays, and Backspace at the
// start of a row erases the last character of the row above.
TEST_F(LineInputTest, BackspaceAfterAWrappedEchoGoesBackToTheRowAbove) {
  con.WINDOW(1, 20, 80, 25);
  con.write("> ");
  // The 9 takes column 80; 2 and 3 wrap onto row 21. Three Backspaces erase 3,
  // 2 and then the 9 on the row above, where the 4 takes its place.
  term.type(std::string(77, ' ') + "923\b\b\b4\r");
  Real v;
  ASSERT_EQ(con.read_real(v), ReadResult::Stored);
  EXPECT_EQ(static_cast<long double>(v), 4);
  EXPECT_EQ(term.last_presented().row_text(20), "> " + std::string(77, ' ') + "4");
  EXPECT_EQ(term.last_presented().row_text(21), padded(""));
  EXPECT_EQ(term.last_presented().cursor_column(), 1);  // after the 4, wrapped
  EXPECT_EQ(term.last_presented().cursor_row(), 21);
}

TEST_F(LineInputTest, EnterScrollsAOneRowWindowBlank) {
  con.WINDOW(1, 25, 80, 25);
  con.TEXTBACKGROUND(4);
  con.CLRSCR();
  con.write(" prompt ");
  term.type("3.5\r");
  Real v;
  ASSERT_EQ(con.read_real(v), ReadResult::Stored);
  EXPECT_EQ(row(25), std::string(80, ' '));
  EXPECT_EQ(con.screen().at(40, 25).bg, 4);
  EXPECT_EQ(cursor(), std::make_pair(1, 25));
}

TEST_F(LineInputTest, ALineTakesAtMost126Characters) {
  con.WINDOW(1, 20, 80, 25);
  term.type("0." + std::string(130, '1') + "\r");
  Real v;
  ASSERT_EQ(con.read_real(v), ReadResult::Stored);
  // 126 characters, a row and a half: the echo wrapped onto row 21.
  EXPECT_EQ(row(20), "0." + std::string(78, '1'));
  EXPECT_EQ(row(21), padded(std::string(46, '1')));
}

// What follows a number on its line waits for the next number read, whatever
// single keys are read in between; those come straight from the keyboard.
TEST_F(LineInputTest, WhatFollowsANumberStaysPendingAcrossSingleKeyReads) {
  term.type("3.5 400\rQ0");
  Real a, b;
  ASSERT_EQ(con.read_real(a), ReadResult::Stored);
  EXPECT_EQ(con.READKEY(), 'Q');
  EXPECT_EQ(con.READKEY(), '0');
  ASSERT_EQ(con.read_real(b), ReadResult::Stored);  // 400 without a new line
  EXPECT_EQ(static_cast<long double>(a), 3.5L);
  EXPECT_EQ(static_cast<long double>(b), 400);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_THROW(con.read_real(b), ScriptExhausted);  // the line is used up: waits
}

TEST_F(LineInputTest, TheBreakKeyEndsLineInput) {
  term.type("12");
  term.press(Key::brk());
  Real v;
  EXPECT_THROW(con.read_real(v), ProgramEnd);
  EXPECT_EQ(row(1).substr(0, 4), "12^C");
}

}  // namespace
}  // namespace pilnet
