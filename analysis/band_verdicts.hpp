// What a retuned band of a sheet calls for: its flags, and why the parts to
// buy must leave it out.
#pragma once

#include <vector>

#include "analysis/band_flag.hpp"
#include "analysis/build_band.hpp"

namespace pilnet::analysis {

// The anode may swing this much above V, in percent, before it is flagged: V
// and P set R1 = V^2 / 2P for P at the anode, so with P in the load the
// coils' loss alone takes the swing a little above V.
inline constexpr double kAnodeSwingAllowancePct = 1;

// Coils that take more than this share of the input power at some load are
// flagged: the amplifier heats its tank instead of the antenna.
inline constexpr double kTankLossShare = 0.1;

// The flags of a retuned band, each once, in the order of BandFlag.
std::vector<BandFlag> band_flags(const BuildBand& b, const BuildOptions& o);

// Why the parts to buy leave the band out, in the order of BandFlag; empty
// where they cover it. A band is left out where R3 cannot be matched at an
// edge with parts that exist: no pair at all (NoMatchAtEdge), C1 below cout
// (C1BelowCout), or, with a tune variable, less tune capacitance than its MIN
// at the THETA used, cout's own shortfall included (TuneMinUnreachable,
// TuneMinBeyondMaxQ where the raise stopped there, else TuneRangeTooSmall).
std::vector<BandFlag> left_out_for(const BuildBand& b, const BuildOptions& o);

}  // namespace pilnet::analysis
