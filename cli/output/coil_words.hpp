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

inline constexpr std::array<CoilFlagText, 5> kCoilFlagTexts{{
    {coil::Flag::AboveSelfResonance, "above_self_resonance",
     "F at or above the self-resonance: the coil is no inductor there"},
    {coil::Flag::SelfResonanceNearHarmonic, "self_resonance_near_harmonic",
     "the self-resonance lies within 10 % of F or a harmonic 2 to 5"},
    {coil::Flag::ShortedResonanceNear, "shorted_resonance_near",
     "a resonance within 10 % of the band or a harmonic 2 to 5"},
    {coil::Flag::TapBelowQuarterTurn, "tap_below_quarter_turn",
     "the tap lies less than a quarter turn into its section"},
    {coil::Flag::TapMissesInductance, "tap_misses_inductance",
     "no tap gives the inductance past a resonance: the nearest is given"},
}};

struct CoilFaultText {
  coil::Fault fault;
  std::string_view words;
  // "{}" in the words stands for the limit broken: the turns a coil may
  // have, the most the field model takes, or its largest D / d.
  bool filled;
};

inline constexpr std::array<CoilFaultText, 10> kCoilFaultTexts{{
    {coil::Fault::NotPositive, "each dimension, the inductance and the frequency must be above 0",
     false},
    {coil::Fault::PitchBelowWire, "the pitch is less than the wire's diameter: the turns overlap",
     false},
    {coil::Fault::WireNotBelowDiameter,
     "the wire is as thick as the coil's diameter: no room inside the winding", false},
    {coil::Fault::TurnsOutOfRange, "the turns lie outside {}", true},
    {coil::Fault::NoTurns, "no number of turns from {} winds the inductance on this form", true},
    {coil::Fault::TapAboveWhole, "the inductance exceeds the whole coil's: no tap gives it", false},
    {coil::Fault::NoTurnsBelowSelfResonance,
     "no winding on this form gives the inductance below its self-resonance at F", false},
    {coil::Fault::BeyondFieldModel,
     "the inductance needs more than {} turns a section, beyond the coil's field model: take a "
     "larger form or a closer pitch",
     true},
    {coil::Fault::WireThinBeyondFieldModel,
     "the form is more than {} times the wire's diameter, beyond the coil's field model", true},
    {coil::Fault::NoTapInSection, "no tap in the section gives the inductance", false},
}};

const CoilFlagText& coil_flag_text(coil::Flag flag);

// The fault in words: "no number of turns from 0.25 to 10000 winds the
// inductance on this form".
std::string coil_fault_words(coil::Fault fault);

}  // namespace pilnet::cli
