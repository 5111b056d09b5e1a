#include "console/cp437.hpp"

#include <gtest/gtest.h>

#include <set>

namespace pilnet {
namespace {

TEST(Cp437, PrintableAsciiIsItself) {
  for (int code = 32; code <= 126; ++code) {
    const auto ch = static_cast<std::uint8_t>(code);
    EXPECT_EQ(cp437_to_unicode(ch), static_cast<char32_t>(code)) << code;
    EXPECT_EQ(cp437_ascii_fallback(ch), static_cast<char>(code)) << code;
    EXPECT_EQ(cp437_from_unicode(static_cast<char32_t>(code)), ch) << code;
  }
}

struct GlyphCase {
  std::uint8_t code;
  char32_t unicode;
  char fallback;
};

TEST(Cp437, SymbolsLettersAndBoxDrawing) {
  const GlyphCase cases[] = {
      {0, U' ', ' '},          // the PC shows code 0 blank
      {1, U'\u263A', 'o'},     // smiling face
      {24, U'\u2191', '^'},    // up arrow
      {127, U'\u2302', '^'},   // house
      {0x80, U'\u00C7', 'C'},  // C cedilla
      {0x82, U'\u00E9', 'e'},  // e acute
      {0x9B, U'\u00A2', 'c'},  // cent
      {0xB0, U'\u2591', '#'},  // light shade
      {0xB3, U'\u2502', '|'},  // box vertical
      {0xC4, U'\u2500', '-'},  // box horizontal
      {0xC9, U'\u2554', '+'},  // double box top left
      {0xCD, U'\u2550', '='},  // double box horizontal
      {0xDB, U'\u2588', '#'},  // full block
      {0xDD, U'\u258C', '|'},  // left half block
      {0xE3, U'\u03C0', 'p'},  // pi
      {0xE6, U'\u00B5', 'u'},  // micro
      {0xEA, U'\u03A9', 'O'},  // ohm
      {0xF8, U'\u00B0', 'o'},  // degree
      {0xFD, U'\u00B2', '2'},  // superscript two
      {0xFF, U'\u00A0', ' '},  // no-break space
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp437_to_unicode(c.code), c.unicode) << int{c.code};
    EXPECT_EQ(cp437_ascii_fallback(c.code), c.fallback) << int{c.code};
  }
}

// Each upper code has a glyph of its own, so a typed character finds its code
// again, and every code has a printable stand-in.
TEST(Cp437, UpperHalfIsDistinctAndRoundTrips) {
  std::set<char32_t> seen;
  for (int code = 0; code < 256; ++code) {
    const auto ch = static_cast<std::uint8_t>(code);
    const char fallback = cp437_ascii_fallback(ch);
    EXPECT_TRUE(fallback >= 32 && fallback <= 126) << code;
    if (code < 128) continue;
    const char32_t unicode = cp437_to_unicode(ch);
    EXPECT_GE(unicode, 0xA0u) << code;
    EXPECT_TRUE(seen.insert(unicode).second) << code;
    EXPECT_EQ(cp437_from_unicode(unicode), ch) << code;
  }
  EXPECT_EQ(cp437_from_unicode(U'\u20AC'), std::nullopt);  // euro sign
  EXPECT_EQ(cp437_from_unicode(U'\u263A'), std::nullopt);  // typed symbols stay out of 0-31
}

}  // namespace
}  // namespace pilnet
