// What `bands` writes: the band sheet (the build sheet of R3 alone at each
// band's edges, analysis::band_sheet_options) as text, JSON or CSV.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "analysis/build_sheet.hpp"

namespace pilnet::cli {

// JSON keys: cout_pf, bands [{name, from, to, centre, L1, L2, C1, C2, tune_c1
// (each {low, centre, high}), stress (as parts_json writes it), flags (their
// keys)}], tune_c1 {min, max}, C2 {min, max}.
nlohmann::ordered_json bands_json(const analysis::BuildSheet& sheet);

// One row per band edge after a header row; the flags' keys joined by ";".
void write_bands_csv(std::ostream& out, const analysis::BuildSheet& sheet);

// A readable sheet within 80 columns.
void write_bands_text(std::ostream& out, const analysis::BuildSheet& sheet);

}  // namespace pilnet::cli
