#include "analysis/design_windings.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/design_point.hpp"
#include "analysis/harmonic_range.hpp"
#include "coil/taps.hpp"

namespace pilnet::analysis {
namespace {

// Lists the harmonics near which a wound coil resonates (the coil's own
// figures flag it, apparent_coil.hpp).
void judge_resonances(DesignWindings& d, double f_mhz) {
  for (std::optional<LoadedCoil>* c : {&d.l1, &d.l2}) {
    if (!*c) continue;
    const double srf = (*c)->coil.figures.srf_mhz;
    for (int n = 2; n <= kHighestHarmonic; ++n) {
      if (coil::near_frequency(srf, n * f_mhz)) d.harmonics_untrusted.push_back(n);
    }
  }
  std::sort(d.harmonics_untrusted.begin(), d.harmonics_untrusted.end());
  d.harmonics_untrusted.erase(
      std::unique(d.harmonics_untrusted.begin(), d.harmonics_untrusted.end()),
      d.harmonics_untrusted.end());
}

}  // namespace

LoadedCoil loaded_coil(const coil::ApparentCoil& c, std::optional<double> i_rms_a) {
  LoadedCoil r{c, i_rms_a, std::nullopt, c.figures.flags};
  if (i_rms_a && std::isfinite(*i_rms_a) && *i_rms_a >= 0) {
    r.loss_w = *i_rms_a * *i_rms_a * c.figures.r_apparent_ohm;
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
    coil::Solved<DesignWinding> c = wind_design_coil(s, which, *w);
    if (!c) {
      result.fault =
          UnwoundCoil{which, c.fault(), value_of(which == DesignCoil::L1 ? s.L1 : s.L2), *w};
      return result;
    }
    (which == DesignCoil::L1 ? coils.l1 : coils.l2).emplace(*c);
  }
  DesignWindings d;
  d.network = analyse_wound(s, coils, load);
  // Each coil's loss at the current it carries in the network built with it.
  const auto loaded = [&](const std::optional<DesignWinding>& c,
                          PartStress Stresses::*part) -> std::optional<LoadedCoil> {
    if (!c) return std::nullopt;
    std::optional<double> i_rms;
    if (d.network) i_rms = (d.network->power.*part).i_rms;
    return loaded_coil(c->coil, i_rms);
  };
  d.l1 = loaded(coils.l1, &Stresses::l1);
  d.l2 = loaded(coils.l2, &Stresses::l2);
  judge_resonances(d, value_of(s.F));
  result.windings = std::move(d);
  return result;
}

}  // namespace pilnet::analysis
