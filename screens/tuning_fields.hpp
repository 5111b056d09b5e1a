// The tune-up screen's two value columns as data, in the window (1,1)-(80,22):
// the working set as tuned and the impedance it presents (column 37), and the
// design's own values beside them (column 63), all 8 cells wide. A quantity
// shown in both columns stands on the same row in each.
#pragma once

#include <array>
#include <cstddef>

#include "screens/panel_field.hpp"

namespace pilnet {

inline constexpr std::array<PanelField, 11> kTunedFields{{
    {Field::TunedFF, "FF", 37, 4, 8, 3, [](const DesignState& s) -> long double { return s.FF; }},
    {Field::TunedCC1, "CC1", 37, 6, 8, 1,
     [](const DesignState& s) -> long double { return s.CC1; }},
    {Field::TunedLL1, "LL1", 37, 7, 8, 2,
     [](const DesignState& s) -> long double { return s.LL1; }},
    {Field::TunedCC2, "CC2", 37, 8, 8, 1,
     [](const DesignState& s) -> long double { return s.CC2; }},
    {Field::TunedLL2, "LL2", 37, 9, 8, 2,
     [](const DesignState& s) -> long double { return s.LL2; }},
    {Field::TunedRR, "RR", 37, 11, 8, 1, [](const DesignState& s) -> long double { return s.RR; }},
    {Field::TunedR1, "R1", 37, 13, 8, 1, [](const DesignState& s) -> long double { return s.R1; }},
    {Field::TunedINPUTZ, "INPUTZ", 37, 15, 8, 1,
     [](const DesignState& s) -> long double { return s.INPUTZ; }},
    {Field::TunedINPUTA, "INPUTA", 37, 16, 8, 1,
     [](const DesignState& s) -> long double { return s.INPUTA; }},
    {Field::TunedINPUTR, "INPUTR", 37, 18, 8, 1,
     [](const DesignState& s) -> long double { return s.INPUTR; }},
    {Field::TunedINPUTX, "INPUTX", 37, 19, 8, 1,
     [](const DesignState& s) -> long double { return s.INPUTX; }},
}};

// The design's values beside the first six of kTunedFields, on their rows.
inline constexpr std::array<PanelField, 6> kOriginalFields{{
    {Field::OriginalF, "F", 63, 4, 8, 3, [](const DesignState& s) -> long double { return s.F; }},
    {Field::OriginalC1, "C1", 63, 6, 8, 1,
     [](const DesignState& s) -> long double { return s.C1; }},
    {Field::OriginalL1, "L1", 63, 7, 8, 2,
     [](const DesignState& s) -> long double { return s.L1; }},
    {Field::OriginalC2, "C2", 63, 8, 8, 1,
     [](const DesignState& s) -> long double { return s.C2; }},
    {Field::OriginalL2, "L2", 63, 9, 8, 2,
     [](const DesignState& s) -> long double { return s.L2; }},
    {Field::OriginalR3, "R3", 63, 11, 8, 1,
     [](const DesignState& s) -> long double { return s.R3; }},
}};

static_assert([] {
  for (std::size_t i = 0; i < kOriginalFields.size(); ++i) {
    if (kOriginalFields[i].row != kTunedFields[i].row) return false;
  }
  return true;
}());

}  // namespace pilnet
