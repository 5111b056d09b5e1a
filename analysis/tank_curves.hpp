// A fit's S11 over the analyser's sweep, to lay the three side by side: as
// measured, as the designed tank reflects it and as the fitted one does, each
// seen as the fit sees it (output_port.hpp: the anode terminated in R1,
// against the file's reference).
#pragma once

#include <vector>

#include "analysis/ladder.hpp"
#include "analysis/tank_fit.hpp"

namespace pilnet::analysis {

struct TankCurves {
  std::vector<double> f_mhz;  // every point of the sweep the fit could take, in its order
  std::vector<Complex> measured, designed;
  std::vector<Complex> fitted;  // empty where there is no fit
};

// The curves of the fit to the sweep, the points at 0 Hz and those whose S11
// is not finite left out.
TankCurves tank_curves(const TankFit& fit, const TankSweep& sweep);

// |S11| in dB, 20 log10 |S11|: below 0 for a passive load, minus infinity for
// a perfect match.
double s11_db(Complex s11);

}  // namespace pilnet::analysis
