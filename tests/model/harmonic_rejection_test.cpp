// Values are compared to the digits quoted; H2 and H3 also as the results
// panel writes them, with no decimals.
#include "model/harmonic_rejection.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/model/design_examples.hpp"

namespace pilnet {
namespace {

using test::Inputs;

struct Column {
  const char *WW, *X2, *X3, *X4, *D, *RP, *XP, *X, *RS, *XS, *C, *B, *ratio, *H;
};

void expect_column(const HarmonicSteps& t, const Column& c) {
  test::expect_quoted({
      {"WW", t.WW, c.WW},
      {"X2", t.X2, c.X2},
      {"X3", t.X3, c.X3},
      {"X4", t.X4, c.X4},
      {"D", t.D, c.D},
      {"RP", t.junction.RP, c.RP},
      {"XP", t.junction.XP, c.XP},
      {"X", t.junction.X, c.X},
      {"RS", t.junction.RS, c.RS},
      {"XS", t.junction.XS, c.XS},
      {"C", t.C, c.C},
      {"B", t.B, c.B},
      {"ratio", t.ratio, c.ratio},
      {"H", t.H, c.H},
  });
}

TEST(HarmonicRejection, ReferenceDesignThroughEveryStep) {
  DesignState s = test::after_chain();
  const HarmonicRejectionSteps t = harmonic_rejection_steps(s);
  {
    SCOPED_TRACE("2nd harmonic");
    expect_column(t.second, {"43.98230", "1414.214", "-33.1687", "173.205", "180.278", "640.651",
                             "188.143", "-40.2676", "2.52103", "-40.1092", "40.1883", "1374.107",
                             "0.00811163", "41.8184"});
  }
  {
    SCOPED_TRACE("3rd harmonic");
    expect_column(t.third, {"65.97345", "2121.320", "-22.1124", "259.808", "264.575", "1367.11",
                            "269.937", "-24.0855", "0.424200", "-24.0780", "24.0817", "2097.242",
                            "0.00217000", "53.2715"});
  }
  test::expect_quoted({{"H2 on the panel", s.H2, "42"}, {"H3 on the panel", s.H3, "53"}});
  EXPECT_EQ(static_cast<long double>(s.H2), static_cast<long double>(t.second.H));
  EXPECT_EQ(static_cast<long double>(s.H3), static_cast<long double>(t.third.H));
  // The scratch values are left from the 3rd harmonic.
  EXPECT_EQ(static_cast<long double>(s.RP), static_cast<long double>(t.third.junction.RP));
  EXPECT_EQ(static_cast<long double>(s.XP), static_cast<long double>(t.third.junction.XP));
  EXPECT_EQ(static_cast<long double>(s.RS), static_cast<long double>(t.third.junction.RS));
  EXPECT_EQ(static_cast<long double>(s.XS), static_cast<long double>(t.third.junction.XS));
}

TEST(HarmonicRejection, LSectionAndCoilQ) {
  struct Case {
    const char* what;
    Inputs inputs;
    const char *h2, *h3;
  };
  const Case cases[] = {
      {"BETA 0.001: practically a plain Pi network", {.BETA = 0.001L}, "30.7144", "37.4686"},
      {"QI 999999.9", {.QI = 999999.9L}, "41.8127", "53.2699"},
      {"QI 40", {.QI = 40}, "41.8415", "53.2780"},
  };
  for (const auto& c : cases) {
    const DesignState s = test::after_chain(c.inputs);
    SCOPED_TRACE(c.what);
    test::expect_quoted({{"H2", s.H2, c.h2}, {"H3", s.H3, c.h3}});
  }
}

// CC1 lies directly across the input and does not enter the voltage ratio.
TEST(HarmonicRejection, TheTuneCapacitorDoesNotEnter) {
  const DesignState reference = test::after_chain();
  DesignState s = reference;
  s.CC1 = s.CC1 * 3;
  CALCULATEHARMONICREJECTION(s);
  EXPECT_EQ(static_cast<long double>(s.H2), static_cast<long double>(reference.H2));
  EXPECT_EQ(static_cast<long double>(s.H3), static_cast<long double>(reference.H3));
}

// The decibels use 8.686, not 20 / ln 10: the result is about 0.0013 percent
// above 20 log10 of the inverse ratio.
TEST(HarmonicRejection, DecibelsUseTheRoundedFactor) {
  DesignState s = test::after_chain();
  const HarmonicRejectionSteps t = harmonic_rejection_steps(s);
  for (const HarmonicSteps& h : {t.second, t.third}) {
    const long double excess = (h.H / (20 * log10l(1 / h.ratio)) - 1) * 100;
    test::expect_quoted({{"excess in percent", excess, "0.0013"}});
  }
}

}  // namespace
}  // namespace pilnet
