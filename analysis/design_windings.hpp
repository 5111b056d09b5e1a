// The windings of a design: each coil asked for wound for the design's L1 or
// L2 at F, the network solved again with each wound coil's own resistance in
// place of X/QI (wound_network.hpp), and each coil's loss at the rms current
// it carries in that network. The coils' resistance is exact at F, at the
// harmonics and at the 2:1 band's edges (found once with it interpolated,
// then again with it taken there).
//
// A wound coil whose self-resonance lies within 10 % of F or of a harmonic
// 2 to kHighestHarmonic is flagged (coil::Flag::SelfResonanceNearHarmonic):
// there the coil is no plain inductor, and the network's attenuation of that
// harmonic, which takes the coil as its design inductance with its apparent
// resistance, is not to be trusted.
#pragma once

#include <optional>
#include <vector>

#include "analysis/measured_load.hpp"
#include "analysis/network_analysis.hpp"
#include "analysis/wound_network.hpp"
#include "coil/apparent_coil.hpp"
#include "coil/flag.hpp"
#include "coil/solved.hpp"
#include "coil/winding.hpp"
#include "model/design_state.hpp"

namespace pilnet::analysis {

// A wound coil carrying a current, and the power its resistance takes then.
struct LoadedCoil {
  coil::ApparentCoil coil;
  std::optional<double> current_a;  // rms, where there is one
  std::optional<double> loss_w;     // at current_a, by the apparent resistance
  coil::Flags flags;                // the coil's own at its frequency
};

// Its loss at i_rms_a, where that is given, finite and not negative.
LoadedCoil loaded_coil(const coil::ApparentCoil& c, std::optional<double> i_rms_a);

struct WindingsAsked {
  std::optional<coil::Winding> l1, l2;  // none for a coil not to wind
};

struct DesignWindings {
  // The coils asked for, wound, each with its loss at its current in the
  // wound network; none for a coil not asked for, or where the design has no
  // network.
  std::optional<LoadedCoil> l1, l2;
  std::optional<NetworkAnalysis> network;  // with the wound coils
  // The harmonics, 2 to kHighestHarmonic, within 10 % of which a wound coil
  // resonates: the wound network's attenuation of them is not to be trusted.
  std::vector<int> harmonics_untrusted;
};

// A coil asked for that no turns can wind for the design's inductance.
struct UnwoundCoil {
  DesignCoil which;
  coil::Fault fault;
  double l_uh;
  coil::Winding winding;
};

// The windings of the design, or the first coil that cannot be wound.
struct WindingsOrFault {
  std::optional<DesignWindings> windings;
  std::optional<UnwoundCoil> fault;
};
// With a measured load, the wound network is analysed with it, as
// analyse_network does.
WindingsOrFault design_windings(const DesignState& s, const WindingsAsked& asked,
                                const MeasuredLoad* load = nullptr);

}  // namespace pilnet::analysis
