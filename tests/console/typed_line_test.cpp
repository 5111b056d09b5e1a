// The typed line and what the window shows of it: Tab as a blank, and Backspace
// and Esc once the line has scrolled out of a one-row prompt window, where the
// window must always show the end of what will be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.hpp"
#include "console/scripted_terminal.hpp"

namespace pilnet {
namespace {

std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

// As long as the prompt of the anode volts.
const std::string kPrompt(51, '>');

TEST(TypedLine, ATabSeparatesLikeABlank) {
  ScriptedTerminal term("3.5\t400\t\t2000\r");
  Console con(term);
  con.WINDOW(1, 25, 80, 25);
  con.write("> ");
  Real f, p, v;
  ASSERT_EQ(con.read_real(f), ReadResult::Stored);
  EXPECT_EQ(term.last_presented().row_text(25), padded("> 3.5 400  2000"));
  ASSERT_EQ(con.read_real(p), ReadResult::Stored);
  ASSERT_EQ(con.read_real(v), ReadResult::Stored);
  EXPECT_EQ(static_cast<long double>(f), 3.5L);
  EXPECT_EQ(static_cast<long double>(p), 400);
  EXPECT_EQ(static_cast<long double>(v), 2000);
}

struct ScrolledCase {
  const char* what;
  std::string keys;  // typed behind the prompt, before Enter
  std::string row;   // row 25 just before Enter
  int cursor;        // its column
  std::string read;  // the number read, as text
};

TEST(TypedLine, ErasingIntoCharactersScrolledOutDrawsTheRowFromTheLine) {
  const std::string ones(40, '1');  // 51 + 40 columns: the row shows the last 11
  const ScrolledCase cases[] = {
      {"the last one in sight erased: the 29 still typed come back", ones + std::string(11, '\b'),
       std::string(29, '1'), 30, std::string(29, '1')},
      {"typing goes on behind them", ones + std::string(11, '\b') + "2000",
       std::string(29, '1') + "2000", 34, std::string(29, '1') + "2000"},
      {"once the line fits behind the prompt, the prompt is back", ones + std::string(12, '\b'),
       kPrompt + std::string(28, '1'), 80, std::string(28, '1')},
      {"a row left blank by the scroll, then Backspace", std::string(29, '1') + "\b",
       kPrompt + std::string(28, '1'), 80, std::string(28, '1')},
      {"Esc brings the prompt back", ones + "\x1b" + "7", kPrompt + "7", 53, "7"},
      {"a full line, its 17 in sight erased: the last 79 come back",
       "0." + std::string(124, '3') + std::string(17, '\b'), std::string(79, '3'), 80,
       "0." + std::string(107, '3')},
      {"erasing in sight blanks only the last", ones + "\b\b", std::string(9, '1'), 10,
       ones.substr(2)},
  };
  for (const auto& c : cases) {
    ScriptedTerminal term;
    Console con(term);
    con.WINDOW(1, 25, 80, 25);
    con.write(kPrompt);
    term.type(c.keys);
    term.type("\r");
    Real v;
    ASSERT_EQ(con.read_real(v), ReadResult::Stored) << c.what;
    EXPECT_EQ(v, Real(std::stold(c.read))) << c.what;
    const Screen& shown = term.last_presented();
    EXPECT_EQ(shown.row_text(25), padded(c.row)) << c.what;
    EXPECT_EQ(shown.cursor_column(), c.cursor) << c.what;
  }
}

TEST(TypedLine, TheRedrawnRowKeepsThePromptsColoursAndBlanksInTheCurrentOnes) {
  ScriptedTerminal term;
  Console con(term);
  con.WINDOW(1, 25, 80, 25);
  con.TEXTCOLOR(14);
  con.TEXTBACKGROUND(4);
  con.write(kPrompt);
  con.TEXTCOLOR(15);
  con.TEXTBACKGROUND(1);
  term.type(std::string(40, '1') + "\x1b" + "5\r");
  Real v;
  ASSERT_EQ(con.read_real(v), ReadResult::Stored);
  const Screen& shown = term.last_presented();
  EXPECT_EQ(shown.at(1, 25), (Cell{'>', 14, 4}));
  EXPECT_EQ(shown.at(52, 25), (Cell{'5', 15, 1}));
  EXPECT_EQ(shown.at(80, 25), (Cell{' ', 15, 1}));
}

// In a window of several rows the line comes back from its top left.
TEST(TypedLine, ATallerWindowIsDrawnFromItsTopLeft) {
  ScriptedTerminal term;
  Console con(term);
  con.WINDOW(1, 20, 80, 21);
  con.GOTOXY(1, 2);
  con.write("> ");
  term.type("0." + std::string(98, '4') + std::string(20, '\b') + "\r");
  Real v;
  ASSERT_EQ(con.read_real(v), ReadResult::Stored);
  EXPECT_EQ(v, Real(std::stold("0." + std::string(78, '4'))));
  const Screen& shown = term.last_presented();
  EXPECT_EQ(shown.row_text(20), "> 0." + std::string(76, '4'));
  EXPECT_EQ(shown.row_text(21), padded("44"));
  EXPECT_EQ(shown.cursor_row(), 21);
  EXPECT_EQ(shown.cursor_column(), 3);
}

// Random digits, Backspaces and Escs behind prompts of every length. At every
// wait the row before the cursor shows either the prompt and the whole line or
// the line's last characters, and blanks after; after an erase, some of a
// non-empty line is in sight, and the prompt with it whenever they fit.
class RowWatcher : public ScriptedTerminal {
 public:
  // The console is made after its terminal, hence the pointer to it.
  RowWatcher(const Console*& con, std::string prompt) : con_(con), prompt_(std::move(prompt)) {}

  void present(const Screen& screen) override {
    ScriptedTerminal::present(screen);
    const std::string row = screen.row_text(25);
    const auto cursor = static_cast<std::size_t>(screen.cursor_column() - 1);
    const std::string before = row.substr(0, cursor);
    const std::string_view line = con_->typed_line();
    EXPECT_EQ(row.substr(cursor), std::string(80 - cursor, ' ')) << where();
    const bool whole = before == prompt_ + std::string(line);
    const bool tail = before.size() <= line.size() && line.ends_with(before);
    EXPECT_TRUE(whole || tail) << where() << "\nrow: " << row;
    if (erased_ && !line.empty()) {
      EXPECT_FALSE(before.empty()) << where();
      if (prompt_.size() + line.size() < 80) {
        EXPECT_TRUE(whole) << where() << "\nrow: " << row;
      }
    }
  }

  Key read_key() override {
    const Key key = ScriptedTerminal::read_key();
    erased_ = key.code == kKeyBackspace || key.code == kKeyEscape;
    ++keys_;
    return key;
  }

 private:
  std::string where() const {
    return "prompt of " + std::to_string(prompt_.size()) + ", key " + std::to_string(keys_);
  }

  const Console*& con_;
  std::string prompt_;
  bool erased_ = false;
  int keys_ = 0;
};

// Keys for a run of lines, each ended by Enter while something is typed (an
// empty line would be read past without a new prompt).
std::string random_edits(std::mt19937& rng, int count) {
  std::string keys;
  std::size_t length = 0;
  for (int i = 0; i < count; ++i) {
    const auto roll = rng() % 100;
    if (roll < 70 || (roll >= 99 && length == 0)) {
      keys += '7';
      length = std::min(length + 1, Console::kMaxLineLength);
    } else if (roll < 96) {
      keys += '\b';
      length -= length > 0 ? 1 : 0;
    } else if (roll < 99) {
      keys += '\x1b';
      length = 0;
    } else {
      keys += '\r';
      length = 0;
    }
  }
  return keys + "7\r";
}

TEST(TypedLine, TheRowAlwaysShowsTheEndOfTheLine) {
  std::mt19937 rng(2026);
  for (const std::size_t prompt_length : {0UL, 1UL, 35UL, 51UL, 78UL, 79UL}) {
    const std::string prompt(prompt_length, '>');
    const Console* console = nullptr;
    RowWatcher term(console, prompt);
    Console con(term);
    console = &con;
    term.type(random_edits(rng, 3000));
    con.WINDOW(1, 25, 80, 25);
    con.write(prompt);
    try {
      for (;;) {
        Real v;
        con.read_real(v);
        con.write(prompt);
      }
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(term.keys_left(), 0U);
  }
}

}  // namespace
}  // namespace pilnet
