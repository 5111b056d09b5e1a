// What `parts` writes: the build sheet as text, JSON or CSV, from its tables.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "analysis/build_sheet.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// The sheet, and the coils to wind as they were given (the gauge a wire was
// named by). A sheet whose coil could not be wound is a usage error, never
// written.
struct PartsReport {
  analysis::BuildSheet sheet;
  CoilChoices coils;
};

// {pilnet, schema, inputs, bands [...], parts {tune, load, l1, l2}, padders,
// buy_bands, left_out, ratings, and with a coil to wind coils {l1, l2}}; doc/pilnet.1 and
// doc/schema/parts.schema.json describe each key.
Node parts_node(const PartsReport& r);

// One record per band, for the CSV: the band's keys, and with a coil to wind
// its taps' (l1_tap.turns, ...).
std::vector<Node> parts_rows(const PartsReport& r);

// The buy list, for `--csv --table buy`: a row for each variable, coil and
// padder to buy (part, beside, bands, pf {min, max}, uh, v_peak, i_rms_a,
// rate_v_peak, rate_i_rms_a, test_v_peak).
std::vector<Node> buy_rows(const PartsReport& r);

// What the sheet's voltage ratings mean to a buyer, said once in the text (a
// line each) and in the JSON (joined).
inline constexpr std::array<std::string_view, 2> kRatingsNote{
    "ratings are peak RF working voltages on a tank whose DC is blocked,",
    "as a series blocking capacitor does"};
std::string ratings_note();

// A readable sheet within 80 columns: a table per band, the worst stresses,
// the parts to buy, the coils with their taps where given and, with a
// conduction angle, the harmonics.
void write_parts_text(std::ostream& out, const PartsReport& r);

}  // namespace pilnet::cli
