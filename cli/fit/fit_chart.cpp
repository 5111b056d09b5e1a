#include "cli/fit/fit_chart.hpp"

#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

std::vector<double> db_of(const std::vector<analysis::Complex>& s11) {
  std::vector<double> db;
  db.reserve(s11.size());
  for (const analysis::Complex s : s11) db.push_back(analysis::s11_db(s));
  return db;
}

}  // namespace

plot::SmithFigure fit_chart(const FitReport& r, const analysis::TankCurves& curves) {
  plot::SmithFigure f;
  f.title = inputs_title(r.fit.at.design);
  f.smith.title = "S11 at the output against " + fig(r.reference_ohm) + " \u03A9";
  f.smith.sets.push_back({"measured", curves.measured, true});
  if (!curves.fitted.empty()) f.smith.sets.push_back({"fitted", curves.fitted, true, true});
  f.smith.sets.push_back({"designed", curves.designed, true, true});
  f.twin.title = "|S11| against frequency";
  f.twin.x = {.label = "Frequency", .unit = "MHz"};
  if (!curves.f_mhz.empty()) {
    f.twin.x.min = curves.f_mhz.front();
    f.twin.x.max = curves.f_mhz.back();
  }
  f.twin.x_values = curves.f_mhz;
  f.twin.left = {.label = "|S11|", .unit = "dB"};
  f.twin.left_series.push_back({"measured", db_of(curves.measured)});
  if (!curves.fitted.empty()) f.twin.left_series.push_back({"fitted", db_of(curves.fitted)});
  f.twin.left_series.push_back({"designed", db_of(curves.designed)});
  return f;
}

}  // namespace pilnet::cli
