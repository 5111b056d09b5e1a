// The coil layer's flags and faults as the command line writes them: each
// flag's stable key for JSON and its words for the text, each fault's words
// for a usage error. The one table of them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "coil/flag.hpp"
#include "coil/solved.hpp"

namespace pilnet::cli {

struct CoilFlagText {
  coil::Flag flag;
  std::string_view key;    // for scripts: never changes
  std::string_view words;  // for a reader, at most 66 characters
};

inline constexpr std::array<CoilFlagText, 4> kCoilFlagTexts{{
    {coil::Flag::ProximityOutsideTable, "proximity_outside_table",
     "pitch over 10 wire diameters, past Medhurst's table: its edge is used"},
    {coil::Flag::WireThinForSkinDepth, "wire_thin_for_skin_depth",
     "wire under ten skin depths thick: its resistance reads low"},
    {coil::Flag::AboveSelfResonance, "above_self_resonance",
     "F at or above the self-resonance: the coil is no inductor there"},
    {coil::Flag::ShortedSrfNearHarmonic, "shorted_srf_near_harmonic",
     "the shorted turns resonate within 10 % of a harmonic"},
}};

struct CoilFaultText {
  coil::Fault fault;
  std::string_view words;
  bool turn_range;  // "{}" in the words stands for the turns a coil may have
};

inline constexpr std::array<CoilFaultText, 6> kCoilFaultTexts{{
    {coil::Fault::NotPositive, "each dimension, the inductance and the frequency must be above 0",
     false},
    {coil::Fault::PitchBelowWire, "the pitch is less than the wire's diameter: the turns overlap",
     false},
    {coil::Fault::WireNotBelowDiameter,
     "the wire is as thick as the coil's diameter: no room inside the winding", false},
    {coil::Fault::TurnsOutOfRange, "the turns lie outside {}", true},
    {coil::Fault::NoTurns, "no number of turns from {} winds the inductance on this form", true},
    {coil::Fault::TapAboveWhole, "the inductance exceeds the whole coil's: no tap gives it", false},
}};

const CoilFlagText& coil_flag_text(coil::Flag flag);

// The fault in words: "no number of turns from 0.25 to 10000 winds the
// inductance on this form".
std::string coil_fault_words(coil::Fault fault);

}  // namespace pilnet::cli
