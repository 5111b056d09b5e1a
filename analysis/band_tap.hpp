// A band's tap on a coil wound once for all the bands of a build sheet, and
// the currents at it.
#pragma once

#include <optional>

#include "coil/field_tap.hpp"

namespace pilnet::analysis {

struct BandTap {
  coil::FieldTap tap;  // for the band's inductance at its centre, and its figures there
  // I_a, the greatest rms current in the coil over the band's matched loads
  // with P in the load, and the current through the short that joins the
  // turns beyond the tap to it, I_a times the tap's shorted_i_ratio; none
  // where no load is matched.
  std::optional<double> coil_i_rms, shorted_i_rms;
};

}  // namespace pilnet::analysis
