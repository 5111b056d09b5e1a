// What `parts` writes: the build sheet as text, JSON or CSV.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "analysis/build_sheet.hpp"
#include "cli/coil_options.hpp"

namespace pilnet::cli {

// The sheet, and the coils to wind as they were given (the gauge a wire was
// named by). A sheet whose coil could not be wound is a usage error, never
// written.
struct PartsReport {
  analysis::BuildSheet sheet;
  CoilChoices coils;
};

// What the sheet's voltage ratings mean to a buyer, said once in the text (a
// line each) and in the JSON (joined).
inline constexpr std::array<std::string_view, 2> kRatingsNote{
    "ratings are peak RF working voltages on a tank whose DC is blocked,",
    "as a series blocking capacitor does"};

// JSON keys: inputs {P, V, R3, THETA, BETA, QI, cout_pf, tune_pf, load_pf,
// swr, steps, headroom_pf, max_q, margin, conduction_deg, limit_dbc}, bands
// [{band, f_mhz, theta_deg, theta_raised, theta_binding, q_needed, L1_uh,
// L2_uh, q_loaded, efficiency_percent, input_power_w, edges, C1_pf, tune_pf,
// C2_pf, load_pf, unmatched, loads, tune_padder_pf, load_padder_pf, worst,
// tune, load, anode_over_v_percent, harmonics_dbc, flags}], parts {tune,
// load, L1, L2}, padders, buy_bands, left_out, ratings, and with a coil to
// wind coils {L1, L2}; doc/pilnet.1 describes each.
nlohmann::ordered_json build_sheet_json(const PartsReport& r);

// One row per band after a header row; the flags' keys joined by ";". With a
// coil to wind, each coil's tap columns before the flags.
void write_build_sheet_csv(std::ostream& out, const PartsReport& r);

// A readable sheet within 80 columns: a table per band, the worst stresses,
// the parts to buy, the coils with their taps where given and, with a
// conduction angle, the harmonics.
void write_build_sheet_text(std::ostream& out, const PartsReport& r);

}  // namespace pilnet::cli
