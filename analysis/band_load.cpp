#include "analysis/band_load.hpp"

#include "analysis/tuning_range.hpp"

namespace pilnet::analysis {

std::vector<LoadAt> loads_at(Edge edge, double r3_ohm, double swr, int steps) {
  std::vector<LoadAt> loads{{edge, std::nullopt, r3_ohm}};
  for (int k = 0; k < steps; ++k) {
    const double phase = circle_phase_deg(k, steps);
    loads.push_back({edge, phase, load_on_circle(r3_ohm, swr, phase)});
  }
  return loads;
}

BuildLoad retune_load(const Network& coils, const LoadAt& at, double f_mhz, double r1_ohm,
                      double p_load_w, double cout_pf, std::optional<double> conduction_deg) {
  BuildLoad load{at, LoadFit::NoMatch, match(coils, at.z, f_mhz, r1_ohm), {}, {}, {}};
  if (!load.match) return load;
  if (load.match->c1_pf < cout_pf) {
    load.fit = LoadFit::BelowCout;
    return load;
  }
  load.stress = matched_stresses(coils, at.z, *load.match, f_mhz, p_load_w);
  if (!load.stress) {
    load.match.reset();  // no power reaches such a load: nothing to tune for
    return load;
  }
  load.fit = LoadFit::Matched;
  load.tune_pf = load.match->c1_pf - cout_pf;
  if (conduction_deg) {
    Network tuned = coils;
    tuned.c1_pf = load.match->c1_pf;
    tuned.c2_pf = load.match->c2_pf;
    tuned.load = at.z;
    load.harmonics = harmonic_output(tuned, f_mhz, *conduction_deg);
  }
  return load;
}

}  // namespace pilnet::analysis
