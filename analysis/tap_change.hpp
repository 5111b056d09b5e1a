// The tap change that brings a coil a fit measured back to the design's
// inductance: the coil a single-layer winding (coil/winding.hpp), in use up
// to its tap, so that the turns in use are those whose inductance is the
// fitted L, and the turns wanted those whose inductance is the design's.
#pragma once

#include "coil/solved.hpp"
#include "coil/winding.hpp"

namespace pilnet::analysis {

struct TapChange {
  double turns_now = 0;     // in use: the fitted L
  double turns_wanted = 0;  // for the design's L
  double change = 0;  // turns_wanted - turns_now: positive adds turns, negative takes them off
  double change_quarter = 0;  // to the nearest quarter turn a builder can move a tap by
};

// Faults as coil::turns_for's, for either inductance.
coil::Solved<TapChange> tap_change(const coil::Winding& w, double fitted_uh, double design_uh);

}  // namespace pilnet::analysis
