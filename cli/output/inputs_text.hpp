// The seven design inputs after the limits, as every command writes them:
// one key for each, the same in every command's JSON (f_mhz, p_w, v_peak,
// r3_ohm, theta_deg, beta_deg, qi), one text writer for a report's lines,
// a chart's title and a file's comments; read from the inputs' one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/output/table.hpp"
#include "model/design_state.hpp"

namespace pilnet::cli {

// The "inputs" record: the seven (six, without F, for a command that sets the
// frequency itself), to which a command adds each option that shaped its result.
Node inputs_node(const DesignState& s, bool with_frequency = true);

// A field added at the end of a record.
void add_field(Node& record, std::string_view key, Node node);
void add_field(Node& record, std::string_view key, Value value);

// "  F 3.5 MHz   P 400 W   V 2000 V peak   R3 50 ohms" and "  THETA 135 deg
// BETA 60 deg   QI 200", each line ended.
std::string inputs_report(const DesignState& s, bool with_frequency = true);

// "F 3.5 MHz   P 400 W   V 2000 V   R3 50 Ω   THETA 135°   BETA 60°   QI 200",
// without F for a command that sets the frequency itself.
std::string inputs_title(const DesignState& s, bool with_frequency = true);

// One line each, in plain ASCII: "F      3.5 MHz      design frequency".
std::vector<std::string> inputs_lines(const DesignState& s);

}  // namespace pilnet::cli
