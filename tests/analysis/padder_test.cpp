// Padders for the variable capacitors: each in its window, the smallest E12
// value there, against the E12 series written out in the test.
#include "analysis/padder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/build_sheet.hpp"

namespace pilnet::analysis {
namespace {

// Every E12 value from 0.01 pF to 82 nF, ascending, each the double nearest
// its decimal value ("47e-2" is 0.47 pF).
std::vector<double> e12_values() {
  const char* tenths[] = {"10", "12", "15", "18", "22", "27", "33", "39", "47", "56", "68", "82"};
  std::vector<double> all;
  for (int exponent = -2; exponent <= 4; ++exponent) {
    for (const char* t : tenths) {
      all.push_back(std::stod(std::string(t) + "e" + std::to_string(exponent - 1)));
    }
  }
  return all;
}

TEST(E12, TheSmallestValueAtOrAbove) {
  struct Row {
    double pf, want;
  };
  const Row rows[] = {
      {274.3, 330}, {330, 330},     {330.0001, 390}, {1, 1},        {0.95, 1},
      {8.21, 10},   {0.047, 0.047}, {0.0471, 0.056}, {999.9, 1000}, {6801, 8200},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(e12_at_or_above(r.pf), r.want) << r.pf;
  // Each value of the series is its own answer, and just above it the next.
  const std::vector<double> all = e12_values();
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    EXPECT_DOUBLE_EQ(e12_at_or_above(all[i]), all[i]);
    EXPECT_DOUBLE_EQ(e12_at_or_above(all[i] * (1 + 1e-12)), all[i + 1]);
  }
  for (const double bad : {0.0, -1.0, double(NAN), double(INFINITY)}) {
    EXPECT_TRUE(std::isnan(e12_at_or_above(bad))) << bad;
  }
}

// The pad P works anywhere in a tolerance t when MIN + P (1 + t) <= the
// span's least and MAX + P (1 - t) >= its greatest.
bool in_window(double pad, Span need, Span variable, double t) {
  return variable.min + pad * (1 + t) <= need.min && variable.max + pad * (1 - t) >= need.max;
}

// A pad is the smallest E12 value that works anywhere in +-10 %; else the
// smallest that works at its value, where none works in its tolerance; else
// the least pad that works, where no E12 value does.
void expect_chosen_rightly(const Padder& p, Span need, Span variable) {
  ASSERT_TRUE(p.pf);
  const double pad = *p.pf;
  const std::vector<double> all = e12_values();
  const auto any_below = [&](double t) {
    return std::any_of(all.begin(), all.end(),
                       [&](double v) { return v < pad && in_window(v, need, variable, t); });
  };
  const bool any_toleranced = std::any_of(
      all.begin(), all.end(), [&](double v) { return in_window(v, need, variable, 0.1); });
  switch (p.fit) {
    case PadderFit::E12:
      EXPECT_TRUE(in_window(pad, need, variable, 0.1));
      EXPECT_FALSE(any_below(0.1));
      break;
    case PadderFit::E12NominalOnly:
      EXPECT_TRUE(in_window(pad, need, variable, 0));
      EXPECT_FALSE(any_toleranced);
      EXPECT_FALSE(any_below(0));
      break;
    case PadderFit::NotE12:
      EXPECT_DOUBLE_EQ(pad, need.max - variable.max);
      EXPECT_FALSE(std::any_of(all.begin(), all.end(),
                               [&](double v) { return in_window(v, need, variable, 0); }));
      break;
    default:
      ADD_FAILURE() << "a pad without a fit that has one";
  }
}

TEST(Padder, IsTheSmallestE12ValueThatCoversInItsToleranceOrSaysWhyNot) {
  struct Row {
    const char* what;
    std::optional<Span> need;
    Span variable;
    PadderFit fit;
    std::optional<double> pf;
  };
  const Span load{50, 1500};
  const Row rows[] = {
      {"fits as it is", Span{60, 1400}, load, PadderFit::NotNeeded, std::nullopt},
      {"fits to the ends", Span{50, 1500}, load, PadderFit::NotNeeded, std::nullopt},
      {"nothing to cover", std::nullopt, load, PadderFit::NotNeeded, std::nullopt},
      {"160 m's span", Span{766.6, 1774.3}, load, PadderFit::E12, 330},
      // 270 pF works at its value, but at 243 pF it leaves 1750 out.
      {"past the smallest at its value", Span{450, 1750}, load, PadderFit::E12, 330},
      {"a window of one E12 value", Span{440, 1890}, load, PadderFit::E12NominalOnly, 390},
      {"a window between E12 values", Span{1486, 2936}, load, PadderFit::NotE12, 1436},
      {"wider than the variable", Span{50, 2000}, load, PadderFit::RangeTooSmall, std::nullopt},
      {"needs less than MIN", Span{40, 800}, load, PadderFit::RangeTooSmall, std::nullopt},
      {"below MIN and above MAX", Span{8, 260}, Span{10, 250}, PadderFit::RangeTooSmall,
       std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const Padder p = choose_padder(r.need, r.variable);
    EXPECT_EQ(p.fit, r.fit);
    ASSERT_EQ(p.pf.has_value(), r.pf.has_value());
    if (!p.pf) continue;
    EXPECT_DOUBLE_EQ(*p.pf, *r.pf);
    expect_chosen_rightly(p, *r.need, r.variable);
  }
}

bool has(const BuildBand& b, BandFlag f) {
  return std::find(b.flags.begin(), b.flags.end(), f) != b.flags.end();
}

// The padders of every band of two sheets, each chosen rightly for the
// band's span, and the flags those fits call for.
TEST(Padder, OfEveryBandOfTheSheetIsChosenForItsSpan) {
  const DesignInputs reference{0, 400, 2000, 50, 135, 60, 200};
  int padded = 0, too_small = 0;
  for (const auto& [tune, load] :
       {std::pair{Span{10, 250}, Span{50, 1500}}, std::pair{Span{10, 60}, Span{30, 400}}}) {
    BuildOptions o;
    o.cout_pf = 12;
    o.tune_pf = tune;
    o.load_pf = load;
    for (const BuildBand& b : build_sheet(reference, all_bands(), o).bands) {
      SCOPED_TRACE(b.band.name);
      ASSERT_TRUE(b.tune_padder && b.load_padder && b.tune_need_pf && b.c2_pf);
      for (const auto& [pad, need, variable] : {std::tuple{*b.tune_padder, *b.tune_need_pf, tune},
                                                std::tuple{*b.load_padder, *b.c2_pf, load}}) {
        const bool fits = variable.min <= need.min && need.max <= variable.max;
        EXPECT_EQ(pad.fit == PadderFit::NotNeeded, fits);
        if (!pad.pf) continue;
        ++padded;
        expect_chosen_rightly(pad, need, variable);
      }
      const auto fit_is = [&](PadderFit f) {
        return b.tune_padder->fit == f || b.load_padder->fit == f;
      };
      too_small += has(b, BandFlag::TuneRangeTooSmall) + has(b, BandFlag::LoadRangeTooSmall);
      EXPECT_EQ(has(b, BandFlag::TuneRangeTooSmall),
                b.tune_padder->fit == PadderFit::RangeTooSmall);
      EXPECT_EQ(has(b, BandFlag::LoadRangeTooSmall),
                b.load_padder->fit == PadderFit::RangeTooSmall);
      EXPECT_EQ(has(b, BandFlag::PadderNotE12), fit_is(PadderFit::NotE12));
      EXPECT_EQ(has(b, BandFlag::PadderTolerance), fit_is(PadderFit::E12NominalOnly));
    }
  }
  EXPECT_GT(padded, 0);
  EXPECT_GT(too_small, 0);
}

}  // namespace
}  // namespace pilnet::analysis
