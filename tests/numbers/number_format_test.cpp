#include "console/number_format.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "model/real.hpp"

namespace pilnet {
namespace {

struct FormatCase {
  long double value;
  int width;
  int decimals;
  const char* text;
};

void expect_table(const std::initializer_list<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    EXPECT_EQ(format_real(c.value, c.width, c.decimals), c.text)
        << "value " << static_cast<double>(c.value) << " width " << c.width << " decimals "
        << c.decimals;
  }
}

TEST(FormatReal, FieldWidthSignAndPoint) {
  expect_table({
      {3.5L, 9, 3, "    3.500"},
      {75.6L, 0, 0, "76"},
      {12.0L, 8, 0, "      12"},
      {-12.0L, 8, 1, "   -12.0"},
      {1234.5L, 3, 1, "1234.5"},  // longer than the field: written whole
      {1234.5L, 6, 1, "1234.5"},
      {1234.5L, -5, 1, "1234.5"},
      {0.0L, 0, 2, "0.00"},
      {0.0L, 5, 0, "    0"},
      {-0.0L, 0, 2, "0.00"},  // a negative zero is not a negative value
      {0.75L, 0, 2, "0.75"},
      {1.5L, 0, -3, "2"},  // no point for decimals of 0 or less
  });
}

TEST(FormatReal, NegativeValuesKeepTheirSignWhenTheyRoundToZero) {
  expect_table({
      {-0.04L, 0, 1, "-0.0"},
      {-0.4L, 0, 0, "-0"},
      {-0.5L, 0, 0, "-1"},
      {-0.00049L, 7, 3, " -0.000"},
      {-1e-4000L, 0, 2, "-0.00"},
  });
}

// Either side of each rounding boundary: half up at the last decimal, worked on
// the 18-digit decimal form, not on the binary value (0.0025, 2.5 and 1.005 lie
// a little off their decimal in binary, which a plain printf would round the
// other way or to even).
TEST(FormatReal, RoundsHalfUpAtTheLastDecimal) {
  expect_table({
      {0.00049L, 0, 3, "0.000"},
      {0.0005L, 0, 3, "0.001"},
      {0.0015L, 0, 3, "0.002"},
      {0.0025L, 0, 3, "0.003"},
      {0.25L, 0, 1, "0.3"},
      {0.35L, 0, 1, "0.4"},
      {0.349L, 0, 1, "0.3"},
      {2.5L, 0, 0, "3"},
      {3.5L, 0, 0, "4"},
      {0.49L, 0, 0, "0"},
      {0.5L, 0, 0, "1"},
      {1.005L, 0, 2, "1.01"},
      {-1.005L, 0, 2, "-1.01"},
      {1.0049L, 0, 2, "1.00"},
      {0.96L, 0, 1, "1.0"},  // carry into the integer digit
      {0.95L, 0, 0, "1"},
      {9.949L, 0, 1, "9.9"},
      {9.95L, 0, 1, "10.0"},  // carry adds a digit
      {9.995L, 0, 2, "10.00"},
      {-9.995L, 7, 2, " -10.00"},
      {99.95L, 0, 1, "100.0"},
      {999999.95L, 9, 1, "1000000.0"},
      {999999.9499L, 9, 1, " 999999.9"},
  });
}

// The magnitude is rounded to 18 significant digits first, so the 19th digit can
// push a value across a boundary of the displayed decimals, and everything past
// the 18th digit shows as 0.
TEST(FormatReal, EighteenSignificantDigitsComeFirst) {
  const long double stored_tenth = Real(0.1L);  // 0.1000000000000227373675...
  expect_table({
      {stored_tenth, 0, 17, "0.10000000000002274"},
      {stored_tenth, 0, 18, "0.100000000000022737"},
      {stored_tenth, 0, 20, "0.10000000000002273700"},
      {stored_tenth, 0, 1, "0.1"},
      // Below one half by 1e-19: 18 digits make it 0.500000000000000000.
      {0.4999999999999999999L, 0, 0, "1"},
      {0.49999999999999999L, 0, 0, "0"},
      {0.0004999999999999999999L, 0, 3, "0.001"},
      {0.00049999999999999999L, 0, 3, "0.000"},
      // Double rounding: ...674|51 becomes ...675, then rounds up at 17 decimals.
      {0.12345678901234567451L, 0, 17, "0.12345678901234568"},
      {0.12345678901234567449L, 0, 17, "0.12345678901234567"},
      {123456789012345678.9L, 0, 1, "123456789012345679.0"},
      {123456789012345678901.0L, 0, 0, "123456789012345679000"},
      {123456789012345678901.0L, 0, 2, "123456789012345679000.00"},
      // An exact tie at the 19th digit goes to the even 18th digit.
      {std::ldexp(1.0L, -26), 0, 26, "0.00000001490116119384765620"},  // ...5625
      {std::ldexp(3.0L, -26), 0, 26, "0.00000004470348358154296880"},  // ...6875
  });
}

TEST(FormatReal, ManyDecimalsAndWideFields) {
  expect_table({
      {1.5L, 0, 30, "1.500000000000000000000000000000"},
      {1.5L, 40, 30, "        1.500000000000000000000000000000"},
      {1e-30L, 0, 30, "0.000000000000000000000000000001"},
      {5e-31L, 0, 30, "0.000000000000000000000000000001"},
      {4.9e-31L, 0, 30, "0.000000000000000000000000000000"},
      {-2.9387358770557187699e-39L, 0, 40, "-0.0000000000000000000000000000000000000029"},
  });
  const std::string long_text = format_real(1.25L, 0, 1000);
  ASSERT_EQ(long_text.size(), 1002u);
  EXPECT_EQ(long_text.substr(0, 6), "1.2500");
  EXPECT_EQ(long_text.find_first_not_of('0', 4), std::string::npos);
  EXPECT_EQ(format_real(7.0L, 500, 0), std::string(499, ' ') + "7");
}

TEST(FormatReal, ScientificFromTenToThe36) {
  const long double real_max = Real::max_magnitude();
  expect_table({
      {1e35L, 0, 0, "100000000000000000000000000000000000"},
      {9.99999999999999999e35L, 0, 0, "999999999999999999000000000000000000"},
      {9.99999999999999999e35L, 0, 1, "999999999999999999000000000000000000.0"},
      // Rounds to 10^36 at 18 digits: the form follows the digits shown.
      {9.9999999999999999999e35L, 0, 0, " 1.00000000000000000E+0036"},
      {1e36L, 0, 2, " 1.00000000000000000E+0036"},
      {-1e36L, 0, 2, "-1.00000000000000000E+0036"},
      {1e36L, 30, 0, "     1.00000000000000000E+0036"},
      {1e36L, 9, 3, " 1.00000000000000000E+0036"},
      {real_max, 0, 1, " 1.70141183460314489E+0038"},
      {-real_max, 9, 1, "-1.70141183460314489E+0038"},
      {std::numeric_limits<long double>::max(), 0, 0, " 1.18973149535723177E+4932"},
  });
}

TEST(FormatReal, UndefinedShowsAsDashes) {
  const long double nan = Real::undefined();
  const long double inf = std::numeric_limits<long double>::infinity();
  expect_table({
      {nan, 9, 2, "      ---"},
      {nan, 0, 2, "---"},
      {-nan, 3, 0, "---"},
      {inf, 4, 0, " ---"},
      {-inf, 4, 0, " ---"},
  });
}

// The C library writes a comma for the point under many locales; the text must
// not change whatever LC_NUMERIC says. CI generates de_DE.UTF-8, so there a
// missing locale is a failure, not a reason to skip.
TEST(FormatReal, IndependentOfTheLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* found = nullptr;
  for (const char* name :
       {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      found = name;
      break;
    }
  }
  if (found == nullptr) {
    if (std::getenv("CI") != nullptr) FAIL() << "no locale with a decimal comma installed";
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  const std::string point = std::localeconv()->decimal_point;
  char c_library[16];
  std::snprintf(c_library, sizeof c_library, "%.3f", 3.5);
  const std::string fixed = format_real(3.5L, 9, 3);
  const std::string scientific = format_real(1e36L, 0, 0);
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_EQ(point, ",") << found;
  ASSERT_STREQ(c_library, "3,500") << found;  // the locale does change printf
  EXPECT_EQ(fixed, "    3.500") << found;
  EXPECT_EQ(scientific, " 1.00000000000000000E+0036") << found;
}

}  // namespace
}  // namespace pilnet
