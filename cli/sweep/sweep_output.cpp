#include "cli/sweep/sweep_output.hpp"

#include <fmt/format.h>

#include <array>
#include <iterator>
#include <string_view>

#include "analysis/impedance.hpp"
#include "cli/output/csv_writer.hpp"
#include "cli/output/document.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/json_writer.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

using analysis::SweepPoint;

// The text's format of each: the frequency with nine figures, the rest six,
// as the table's widths hold them.
constexpr Table<SweepPoint, 6> kPoint{{
    {"f_mhz", "MHz", "f", [](const SweepPoint& p) { return Value(p.f_mhz); }, nullptr, {'g', 9}},
    {"r_ohm",
     "ohms",
     "R",
     [](const SweepPoint& p) { return Value(p.z.real()); },
     nullptr,
     {'g', 6}},
    {"x_ohm",
     "ohms",
     "X",
     [](const SweepPoint& p) { return Value(p.z.imag()); },
     nullptr,
     {'g', 6}},
    {"z_ohm",
     "ohms",
     "|Z|",
     [](const SweepPoint& p) { return Value(std::abs(p.z)); },
     nullptr,
     {'g', 6}},
    {"angle_deg",
     "deg",
     "angle",
     [](const SweepPoint& p) { return Value(analysis::angle_deg(p.z)); },
     nullptr,
     {'g', 6}},
    {"swr", "", "SWR", [](const SweepPoint& p) { return Value(p.swr); }, nullptr, {'g', 6}},
}};

// The table's columns are headed by their keys, the frequency's wider.
constexpr std::array<int, 6> kWidths{15, 13, 13, 13, 13, 13};

// Rows are formatted into one buffer: a long sweep is written in a few calls,
// each cell straight from its column, with no record built for it.
void write_rows(std::ostream& out, const analysis::DesignSweep& sweep, bool csv) {
  fmt::memory_buffer text;
  auto to = std::back_inserter(text);
  for (std::size_t i = 0; i < kPoint.size(); ++i) {
    if (csv) {
      fmt::format_to(to, "{}{}", i > 0 ? "," : "", kPoint[i].key);
    } else {
      fmt::format_to(to, "{:>{}}", kPoint[i].key, kWidths[i]);
    }
  }
  text.push_back('\n');
  for (const SweepPoint& p : sweep.rows) {
    for (std::size_t i = 0; i < kPoint.size(); ++i) {
      const Value v = kPoint[i].get(p);
      if (csv) {
        if (i > 0) text.push_back(',');
        const std::string cell = csv_cell(v);
        text.append(cell.data(), cell.data() + cell.size());
      } else {
        fmt::format_to(to, "{:>{}}", text_of(v, kPoint[i].text), kWidths[i]);
      }
    }
    text.push_back('\n');
    if (text.size() > 65536) {
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      text.clear();
    }
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

void write_sweep(std::ostream& out, const analysis::DesignSweep& sweep, SweepFormat format,
                 const std::string& load_file) {
  if (format != SweepFormat::Json) {
    write_rows(out, sweep, format == SweepFormat::Csv);
    return;
  }
  Node inputs = inputs_node(sweep.at.design);
  // The sweep's ends are its first and last frequencies.
  add_field(inputs, "from_mhz", Value(sweep.rows.front().f_mhz));
  add_field(inputs, "to_mhz", Value(sweep.rows.back().f_mhz));
  add_field(inputs, "points", Value(sweep.rows.size()));
  if (!load_file.empty()) add_field(inputs, "load_file", Value(load_file));
  Node d = document(std::move(inputs));
  add_field(d, "points", list(kPoint, sweep.rows));
  out << json_text(d);
}

}  // namespace pilnet::cli
