// A wound coil's loss for the ladder (winding_loss.hpp) from the field model:
// its apparent series resistance, whole or tapped, at the frequencies an
// analysis names, each solved once.
#pragma once

#include <optional>
#include <span>

#include "analysis/winding_loss.hpp"
#include "coil/wound_coil.hpp"

namespace pilnet::analysis {

// The points already known and the coil's apparent resistance at each of
// more_mhz (each above 0), whole where tap is none, else tapped there.
WindingLoss field_loss(const coil::WoundCoil& coil, const std::optional<coil::TapPoint>& tap,
                       std::span<const LossPoint> known, std::span<const double> more_mhz);

}  // namespace pilnet::analysis
