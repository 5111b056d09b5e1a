// Numbers read from typed lines and written at the cursor, through the console
// on a scripted keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/scripted_terminal.hpp"
#include "model/real.hpp"

namespace pilnet {
namespace {

struct ExpectedRead {
  ReadResult result;
  long double value;
  int status;
};

struct LineCase {
  std::string keys;  // "\r" is Enter
  std::vector<ExpectedRead> reads;
};

// After the listed reads every line is used up, so one more read waits for a new
// line: the scripted keyboard, out of keys, throws.
TEST(ConsoleReadReal, TypedLines) {
  using R = ReadResult;
  const std::vector<LineCase> cases = {
      {"2.5E1 x\r", {{R::Stored, 25, 0}, {R::NotANumber, 0, 106}}},
      {"abc 7\r", {{R::NotANumber, 0, 106}, {R::Stored, 7, 0}}},
      {"3,5\r", {{R::NotANumber, 0, 106}}},
      {"12a\r", {{R::NotANumber, 0, 106}}},
      {"-\r", {{R::NotANumber, 0, 106}}},
      {"+\r", {{R::NotANumber, 0, 106}}},
      {".\r", {{R::Stored, 0, 0}}},
      {"5 6\r7\r", {{R::Stored, 5, 0}, {R::Stored, 6, 0}, {R::Stored, 7, 0}}},
      {"\r  \r\t 4 \r", {{R::Stored, 4, 0}}},  // blanks and empty lines are skipped
      {"0.1\r", {{R::Stored, Real(0.1L), 0}}},
      {"-3.5e-2\r", {{R::Stored, Real(-0.035L), 0}}},
      {"1.7e38\r", {{R::Stored, Real(1.7e38L), 0}}},
      // Valid to the reader, too large for the 6-byte real: the caller asks again.
      {"1.8e38\r", {{R::BeyondRange, 0, 0}}},
      {"1e4932\r", {{R::BeyondRange, 0, 0}}},
      {"1e4998\r", {{R::NotANumber, 0, 106}}},
      {"1e4999\r", {{R::NotANumber, 0, 106}}},
      {"1e-4998\r", {{R::Stored, 0, 0}}},
      {"1e-39\r", {{R::Stored, 0, 0}}},
      // A 65-character token: its 65th character is ignored and not left pending.
      {std::string(63, '0') + "7x 8\r", {{R::Stored, 7, 0}, {R::Stored, 8, 0}}},
      {std::string(62, '0') + "1e5 8\r", {{R::NotANumber, 0, 106}, {R::Stored, 8, 0}}},
      // Line editing happens before the number is read.
      {"12\b3\r", {{R::Stored, 13, 0}}},
      {"99\x1b"
       "42\r",
       {{R::Stored, 42, 0}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE("keys \"" + c.keys + "\"");
    ScriptedTerminal terminal(c.keys);
    Console console(terminal);
    for (const ExpectedRead& e : c.reads) {
      Real variable = 99;
      EXPECT_EQ(console.read_real(variable), e.result);
      EXPECT_EQ(static_cast<long double>(variable), e.value);
      EXPECT_EQ(console.INOUTRES(), e.status);
      EXPECT_EQ(console.INOUTRES(), 0);  // fetching the status reset it
    }
    Real variable;
    EXPECT_THROW(console.read_real(variable), ScriptExhausted);
  }
}

// What follows a number on its line waits for the next number read, whatever
// single keys are read in between; those come straight from the keyboard.
TEST(ConsoleReadReal, RestOfLineWaitsAcrossSingleKeys) {
  ScriptedTerminal terminal("1 2.5\rQ0");
  Console console(terminal);
  Real variable;
  ASSERT_EQ(console.read_real(variable), ReadResult::Stored);
  EXPECT_EQ(static_cast<long double>(variable), 1);
  EXPECT_EQ(console.READKEY(), 'Q');
  EXPECT_EQ(console.READKEY(), '0');
  ASSERT_EQ(console.read_real(variable), ReadResult::Stored);
  EXPECT_EQ(static_cast<long double>(variable), 2.5);
  EXPECT_EQ(terminal.keys_left(), 0u);
}

// The typed line is echoed at the cursor, and Enter's line end scrolls a
// one-row window blank, so a number written afterwards starts at column 1.
TEST(ConsoleWriteReal, WritesTheFormattedTextAtTheCursor) {
  ScriptedTerminal terminal("7.25\r");
  Console console(terminal);
  console.WINDOW(1, 25, 80, 25);
  Real variable;
  ASSERT_EQ(console.read_real(variable), ReadResult::Stored);
  console.write_real(variable, 9, 3);
  console.write_real(Real::undefined(), 5, 1);
  EXPECT_EQ(console.screen().row_text(25), "    7.250  ---" + std::string(66, ' '));
  EXPECT_EQ(console.WHEREX(), 15);
}

}  // namespace
}  // namespace pilnet
