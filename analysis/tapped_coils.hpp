// The coils of a build sheet as a band switch uses them: each inductor wound
// once, for the largest inductance over the bands, and tapped for every band
// n_a turns from its hot end (C1's end for L1, C2's end for L2), the other
// turns shorted (coil/taps.hpp).
//
// Each band's coil then has its tap's resistance in place of X/QI: the used
// section's own and the shorted turns' loss carried to it, at the band's
// centre, and at any other frequency f of the band's retunes and harmonics
// that times sqrt(f / centre), the law of every wound coil
// (winding_loss.hpp). The inductance a tap gives is the band's own to the
// solver's precision, so the band's L1 and L2 stay as designed. The shorted
// section's self-resonance stays out of the ladder, as every winding's
// self-capacitance does; its tap is flagged where it meets a harmonic.
#pragma once

#include <optional>
#include <span>

#include "analysis/build_band.hpp"
#include "coil/coil_report.hpp"
#include "coil/solved.hpp"

namespace pilnet::analysis {

// One coil, wound for the largest inductance of the bands with a network.
struct TappedCoil {
  Band band;  // the band that has it, and uses the whole coil
  double l_uh = 0;
  // Its figures at that band's centre; or why no turns from coil::kMinTurns
  // to coil::kMaxTurns wind it (coil::wind's faults), when the bands keep
  // X/QI.
  coil::Solved<coil::CoilReport> whole = coil::Fault::NotPositive;
};

struct TappedCoils {
  // Each where its winding is given and a band has a network.
  std::optional<TappedCoil> l1, l2;
};

// The coils of o wound for the bands (designed, not yet retuned); each band
// with a network gets its taps, and its network their resistances.
TappedCoils tap_coils(std::span<BuildBand> bands, const BuildOptions& o);

}  // namespace pilnet::analysis
