#include "analysis/wound_network.hpp"

#include <array>
#include <vector>

#include "analysis/design_point.hpp"
#include "analysis/field_loss.hpp"
#include "analysis/harmonic_range.hpp"

namespace pilnet::analysis {
namespace {

std::optional<WindingLoss> loss_of(const std::optional<DesignWinding>& c) {
  if (!c) return std::nullopt;
  return c->loss;
}

}  // namespace

coil::Solved<DesignWinding> wind_design_coil(const DesignState& s, DesignCoil which,
                                             const coil::Winding& w) {
  // An undefined L reads as NaN, which the coil layer refuses as not positive.
  const double l_uh = value_of(which == DesignCoil::L1 ? s.L1 : s.L2);
  const double f = value_of(s.F);
  const coil::Solved<coil::ApparentCoil> c = coil::wind_apparent(w, l_uh, f);
  if (!c) return c.fault();
  const LossPoint at_f{f, c->figures.r_apparent_ohm};
  std::array<double, kHighestHarmonic - 1> harmonics{};
  for (int n = 2; n <= kHighestHarmonic; ++n) harmonics[static_cast<std::size_t>(n - 2)] = n * f;
  return DesignWinding{*c, field_loss(c->coil, std::nullopt, {&at_f, 1}, harmonics)};
}

Network wound_network_of(const DesignState& s, const WoundCoils& coils) {
  Network n = network_of(s);
  n.wound_l1 = loss_of(coils.l1);
  n.wound_l2 = loss_of(coils.l2);
  return n;
}

std::optional<NetworkAnalysis> analyse_wound(const DesignState& s, WoundCoils& coils,
                                             const MeasuredLoad* load) {
  const auto analysed = [&] {
    const Network wound = wound_network_of(s, coils);
    return load ? analyse_network(s, wound, *load) : analyse_network(s, wound);
  };
  std::optional<NetworkAnalysis> a = analysed();
  if (!a || !a->bandwidth_2to1) return a;
  std::vector<double> edges;
  for (const std::optional<double>& e : {a->bandwidth_2to1->low_mhz, a->bandwidth_2to1->high_mhz}) {
    if (e) edges.push_back(*e);
  }
  if (edges.empty()) return a;
  for (std::optional<DesignWinding>* c : {&coils.l1, &coils.l2}) {
    if (!*c) continue;
    const WindingLoss& loss = (*c)->loss;
    (*c)->loss = field_loss((*c)->coil.coil, std::nullopt, {loss.points.data(), loss.count}, edges);
  }
  return analysed();
}

}  // namespace pilnet::analysis
