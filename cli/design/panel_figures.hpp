// The results panel's sixteen figures as `design` reports them, in the
// report's order: the panel's own texts, keyed by the panel's names (the one
// exception to the key rule, since they mirror the screen), and their values,
// keyed by the rule.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cli/output/table.hpp"
#include "model/design_state.hpp"
#include "screens/field.hpp"

namespace pilnet::cli {

struct PanelFigure {
  Field field;
  std::string_view key;   // in "values"
  std::string_view unit;  // the text's
  std::string_view caption;
};

inline constexpr std::array<PanelFigure, 16> kPanelFigures{{
    {Field::C1, "c1_pf", "pF", "tune capacitor"},
    {Field::L1, "l1_uh", "uH", "Pi-section inductance"},
    {Field::C2, "c2_pf", "pF", "load capacitor"},
    {Field::L2, "l2_uh", "uH", "L-section inductance"},
    {Field::P1, "p1_w", "W", "power lost in L1"},
    {Field::P2, "p2_w", "W", "power lost in L2"},
    {Field::VP, "vp_v_peak", "V", "peak voltage on C2"},
    {Field::R1, "r1_ohm", "ohms", "ideal anode load, zero angle"},
    {Field::INPUTZ, "inputz_ohm", "ohms", "actual anode load"},
    {Field::INPUTA, "inputa_deg", "deg", "actual impedance angle"},
    {Field::EFF, "eff_percent", "%", "power transfer efficiency, Pout/Pin"},
    {Field::LOSS, "ploss_w", "W", "power lost in the coils"},
    {Field::PHASE, "phase_deg", "deg", "overall phase shift"},
    {Field::Q, "q", "", "network operating Q"},
    {Field::H2, "h2_db", "dB", "2nd harmonic rejection"},
    {Field::H3, "h3_db", "dB", "3rd harmonic rejection"},
}};

// The panel's name of the figure ("C1"), from the panel's own table.
std::string_view panel_name(const PanelFigure& f);

// The figure's text exactly as the panel writes it, without the blanks
// around it: "73.4", "---".
std::string panel_text(const PanelFigure& f, const DesignState& s);

// "screen": {"C1": "73.4", ...}; "values": {"c1_pf": 73.402..., ...}.
Node panel_texts(const DesignState& s);
Node panel_values(const DesignState& s);

}  // namespace pilnet::cli
