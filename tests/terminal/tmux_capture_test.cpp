// The harness's reading of tmux's coloured capture, which the end-to-end colour
// checks stand on.
#include <gtest/gtest.h>

#include "tests/terminal/tmux_session.hpp"

namespace pilnet::e2e {
namespace {

TEST(TmuxCapture, ColoursCarryAcrossRowsUntilReset) {
  // Light cyan on black, then light green on red (bold green: 8 colours), a
  // 256-colour text, a reset; the second row starts in the first row's last state.
  const auto rows = parse_styled_capture(
      "\x1b[40m \x1b[96mA\x1b[1m\x1b[32m\x1b[41mB\x1b[0m\x1b[38;5;208mC\n"
      "D\x1b[0m\xe2\x96\x8c\x1b[7mR\n",
      6);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), 6u);

  EXPECT_EQ(rows[0][0].glyph, " ");
  EXPECT_EQ(pc_background(rows[0][0]), 0);
  EXPECT_EQ(pc_text_colour(rows[0][0]), -1);  // the terminal's default text colour
  EXPECT_EQ(rows[0][1].glyph, "A");
  EXPECT_EQ(pc_text_colour(rows[0][1]), 11);
  EXPECT_EQ(pc_background(rows[0][1]), 0);
  EXPECT_EQ(rows[0][2].glyph, "B");
  EXPECT_EQ(pc_text_colour(rows[0][2]), 10);
  EXPECT_EQ(pc_background(rows[0][2]), 4);
  EXPECT_EQ(rows[0][3].fg, 208);
  EXPECT_EQ(pc_text_colour(rows[0][3]), -1);
  EXPECT_EQ(pc_background(rows[0][3]), -1);
  EXPECT_EQ(rows[0][4].glyph, " ");  // padding to the full width
  EXPECT_EQ(rows[0][4].fg, -1);

  EXPECT_EQ(rows[1][0].glyph, "D");
  EXPECT_EQ(rows[1][0].fg, 208);
  EXPECT_EQ(rows[1][1].glyph, "\xe2\x96\x8c");  // one cell for a multi-byte character
  EXPECT_EQ(rows[1][1].fg, -1);
  EXPECT_FALSE(rows[1][1].reverse);
  EXPECT_TRUE(rows[1][2].reverse);
}

TEST(TmuxCapture, PcColoursOfAnsiColours) {
  // ANSI base colours 0-7 are PC 0, 4, 2, 6, 1, 5, 3, 7; bright or bold adds 8.
  const int pc_of_ansi[] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int ansi = 0; ansi < 8; ++ansi) {
    CellLook cell;
    cell.fg = ansi;
    cell.bg = ansi;
    EXPECT_EQ(pc_text_colour(cell), pc_of_ansi[ansi]);
    EXPECT_EQ(pc_background(cell), pc_of_ansi[ansi]);
    cell.bold = true;
    EXPECT_EQ(pc_text_colour(cell), pc_of_ansi[ansi] + 8);
    cell.bold = false;
    cell.fg = ansi + 8;
    cell.bg = ansi + 8;
    EXPECT_EQ(pc_text_colour(cell), pc_of_ansi[ansi] + 8);
    EXPECT_EQ(pc_background(cell), -1);  // no bright backgrounds on the PC
  }
}

}  // namespace
}  // namespace pilnet::e2e
