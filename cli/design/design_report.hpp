// What `design` reports: the design as the screens show it and, when it can be
// built, the network solved exactly; with coils to wind, their windings and
// the network solved again with them.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/design_windings.hpp"
#include "analysis/network_analysis.hpp"
#include "analysis/span.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/output/table.hpp"
#include "model/operating_point.hpp"

namespace pilnet::cli {

// A measured load in place of R3 (--load-file): the file, its load at F, and
// the span it covers.
struct MeasuredAtF {
  std::string file;
  analysis::Complex z;
  analysis::Span span_mhz;
};

struct DesignReport {
  OperatingPoint at;                                 // the design, and the panel's explanation line
  std::optional<analysis::NetworkAnalysis> network;  // none without a network
  CoilChoices coils;                                 // the coils asked for
  std::optional<analysis::DesignWindings> windings;  // where a coil to wind was asked for
  std::optional<MeasuredAtF> measured;               // where a load file was given
};

// The report as its table writes it: pilnet, schema, inputs (the seven,
// l1_coil, l2_coil, and load_file with a load file), screen (the panel's
// texts by the panel's names), values, explanation, with a load file
// measured_load {r_ohm, x_ohm, span_mhz, harmonics_left_out}, network and,
// with a coil to wind, windings {l1, l2} and network_wound.
Node design_node(const DesignReport& r);

// The text report, from the same table.
void write_design_text(std::ostream& out, const DesignReport& r);

}  // namespace pilnet::cli
