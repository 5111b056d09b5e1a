#include "analysis/field_loss.hpp"

#include <vector>

namespace pilnet::analysis {

WindingLoss field_loss(const coil::WoundCoil& coil, const std::optional<coil::TapPoint>& tap,
                       std::span<const LossPoint> known, std::span<const double> more_mhz) {
  std::vector<LossPoint> points(known.begin(), known.end());
  if (!more_mhz.empty()) {
    // The circuit built once, for every frequency.
    const coil::CoilCircuit circuit = tap ? coil::CoilCircuit::tapped(coil.field(), *tap)
                                          : coil::CoilCircuit::whole(coil.field());
    for (const double f : more_mhz) {
      points.push_back({f, coil::apparent_of(circuit, coil.field().at(f)).r_ohm});
    }
  }
  return winding_loss(points);
}

}  // namespace pilnet::analysis
