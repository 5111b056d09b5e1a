// The flags of the band sheet and the build sheet as the command line writes
// them: a stable key for JSON and CSV, and words for the text. The one table
// of both.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "analysis/band_flag.hpp"
#include "analysis/build_band.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

struct FlagText {
  analysis::BandFlag flag;
  std::string_view key;    // for scripts: never changes
  std::string_view words;  // for a reader
};

inline constexpr std::array<FlagText, 12> kBandFlagTexts{{
    {analysis::BandFlag::C1BelowCout, "c1_below_cout", "C1 below the device's output capacitance"},
    {analysis::BandFlag::NoMatchAtEdge, "no_match_at_edge", "no match at an edge"},
    {analysis::BandFlag::LoadsUnmatched, "loads_unmatched",
     "loads of the SWR circle cannot be matched"},
    {analysis::BandFlag::TuneMinUnreachable, "tune_min_unreachable",
     "the tune capacitor's minimum is out of reach even at the highest THETA"},
    {analysis::BandFlag::TuneMinBeyondMaxQ, "tune_min_beyond_max_q",
     "the tune capacitor's minimum needs a loaded Q above the cap"},
    {analysis::BandFlag::TuneRangeTooSmall, "tune_range_too_small",
     "the tune capacitor's range is too small for the span, with any padder"},
    {analysis::BandFlag::LoadRangeTooSmall, "load_range_too_small",
     "the load capacitor's range is too small for the span, with any padder"},
    {analysis::BandFlag::PadderNotE12, "padder_not_e12",
     "no E12 value fits as a padder: the least that fits is given"},
    {analysis::BandFlag::PadderTolerance, "padder_tolerance",
     "the E12 padder fits at its nominal value only, not anywhere within 10 %"},
    {analysis::BandFlag::AnodeSwingAboveV, "anode_swing_above_v",
     "the anode swing exceeds V for P in the load"},
    {analysis::BandFlag::TankLossHigh, "tank_loss_high",
     "the coils lose more than 10 % of the input power"},
    {analysis::BandFlag::HarmonicAboveLimit, "harmonic_above_limit",
     "a harmonic is above the spurious limit"},
}};

const FlagText& flag_text(analysis::BandFlag flag);

// A band's flags as their keys: a JSON array, a CSV cell joined by ";".
Value flag_keys(std::span<const analysis::BandFlag> flags);

// The flag's line of a band's text, "  ! " and its words, with the band's
// figure that breaks the limit where the flag has one ("by 3.7 %"), on a line
// of its own where the two would pass 80 columns.
std::string flag_line(const analysis::BuildBand& b, analysis::BandFlag flag, double limit_dbc);

}  // namespace pilnet::cli
