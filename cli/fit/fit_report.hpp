// What `fit` reports: the built tank fitted to an analyser's sweep of it, the
// file and window it was fitted over, and with a coil's winding the tap
// change that brings the fitted inductance to the design's.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/tank_fit.hpp"
#include "analysis/tap_change.hpp"
#include "cli/options/coil_options.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

struct FitReport {
  std::string file;                        // as given
  double reference_ohm;                    // the file's port 1 reference, which S11 is against
  std::optional<double> from_mhz, to_mhz;  // the window asked for
  CoilChoices coils;
  analysis::TankFit fit;
  // Where a coil is given and the fit is reported.
  std::optional<analysis::TapChange> l1_tap, l2_tap;
};

// {pilnet, schema, inputs (file, the seven, from_mhz, to_mhz, q_each,
// l1_coil, l2_coil), reference_ohm, points, window_mhz, design, design_rms,
// flags, fitted, ratio, std_error, residual_rms, network {z_in, swr,
// bandwidth_2to1_mhz}, match {c1_pf, c2_pf}, taps {l1, l2}}: the values
// {c1_pf, l1_uh, c2_pf, l2_uh, q}, q_l1 and q_l2 in place of q for one Q a
// coil; everything of the fit null where it is not one.
Node fit_node(const FitReport& r);

void write_fit_text(std::ostream& out, const FitReport& r);

}  // namespace pilnet::cli
