// The fit as a picture: on the left a Smith chart against the file's
// reference with the measured S11 as points and the fitted and designed
// tanks' as lines; on the right |S11| in dB of the three against frequency.
#pragma once

#include "analysis/tank_curves.hpp"
#include "cli/fit/fit_report.hpp"
#include "plot/smith_figure.hpp"

namespace pilnet::cli {

plot::SmithFigure fit_chart(const FitReport& r, const analysis::TankCurves& curves);

}  // namespace pilnet::cli
