// How a coil's winding is given on the command line, alike for `coil` and for
// design's --l1-coil and --l2-coil: the form's mean diameter in mm, the wire
// by its diameter in mm or its gauge (AWG), and the pitch in mm or the
// spacing ratio, pitch over wire.
#pragma once

#include <optional>
#include <string>

#include "cli/parse/command_line.hpp"
#include "coil/winding.hpp"

namespace pilnet::cli {

// The spacing ratio taken when neither it nor the pitch is given: a gap of one
// wire diameter between turns, near where a form of given size has its best Q.
inline constexpr double kDefaultSpacing = 2;

// The gauges taken, AWG 0 (8.25 mm) to 40 (0.08 mm).
inline constexpr int kThickestAwg = 0, kThinnestAwg = 40;

// A diameter, pitch, spacing or inductance: a number above 0.
Check dimension_check();

// A gauge: a whole number from kThickestAwg to kThinnestAwg.
Check awg_check();

struct WindingChoice {
  coil::Winding winding;
  std::optional<int> awg;  // the gauge the wire was given as, if it was
};

// "D 75 mm, wire 2.6 mm, pitch 5.2 mm", to five figures.
std::string winding_dimensions(const coil::Winding& w);

// The words of a winding that cannot be built (p < d, d >= D), with its
// dimensions; empty for a sound one.
std::string winding_problem(const coil::Winding& w);

// "D:WIRE[:SPACING]", the wire as "2.6mm" or "14awg": "75:2.6mm:2",
// "60:14awg". Empty when the text is one and the winding is sound; else
// what is wrong.
std::string winding_word_problem(const std::string& text);

// The winding of a text winding_word_problem accepted.
WindingChoice winding_word(const std::string& text);

// A coil in two sections in series, hot end first: two winding words joined
// by "+", "8:6.35mm:2+75:2.6mm:2". The "+" of a sign (+75, 1e+2) joins
// nothing.
struct SectionWords {
  std::string hot;
  std::optional<std::string> cold;  // none for a word of one winding
};
SectionWords section_words(const std::string& text);

}  // namespace pilnet::cli
