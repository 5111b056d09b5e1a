// The strict number syntax of Touchstone data, without the locale.
#include "formats/data_number.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace pilnet::formats {
namespace {

struct Case {
  const char* word;
  std::variant<double, NumberFault> want;
};

const Case kCases[] = {
    {"1.5", 1.5},
    {"+1.5", 1.5},
    {"-1.5", -1.5},
    {".5", 0.5},
    {"5.", 5.0},
    {"1E3", 1000.0},
    {"2.5e-3", 0.0025},
    {"-3.5E+06", -3.5e6},
    {"1e-400", 0.0},  // below the least double: zero
    {"0e999999999999", 0.0},
    {"", NumberFault::NotANumber},
    {".", NumberFault::NotANumber},
    {"1e", NumberFault::NotANumber},
    {"e5", NumberFault::NotANumber},
    {"1.2.3", NumberFault::NotANumber},
    {"0x10", NumberFault::NotANumber},
    {"1,5", NumberFault::NotANumber},
    {"--1", NumberFault::NotANumber},
    {"1.5dB", NumberFault::NotANumber},
    {"nan", NumberFault::NotFinite},
    {"NaN", NumberFault::NotFinite},
    {"-inf", NumberFault::NotFinite},
    {"Infinity", NumberFault::NotFinite},
    {"nan(0x1)", NumberFault::NotFinite},
    {"1e400", NumberFault::NotFinite},
    {"-123.4e307", NumberFault::NotFinite},
};

TEST(DataNumber, ReadsDecimalsAndRefusesTheRest) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(data_number(c.word), c.want);
  }
}

// A tiny number keeps its sign, as the double it rounds to would.
TEST(DataNumber, ZeroBelowTheRangeKeepsItsSign) {
  const auto v = data_number("-1e-400");
  ASSERT_TRUE(std::holds_alternative<double>(v));
  EXPECT_TRUE(std::signbit(std::get<double>(v)));
}

TEST(DataNumber, IgnoresADecimalCommaLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  const auto v = data_number("3.25");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(v, (std::variant<double, NumberFault>(3.25)));
}

}  // namespace
}  // namespace pilnet::formats
