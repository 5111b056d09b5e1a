// The windings of a design: each coil asked for wound for the design's L1 or
// L2 at F, the network solved again with each wound coil's own resistance in
// place of X/QI (wound_network.hpp), and each coil's loss at the rms current
// it carries in that network.
#pragma once

#include <optional>

#include "analysis/measured_load.hpp"
#include "analysis/network_analysis.hpp"
#include "analysis/wound_network.hpp"
#include "coil/coil_report.hpp"
#include "coil/solved.hpp"
#include "coil/winding.hpp"
#include "model/design_state.hpp"

namespace pilnet::analysis {

// A wound coil carrying a current, and the power its resistance takes then.
struct LoadedCoil {
  coil::CoilReport coil;
  std::optional<double> current_a;  // rms, where there is one
  std::optional<double> loss_w;     // at current_a
};

// Its loss at i_rms_a, where that is given and the coil layer can say it.
LoadedCoil loaded_coil(const coil::CoilReport& c, std::optional<double> i_rms_a);

struct WindingsAsked {
  std::optional<coil::Winding> l1, l2;  // none for a coil not to wind
};

struct DesignWindings {
  // The coils asked for, wound, each with its loss at its current in the
  // wound network; none for a coil not asked for, or where the design has no
  // network.
  std::optional<LoadedCoil> l1, l2;
  std::optional<NetworkAnalysis> network;  // with the wound coils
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
