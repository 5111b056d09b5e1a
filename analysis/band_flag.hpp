// What a band of a sheet calls for the builder's attention. The band sheet
// (R3 alone, no variables) can raise those that need neither a circle nor a
// variable; the build sheet any of them. The command line keys and words
// them (cli/band_flags.hpp).
#pragma once

namespace pilnet::analysis {

// In the order a band lists them.
enum class BandFlag {
  C1BelowCout,         // some load needs a C1 no more than cout: no tune capacitor left
  NoMatchAtEdge,       // the design load R3 cannot be matched at an edge with these coils
  LoadsUnmatched,      // some loads of the SWR circle cannot be matched (the band's count)
  TuneMinUnreachable,  // even the highest THETA leaves the tune capacitor short of MIN
  TuneMinBeyondMaxQ,   // MIN needs a loaded Q above the cap: THETA raised to the cap only
  TuneRangeTooSmall,   // no padder fits the tune variable to the span it must cover
  LoadRangeTooSmall,   // the same for the load variable
  PadderNotE12,        // a padder's window holds no E12 value: its least value is given
  PadderTolerance,     // an E12 padder covers the span only at its nominal value, not at +-10 %
  AnodeSwingAboveV,    // some load takes the anode swing more than 1 % above V for P watts
  TankLossHigh,        // the coils lose more than 10 % of the input power at some load
  HarmonicAboveLimit,  // a harmonic reaches the load above -limit_dbc at some load
};

}  // namespace pilnet::analysis
