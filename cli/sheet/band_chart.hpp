// The band sheet as a picture: one row per band with two bars, the tune
// capacitance (C1 less the device's output capacitance) and the load
// capacitance C2 each band needs, in pF on a log axis; behind them the
// variable capacitors' ranges where they are given, a padder as the shift it
// gives with its value beside it; before a band's name a mark where the
// sheet flags the band, one where its totals leave the band out, and one
// where THETA was raised, with the THETA given and the one used under it.
// bands and parts fill the same rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "analysis/span.hpp"
#include "plot/range_bar_chart.hpp"

namespace pilnet::cli {

struct BandBars {
  std::string band;  // the metres: "80"
  // The capacitance needed over the band's edges (and loads); none where
  // nothing was matched.
  std::optional<analysis::Span> tune_pf, load_pf;
  // A fixed capacitor in parallel with the variable, which then covers the
  // need less the padder.
  std::optional<double> tune_padder_pf, load_padder_pf;
  // The THETA the band uses, where it was raised above the one given.
  std::optional<double> theta_raised_deg;
  bool flagged = false;   // the sheet's report flags the band
  bool left_out = false;  // the sheet's totals over the bands leave it out
};

struct BandChartData {
  std::string title;
  std::vector<BandBars> rows;  // top down
  // The variable capacitors, where their ranges are given.
  std::optional<analysis::Span> tune_variable_pf, load_variable_pf;
  double theta_deg = 0;  // the THETA given, from which a band's is raised
};

plot::RangeBarChart band_chart(const BandChartData& data);

// The rows of a sheet, band or build (`sheet_name`, which heads the title):
// the tune and load capacitance over every matched load of each band's edges,
// the variables' ranges and the padders chosen for them where given, the
// THETA of the bands whose THETA was raised, and the sheet's verdicts: the
// bands it flags and those its totals leave out.
BandChartData band_chart_data(const analysis::BuildSheet& sheet, std::string_view sheet_name);

}  // namespace pilnet::cli
