// The build sheet's coils, each wound once and tapped for every band, as the
// command line writes them: each coil's record (its sections, the whole
// coil's figures in the keys of `coil`, and its taps), its section of the
// text, and its tap cells in each band's CSV row.
#pragma once

#include <ostream>
#include <vector>

#include "cli/output/table.hpp"
#include "cli/parts/parts_report.hpp"

namespace pilnet::cli {

// Whether any coil is to be wound: then the JSON has coils, the text its
// coil section and the CSV its tap columns.
bool has_coils(const PartsReport& r);

// {"l1": {l_uh, f_mhz, band (the band that uses the whole coil), turns,
// turns_quarter, the figure fields of a wound coil at that band's centre,
// sections [{diameter_mm, wire_mm, awg, pitch_mm, turns, turns_quarter,
// length_mm, wire_length_m, band, l_uh}], taps [{band, section, turns,
// turns_quarter, tap_mm, l_apparent_uh, l_error_percent, r_apparent_ohm
// {low, centre, high}, q, shorted_i_rms_a, resonances_mhz, flags}],
// untapped}, "l2": ...}, null for a coil not given.
Node coils_node(const PartsReport& r);

// The band's taps as fields of its CSV row: l1_tap {...}, l2_tap {...}.
std::vector<Member> tap_fields(const PartsReport& r, const analysis::BuildBand& b);

// The coil section: each coil wound, and a table of its taps.
void write_coils_text(std::ostream& out, const PartsReport& r);

}  // namespace pilnet::cli
