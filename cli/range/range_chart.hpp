// The tuning range as a picture: on the left the SWR circle's loads on a Smith
// chart normalised to R3, the matched ones filled and the unmatched hollow in a
// second colour; on the right the C1 and C2 that match each load against its
// phase, on two axes, with gaps at the unmatched phases. A load measured in
// place of the circle is its one load.
#pragma once

#include "analysis/tuning_range.hpp"
#include "cli/range/range_output.hpp"
#include "plot/smith_figure.hpp"

namespace pilnet::cli {

plot::SmithFigure range_chart(const analysis::TuningRange& r, const RangeAsked& asked = {});

}  // namespace pilnet::cli
