// The flags of the band sheet and the build sheet as the command line writes
// them: a stable key for JSON and CSV, and words for the text. The one table
// of both.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "analysis/band_flag.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

struct FlagText {
  analysis::BandFlag flag;
  std::string_view key;    // for scripts: never changes
  std::string_view words;  // for a reader
};

inline constexpr std::array<FlagText, 8> kBandFlagTexts{{
    {analysis::BandFlag::C1BelowCout, "c1_below_cout", "C1 below the device's output capacitance"},
    {analysis::BandFlag::NoMatchAtEdge, "no_match_at_edge", "no match at an edge"},
    {analysis::BandFlag::TuneMinUnreachable, "tune_min_unreachable",
     "the tune capacitor's minimum is out of reach even at the highest THETA"},
    {analysis::BandFlag::TuneRangeTooSmall, "tune_range_too_small",
     "the tune capacitor's range is too small for the span, with any padder"},
    {analysis::BandFlag::LoadRangeTooSmall, "load_range_too_small",
     "the load capacitor's range is too small for the span, with any padder"},
    {analysis::BandFlag::PadderNotE12, "padder_not_e12",
     "no E12 value fits as a padder: the least that fits is given"},
    {analysis::BandFlag::AnodeSwingAboveV, "anode_swing_above_v",
     "the anode swing exceeds V for P in the load"},
    {analysis::BandFlag::HarmonicAboveLimit, "harmonic_above_limit",
     "a harmonic is above the spurious limit"},
}};

const FlagText& flag_text(analysis::BandFlag flag);

// A band's flags as their keys: a JSON array, a CSV cell joined by ";".
Value flag_keys(std::span<const analysis::BandFlag> flags);

}  // namespace pilnet::cli
