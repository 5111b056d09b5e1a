#include "cli/sheet/band_chart.hpp"

#include <fmt/format.h>

#include "analysis/design_point.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

// Three figures, with a true minus sign, for a note beside a bar.
std::string pf_text(double x) {
  std::string text = figure_text(x, 'g', 3);
  if (text.starts_with('-')) text.replace(0, 1, "\u2212");
  return text;
}

plot::Range range_of(const std::optional<analysis::Span>& span) {
  return span ? plot::Range{span->min, span->max} : plot::Range{};
}

// The bar of one capacitor: the need, the variable's range behind it, the
// padder's shift, and a note where the need runs below the log axis's reach
// (a tune capacitance of zero or less).
plot::Bar bar_of(const std::optional<analysis::Span>& needed, const std::optional<double>& padder,
                 const std::optional<analysis::Span>& variable) {
  plot::Bar b;
  b.needed = range_of(needed);
  if (variable) b.available = range_of(variable);
  if (padder) {
    b.offset = *padder;
    b.note = "padder " + pf_text(*padder) + " pF";
  }
  if (needed && needed->min <= 0) {
    b.note = pf_text(needed->min) + " to " + pf_text(needed->max) + " pF" +
             (b.note.empty() ? "" : ", " + b.note);
  }
  return b;
}

}  // namespace

plot::RangeBarChart band_chart(const BandChartData& data) {
  plot::RangeBarChart c;
  c.title = data.title;
  c.x = {.label = "Capacitance", .unit = "pF", .type = plot::AxisType::Log};
  c.bar_names = {"tune (C1 less cout)", "load (C2)"};
  c.available_labels = {"tune capacitor's range", "load capacitor's range"};
  c.offset_label = "before the padder";
  c.row_marks = {{"flagged", plot::RowSymbol::Disc},
                 {"left out of the totals", plot::RowSymbol::Cross},
                 {"THETA raised", plot::RowSymbol::Triangle}};
  for (const BandBars& row : data.rows) {
    plot::BarRow r{row.band + " m",
                   {bar_of(row.tune_pf, row.tune_padder_pf, data.tune_variable_pf),
                    bar_of(row.load_pf, row.load_padder_pf, data.load_variable_pf)},
                   {},
                   {}};
    if (row.flagged) r.marks.push_back(0);
    if (row.left_out) r.marks.push_back(1);
    if (row.theta_raised_deg) {
      r.marks.push_back(2);
      r.detail =
          "THETA " + fig(data.theta_deg) + "\u00B0 \u2192 " + fig(*row.theta_raised_deg) + "\u00B0";
    }
    c.rows.push_back(std::move(r));
  }
  return c;
}

BandChartData band_chart_data(const analysis::BuildSheet& sheet, std::string_view sheet_name) {
  const auto pad = [](const std::optional<analysis::Padder>& p) {
    return p ? p->pf : std::nullopt;
  };
  BandChartData data;
  for (const analysis::BuildBand& b : sheet.bands) {
    data.rows.push_back({std::string(b.band.name), b.tune_need_pf, b.c2_pf, pad(b.tune_padder),
                         pad(b.load_padder),
                         b.theta_raised ? std::optional(b.theta_deg) : std::nullopt,
                         !b.flags.empty(), !b.left_out.empty()});
  }
  data.tune_variable_pf = sheet.options.tune_pf;
  data.load_variable_pf = sheet.options.load_pf;
  data.theta_deg = analysis::value_of(sheet.at.design.THETA);
  data.title = std::string(sheet_name) + "   " + inputs_title(sheet.at.design, false) + "   cout " +
               fig(sheet.options.cout_pf) + " pF";
  return data;
}

}  // namespace pilnet::cli
