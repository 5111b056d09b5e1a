// The top panel's seven design inputs as data. Each input has one cell in W1;
// three writers put it there, each in a format of its own, and each reads its
// table below:
//   data entry echoes the value just typed, 9 cells wide;
//   every pass of the design loop echoes the five inputs the step keys change;
//   the way back from the tune-up screen redraws all seven, 8 cells wide.
#pragma once

#include <array>
#include <stdexcept>

#include "screens/panel_field.hpp"

namespace pilnet {

struct InputCell {
  Field field;
  std::string_view key;
  int column, row;  // in W1; the captions end just before
  long double (*value)(const DesignState&);
};

// In the order of entry. The left column's captions end at 26, the right's at 69.
inline constexpr std::array<InputCell, 7> kInputCells{{
    {Field::F, "F", 27, 2, [](const DesignState& s) -> long double { return s.F; }},
    {Field::P, "P", 27, 3, [](const DesignState& s) -> long double { return s.P; }},
    {Field::V, "V", 27, 4, [](const DesignState& s) -> long double { return s.V; }},
    {Field::R3, "R3", 70, 2, [](const DesignState& s) -> long double { return s.R3; }},
    {Field::THETA, "THETA", 70, 3, [](const DesignState& s) -> long double { return s.THETA; }},
    {Field::BETA, "BETA", 70, 4, [](const DesignState& s) -> long double { return s.BETA; }},
    {Field::QI, "QI", 70, 5, [](const DesignState& s) -> long double { return s.QI; }},
}};

// The input's cell written in the given format.
constexpr PanelField input_field(Field field, int width, int decimals) {
  for (const InputCell& c : kInputCells) {
    if (c.field == field) return {c.field, c.key, c.column, c.row, width, decimals, c.value};
  }
  throw std::invalid_argument("input_field: not a design input");
}

inline constexpr std::array<PanelField, 7> kEntryEchoFields{{
    input_field(Field::F, 9, 3),
    input_field(Field::P, 9, 1),
    input_field(Field::V, 9, 1),
    input_field(Field::R3, 9, 0),
    input_field(Field::THETA, 9, 1),
    input_field(Field::BETA, 9, 1),
    input_field(Field::QI, 9, 1),
}};

inline constexpr std::array<PanelField, 5> kLoopEchoFields{{
    input_field(Field::F, 8, 2),
    input_field(Field::P, 8, 1),
    input_field(Field::V, 8, 1),
    input_field(Field::THETA, 9, 1),
    input_field(Field::BETA, 9, 1),
}};

inline constexpr std::array<PanelField, 7> kRedrawFields{{
    input_field(Field::F, 8, 2),
    input_field(Field::P, 8, 1),
    input_field(Field::V, 8, 1),
    input_field(Field::R3, 8, 1),
    input_field(Field::THETA, 8, 1),
    input_field(Field::BETA, 8, 1),
    input_field(Field::QI, 8, 1),
}};

}  // namespace pilnet
