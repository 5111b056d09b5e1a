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

// The pad P works when MIN + P <= the span's least and MAX + P >= its greatest.
bool in_window(double pad, Span need, Span variable) {
  return variable.min + pad <= need.min && variable.max + pad >= need.max;
}

TEST(Padder, IsTheSmallestE12ValueInTheWindowOrSaysWhyNot) {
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
      {"a window of one E12 value", Span{440, 1890}, load, PadderFit::E12, 390},
      {"a window between E12 values", Span{1486, 2936}, load, PadderFit::NotE12, 1436},
      {"wider than the variable", Span{50, 2000}, load, PadderFit::RangeTooSmall, std::nullopt},
      {"needs less than MIN", Span{40, 800}, load, PadderFit::RangeTooSmall, std::nullopt},
      {"below MIN and above MAX", Span{8, 260}, Span{10, 250}, PadderFit::RangeTooSmall,
       std::nullopt},
  };
  const std::vector<double> all = e12_values();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const Padder p = choose_padder(r.need, r.variable);
    EXPECT_EQ(p.fit, r.fit);
    ASSERT_EQ(p.pf.has_value(), r.pf.has_value());
    if (!p.pf) continue;
    EXPECT_DOUBLE_EQ(*p.pf, *r.pf);
    EXPECT_TRUE(in_window(*p.pf, *r.need, r.variable));
    // No smaller E12 value serves.
    for (const double v : all) {
      if (v < *p.pf) {
        EXPECT_FALSE(in_window(v, *r.need, r.variable)) << v;
      }
    }
  }
}

bool has(const BuildBand& b, BandFlag f) {
  return std::find(b.flags.begin(), b.flags.end(), f) != b.flags.end();
}

// The padders of every band of two sheets: each in the window of the band's
// span, no smaller E12 value in it, and the flags those fits call for.
TEST(Padder, OfEveryBandOfTheSheetIsInItsWindow) {
  const DesignInputs reference{0, 400, 2000, 50, 135, 60, 200};
  const std::vector<double> all = e12_values();
  int padded = 0, too_small = 0;
  for (const auto& [tune, load] :
       {std::pair{Span{10, 250}, Span{50, 1500}}, std::pair{Span{10, 60}, Span{30, 400}}}) {
    BuildOptions o;
    o.cout_pf = 12;
    o.tune_pf = tune;
    o.load_pf = load;
    for (const BuildBand& b : build_sheet(reference, all_bands(), o).bands) {
      SCOPED_TRACE(b.band.name);
      ASSERT_TRUE(b.tune_padder && b.load_padder);
      for (const auto& [pad, need, variable] : {std::tuple{*b.tune_padder, *b.tune_pf, tune},
                                                std::tuple{*b.load_padder, *b.c2_pf, load}}) {
        const bool fits = variable.min <= need.min && need.max <= variable.max;
        EXPECT_EQ(pad.fit == PadderFit::NotNeeded, fits);
        if (!pad.pf) continue;
        ++padded;
        // A structured binding cannot be captured before C++20's P1091, which clang 14 lacks.
        const double pad_pf = *pad.pf;
        EXPECT_TRUE(in_window(pad_pf, need, variable));
        const auto below =
            std::find_if(all.rbegin(), all.rend(), [pad_pf](double v) { return v < pad_pf; });
        ASSERT_NE(below, all.rend());
        EXPECT_FALSE(in_window(*below, need, variable)) << "E12 " << *below;
      }
      too_small += has(b, BandFlag::TuneRangeTooSmall) + has(b, BandFlag::LoadRangeTooSmall);
      EXPECT_EQ(has(b, BandFlag::TuneRangeTooSmall),
                b.tune_padder->fit == PadderFit::RangeTooSmall);
      EXPECT_EQ(has(b, BandFlag::LoadRangeTooSmall),
                b.load_padder->fit == PadderFit::RangeTooSmall);
      EXPECT_EQ(has(b, BandFlag::PadderNotE12),
                b.tune_padder->fit == PadderFit::NotE12 || b.load_padder->fit == PadderFit::NotE12);
    }
  }
  EXPECT_EQ(padded, 4);
  EXPECT_GT(too_small, 0);
}

}  // namespace
}  // namespace pilnet::analysis
