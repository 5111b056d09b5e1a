// Numbers written at the cursor through the console, after a typed line.
// Reading them from typed lines is tested with the console's line input.
#include <gtest/gtest.h>

#include <string>

#include "console/console.hpp"
#include "console/scripted_terminal.hpp"
#include "model/real.hpp"

namespace pilnet {
namespace {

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
