#include "console/palette.hpp"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace pilnet {
namespace {

// ANSI numbers as curses uses them.
enum Ansi { kBlack, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite };

struct PaletteCase {
  int pc;
  TerminalColour sixteen;
  TerminalColour eight;
};

TEST(Palette, PcTextColoursOnSixteenAndEightColourTerminals) {
  const PaletteCase cases[] = {
      {0, {kBlack, false}, {kBlack, false}},          // black
      {1, {kBlue, false}, {kBlue, false}},            // blue
      {2, {kGreen, false}, {kGreen, false}},          // green
      {3, {kCyan, false}, {kCyan, false}},            // cyan
      {4, {kRed, false}, {kRed, false}},              // red
      {5, {kMagenta, false}, {kMagenta, false}},      // magenta
      {6, {kYellow, false}, {kYellow, false}},        // brown
      {7, {kWhite, false}, {kWhite, false}},          // light grey
      {8, {kBlack + 8, false}, {kBlack, true}},       // dark grey
      {9, {kBlue + 8, false}, {kBlue, true}},         // light blue
      {10, {kGreen + 8, false}, {kGreen, true}},      // light green
      {11, {kCyan + 8, false}, {kCyan, true}},        // light cyan
      {12, {kRed + 8, false}, {kRed, true}},          // light red
      {13, {kMagenta + 8, false}, {kMagenta, true}},  // light magenta
      {14, {kYellow + 8, false}, {kYellow, true}},    // yellow
      {15, {kWhite + 8, false}, {kWhite, true}},      // white
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text_colour(c.pc, ColourDepth::Sixteen), c.sixteen) << c.pc;
    EXPECT_EQ(text_colour(c.pc, ColourDepth::Eight), c.eight) << c.pc;
    EXPECT_EQ(text_colour(c.pc, ColourDepth::Monochrome).bold, c.pc >= 8) << c.pc;
  }
  const int backgrounds[] = {kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kYellow, kWhite};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(background_colour(pc), backgrounds[pc]) << pc;
}

TEST(Palette, DepthFollowsTheColoursAndPairsATerminalHas) {
  EXPECT_EQ(colour_depth(256, 65536), ColourDepth::Sixteen);
  EXPECT_EQ(colour_depth(16, 256), ColourDepth::Sixteen);
  EXPECT_EQ(colour_depth(256, 64), ColourDepth::Eight);  // too few pairs for 16 x 8
  EXPECT_EQ(colour_depth(8, 64), ColourDepth::Eight);
  EXPECT_EQ(colour_depth(8, 63), ColourDepth::Monochrome);
  EXPECT_EQ(colour_depth(0, 0), ColourDepth::Monochrome);
  EXPECT_EQ(colour_depth(-1, -1), ColourDepth::Monochrome);
}

// Every combination must get a pair that fits the terminal, pair 0 must be light
// grey on black (curses keeps it for the default colours), and two combinations
// that look different must never share a pair.
TEST(Palette, ColourPairsFitTheTerminalAndKeepCombinationsApart) {
  for (const ColourDepth depth : {ColourDepth::Sixteen, ColourDepth::Eight}) {
    std::map<int, std::pair<int, int>> look_of_pair;  // pair -> (curses text colour, background)
    for (int text = 0; text < 16; ++text) {
      for (int background = 0; background < 8; ++background) {
        const int pair = colour_pair(text, background, depth);
        ASSERT_GE(pair, 0);
        ASSERT_LT(pair, colour_pairs_needed(depth));
        const std::pair<int, int> look{text_colour(text, depth).colour,
                                       background_colour(background)};
        const auto [it, added] = look_of_pair.emplace(pair, look);
        EXPECT_EQ(it->second, look) << "pair " << pair << " shared by different colours";
      }
    }
    EXPECT_EQ(look_of_pair.size(), static_cast<std::size_t>(colour_pairs_needed(depth)));
    EXPECT_EQ(colour_pair(7, 0, depth), 0);
  }
  EXPECT_EQ(colour_pairs_needed(ColourDepth::Eight), 64);
  EXPECT_EQ(colour_pairs_needed(ColourDepth::Sixteen), 128);
  EXPECT_EQ(colour_pair(14, 4, ColourDepth::Monochrome), 0);
}

}  // namespace
}  // namespace pilnet
