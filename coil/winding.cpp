#include "coil/winding.hpp"

#include <cmath>
#include <numbers>

namespace pilnet::coil {

std::optional<Fault> winding_fault(const Winding& w) {
  for (const double x : {w.diameter_mm, w.wire_mm, w.pitch_mm}) {
    if (!finite_positive(x)) return Fault::NotPositive;
  }
  if (w.pitch_mm < w.wire_mm) return Fault::PitchBelowWire;
  if (!(w.wire_mm < w.diameter_mm)) return Fault::WireNotBelowDiameter;
  if (w.diameter_mm / w.wire_mm > kMaxDiameterOverWire) return Fault::WireThinBeyondFieldModel;
  return std::nullopt;
}

double length_mm(const Winding& w, double turns) {
  return turns * w.pitch_mm;
}

double length_over_diameter(const Winding& w, double turns) {
  return length_mm(w, turns) / w.diameter_mm;
}

double wire_m(const Winding& w, double turns) {
  return turns * std::hypot(std::numbers::pi * w.diameter_mm, w.pitch_mm) * 1e-3;
}

}  // namespace pilnet::coil
