// The results panel's sixteen value fields as data: where each stands, how it
// is written and what it shows. The panel draws from this table, and so does
// anything else that reports "the figures as the panel shows them".
#pragma once

#include <array>

#include "screens/panel_field.hpp"

namespace pilnet {

// In the order the panel writes them. Three are worked out at display time in
// extended precision from stored values and never stored: the efficiency in
// percent, the total coil loss and the overall phase shift.
inline constexpr std::array<PanelField, 16> kResultsFields{{
    {Field::P1, "P1", 63, 3, 6, 1, [](const DesignState& s) -> long double { return s.P1; }},
    {Field::VP, "VP", 63, 4, 6, 0, [](const DesignState& s) -> long double { return s.VP; }},
    {Field::P2, "P2", 63, 5, 6, 1, [](const DesignState& s) -> long double { return s.P2; }},
    {Field::C1, "C1", 30, 2, 8, 1, [](const DesignState& s) -> long double { return s.C1; }},
    {Field::L1, "L1", 30, 3, 8, 2, [](const DesignState& s) -> long double { return s.L1; }},
    {Field::C2, "C2", 30, 4, 8, 1, [](const DesignState& s) -> long double { return s.C2; }},
    {Field::L2, "L2", 30, 5, 8, 2, [](const DesignState& s) -> long double { return s.L2; }},
    {Field::R1, "R1", 44, 7, 8, 1, [](const DesignState& s) -> long double { return s.R1; }},
    {Field::INPUTZ, "INPUTZ", 44, 8, 8, 1,
     [](const DesignState& s) -> long double { return s.INPUTZ; }},
    {Field::INPUTA, "INPUTA", 44, 9, 8, 1,
     [](const DesignState& s) -> long double { return s.INPUTA; }},
    {Field::EFF, "EFF", 44, 10, 8, 1,
     [](const DesignState& s) -> long double { return s.EFF * 100; }},
    {Field::LOSS, "PLOSS", 44, 11, 8, 1,
     [](const DesignState& s) -> long double { return s.P1 + s.P2; }},
    {Field::PHASE, "PHASE", 44, 12, 8, 1,
     [](const DesignState& s) -> long double { return s.BETA + s.THETA; }},
    {Field::Q, "Q", 44, 13, 8, 1, [](const DesignState& s) -> long double { return s.Q; }},
    {Field::H2, "H2", 44, 14, 8, 0, [](const DesignState& s) -> long double { return s.H2; }},
    {Field::H3, "H3", 44, 15, 8, 0, [](const DesignState& s) -> long double { return s.H3; }},
}};

}  // namespace pilnet
