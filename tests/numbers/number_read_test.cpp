#include "console/number_read.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace pilnet {
namespace {

struct ReadCase {
  std::string token;
  long double value;
};

// Values compared bit for bit, the sign of a zero included.
void expect_values(const std::initializer_list<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    const auto value = parse_real(c.token);
    ASSERT_TRUE(value.has_value()) << '"' << c.token << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.token << '"';
    EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << '"' << c.token << '"';
  }
}

void expect_invalid(const std::initializer_list<std::string>& tokens) {
  for (const std::string& token : tokens) {
    EXPECT_FALSE(parse_real(token).has_value()) << '"' << token << '"';
  }
}

TEST(ParseReal, NumbersOfEveryShape) {
  expect_values({
      {"2.5E1", 25.0L},
      {"2.5e1", 25.0L},
      {"25", 25.0L},
      {"+7", 7.0L},
      {"-7", -7.0L},
      {"5.", 5.0L},
      {".5", 0.5L},
      {"-.5", -0.5L},
      {".", 0.0L},
      {"+.", 0.0L},
      {"-.", -0.0L},
      {".e5", 0.0L},
      {"-0", -0.0L},
      {"0e4998", 0.0L},
      {"-0.000e-4998", -0.0L},
      {"000000000000000000000000000012.5", 12.5L},
      {"1e-0004", 1e-4L},
      {"1E+0004", 1e4L},
      {"7e-0", 7.0L},
  });
}

// Rounded once, to the nearest extended value, as the compiler rounds literals.
TEST(ParseReal, CorrectlyRoundedInExtendedPrecision) {
  expect_values({
      {"0.1", 0.1L},
      {"90.001", 90.001L},
      {"999999.9", 999999.9L},
      {"12345678901234567890123", 12345678901234567890123.0L},
      {"1e-4000", 1e-4000L},
      {"1e004932", 1e4932L},
      {"3.4e-4932", 3.4e-4932L},
      // The largest extended value, and a decimal just below the halfway point
      // to the next power of two, which still rounds down to it.
      {"1.18973149535723176502e4932", std::numeric_limits<long double>::max()},
      {"1.18973149535723176505e4932", std::numeric_limits<long double>::max()},
  });
}

// Below the normal extended range the value is taken as zero: a valid number.
TEST(ParseReal, UnderflowIsZero) {
  expect_values({
      {"1e-4998", 0.0L},
      {"-1e-4998", -0.0L},
      {"3.3e-4932", 0.0L},
      {"1e-4940", 0.0L},
      {"0.0000000000000000000000000000000000000001e-4960", 0.0L},
  });
}

TEST(ParseReal, NotNumbers) {
  expect_invalid({
      "",         "3,5",    "12a",    "-",       "+",          "e5",
      "E",        "1e",     "1e+",    "1e-",     "--1",        "+-1",
      "1.2.3",    "1..",    "..",     "0x10",    "inf",        "nan",
      "infinity", "1e5.5",  "1 ",     " 1",      "1,000",      "1e+-5",
      "1d5",      "1e4999", "0e4999", "1e-4999", "1e00004999", "1e99999999999999999999",
  });
}

TEST(ParseReal, OverflowOfTheExtendedRangeIsNotANumber) {
  expect_invalid({"1e4998", "1e4933", "-1e4933", "1.18973149535723176506e4932",
                  "0." + std::string(47, '0') + "1e4981"});
}

// Only the first 64 characters of a token are looked at, for the syntax as well
// as for the value.
TEST(ParseReal, OnlyTheFirst64CharactersCount) {
  expect_values({
      {"1" + std::string(69, '0'), 1e63L},
      {std::string(63, '0') + "7x", 7.0L},
      {std::string(64, '1') + "x",
       1111111111111111111111111111111111111111111111111111111111111111.0L},
      {"1e" + std::string(61, '0') + "5", 1e5L},
      {"1e" + std::string(62, '0') + "5", 1.0L},
      {"1." + std::string(62, '0') + "9999", 1.0L},
  });
  // Valid as a whole, but cut inside the exponent or before a bad character.
  expect_invalid({std::string(63, '1') + "x", std::string(62, '0') + "1e5"});
}

}  // namespace
}  // namespace pilnet
