// The build sheet: for each chosen band the network as it must be built for a
// real antenna (see build_band.hpp), and over all of them the parts to buy.
// It carries everything its writers print; they compute nothing.
#pragma once

#include <span>
#include <vector>

#include "analysis/amateur_bands.hpp"
#include "analysis/build_band.hpp"
#include "analysis/parts_to_buy.hpp"
#include "analysis/tapped_coils.hpp"
#include "model/design_inputs.hpp"
#include "model/operating_point.hpp"

namespace pilnet::analysis {

struct BuildSheet {
  // The six inputs as given, designed at the first band's centre and the
  // THETA given: the limits that changed them, alike for every band (every
  // centre lies within the limits of F). Each band has its own as well.
  OperatingPoint at;
  BuildOptions options;
  std::vector<BuildBand> bands;  // in the order given
  TappedCoils coils;             // where options.l1_coil or l2_coil is given
  // Over the bands that have a network and whose design load can be matched
  // with parts that exist; the command stops where one has none.
  PartsToBuy parts;
};

// The sheet for `bands` (at least one) from six of the inputs (six.F is not
// used) and the options: each band designed, the coils wound and tapped for
// all of them, then each band retuned. The command checks the options: tune_pf and load_pf
// with 0 <= min < max, swr from 1, steps from 1 (0 for the band sheet),
// headroom_pf from 0, max_q above 0, margin from 1, conduction_deg in (0,
// 360]; outside those ranges every figure is still defined, if of no use.
BuildSheet build_sheet(const DesignInputs& six, std::span<const Band> bands,
                       const BuildOptions& options);

}  // namespace pilnet::analysis
