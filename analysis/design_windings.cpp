#include "analysis/design_windings.hpp"

#include "analysis/design_point.hpp"

namespace pilnet::analysis {

LoadedCoil loaded_coil(const coil::CoilReport& c, std::optional<double> i_rms_a) {
  LoadedCoil r{c, i_rms_a, std::nullopt};
  if (i_rms_a) {
    const coil::Solved<double> loss = coil::loss_w(c.figures, *i_rms_a);
    if (loss) r.loss_w = *loss;
  }
  return r;
}

WindingsOrFault design_windings(const DesignState& s, const WindingsAsked& asked,
                                const MeasuredLoad* load) {
  WindingsOrFault result;
  if (!has_network(s)) {
    result.windings = DesignWindings{};
    return result;
  }
  WoundCoils coils;
  for (const DesignCoil which : {DesignCoil::L1, DesignCoil::L2}) {
    const std::optional<coil::Winding>& w = which == DesignCoil::L1 ? asked.l1 : asked.l2;
    if (!w) continue;
    const coil::Solved<coil::CoilReport> c = wind_design_coil(s, which, *w);
    if (!c) {
      result.fault =
          UnwoundCoil{which, c.fault(), value_of(which == DesignCoil::L1 ? s.L1 : s.L2), *w};
      return result;
    }
    (which == DesignCoil::L1 ? coils.l1 : coils.l2) = *c;
  }
  DesignWindings d;
  const Network wound = wound_network_of(s, coils);
  d.network = load ? analyse_network(s, wound, *load) : analyse_network(s, wound);
  // Each coil's loss at the current it carries in the network built with it.
  const auto loaded = [&](const std::optional<coil::CoilReport>& c,
                          PartStress Stresses::*part) -> std::optional<LoadedCoil> {
    if (!c) return std::nullopt;
    std::optional<double> i_rms;
    if (d.network) i_rms = (d.network->power.*part).i_rms;
    return loaded_coil(*c, i_rms);
  };
  d.l1 = loaded(coils.l1, &Stresses::l1);
  d.l2 = loaded(coils.l2, &Stresses::l2);
  result.windings = std::move(d);
  return result;
}

}  // namespace pilnet::analysis
