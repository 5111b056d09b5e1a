#include "cli/sweep_output.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/impedance.hpp"

namespace pilnet::cli {
namespace {

constexpr std::array<const char*, 6> kColumns = {"f_mhz", "r_ohm",     "x_ohm",
                                                 "z_ohm", "angle_deg", "swr"};

std::array<double, 6> columns(const analysis::SweepPoint& p) {
  return {p.f_mhz, p.z.real(), p.z.imag(), std::abs(p.z), analysis::angle_deg(p.z), p.swr};
}

// One cell: comma-separated for CSV, right-aligned in its column for the
// table (the frequency's column wider, for its nine figures).
void append_cell(std::string& text, std::size_t column, bool csv, const char* cell) {
  if (csv) {
    if (column > 0) text += ',';
  } else {
    const std::size_t width = column == 0 ? 15 : 13;
    const std::size_t length = std::strlen(cell);
    if (length < width) text.append(width - length, ' ');
  }
  text += cell;
}

// Rows are formatted into one buffer: a long sweep is written in a few calls.
void write_text(std::ostream& out, const std::vector<analysis::SweepPoint>& rows, bool csv) {
  std::string text;
  for (std::size_t i = 0; i < kColumns.size(); ++i) append_cell(text, i, csv, kColumns[i]);
  text += '\n';
  char cell[40];
  for (const analysis::SweepPoint& p : rows) {
    const std::array<double, 6> values = columns(p);
    for (std::size_t i = 0; i < values.size(); ++i) {
      std::snprintf(cell, sizeof cell, csv ? "%.17g" : i == 0 ? "%.9g" : "%.6g", values[i]);
      append_cell(text, i, csv, cell);
    }
    text += '\n';
    if (text.size() > 65536) {
      out << text;
      text.clear();
    }
  }
  out << text;
}

void write_json(std::ostream& out, const std::vector<analysis::SweepPoint>& rows) {
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (const analysis::SweepPoint& p : rows) {
    const std::array<double, 6> values = columns(p);
    nlohmann::ordered_json row;
    for (std::size_t i = 0; i < values.size(); ++i) row[kColumns[i]] = values[i];
    j.push_back(std::move(row));
  }
  out << j.dump(2) << '\n';
}

}  // namespace

void write_sweep(std::ostream& out, const std::vector<analysis::SweepPoint>& rows,
                 SweepFormat format) {
  if (format == SweepFormat::Json) {
    write_json(out, rows);
  } else {
    write_text(out, rows, format == SweepFormat::Csv);
  }
}

}  // namespace pilnet::cli
