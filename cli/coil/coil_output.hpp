// A wound coil as the command line reports it, alike for `coil`, for the
// windings of `design` and for the build sheet's coils: its records (the
// keys of `coil --json`) and its lines of text.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/design_windings.hpp"
#include "cli/output/table.hpp"
#include "coil/apparent_coil.hpp"
#include "coil/flag.hpp"

namespace pilnet::cli {

// The coil as it was asked for: the winding, and the gauge its wire was named
// by, if it was.
struct CoilAsked {
  analysis::LoadedCoil coil;
  std::optional<int> awg;
};

// {l_uh, f_mhz (the inductance wound for, the frequency of the figures),
// turns, turns_quarter, l_quarter_uh, then the figure fields below,
// current_a, loss_w}: the figures of the wound coil; all none for no coil.
Node coil_node(const CoilAsked* c);

// {length_mm, wire_length_m, length_over_diameter, l_apparent_uh,
// r_apparent_ohm, q, srf_mhz, l_low_frequency_uh, r_dc_ohm, c_self_pf,
// flags} of a wound coil at a frequency, as fields to add to a record; the
// flags are `flags`, the figures' own with any the caller adds.
std::vector<Member> figure_fields(const coil::ApparentFigures& f, const coil::Flags& flags);

// {diameter_mm, wire_mm, awg, pitch_mm}: a winding as asked for, none for
// no coil.
Node winding_node(const coil::Winding* w, std::optional<int> awg);

// The flags' keys, for JSON and CSV.
Value coil_flag_keys(const coil::Flags& flags);

// "75 mm form, 2.6 mm wire (AWG 10), pitch 5.2 mm".
std::string form_text(const coil::Winding& w, std::optional<int> awg);

// The lines of a wound coil's figures at its frequency, each begun by indent:
// its winding and wire length, apparent inductance and resistance, Q,
// self-resonance.
std::string figure_rows(const coil::ApparentFigures& f, std::string_view indent);

// The coil's turns, its figures and its loss, one a line, each line begun by
// indent.
std::string coil_rows(const CoilAsked& c, std::string_view indent);

// A line for each of its flags, begun by indent: "Note: ...".
std::string coil_notes(const coil::Flags& flags, std::string_view indent);

}  // namespace pilnet::cli
