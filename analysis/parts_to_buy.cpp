#include "analysis/parts_to_buy.hpp"

#include <algorithm>

#include "analysis/tuning_range.hpp"

namespace pilnet::analysis {
namespace {

// A band is bought for where no reason leaves it out and some load is
// matched (a band without a network matches none).
bool bought(const BuildBand& b) {
  return b.left_out.empty() && b.worst;
}

CapacitorToBuy capacitor(Span pf, const CapacitorShare& worst, double margin) {
  const double rate_v = margin * worst.v_peak;
  return {pf,     worst.v_peak,         worst.i_rms,
          rate_v, margin * worst.i_rms, rate_v / kVacuumWorkingOfTest};
}

CoilToBuy coil(double uh_max, const PartStress& worst, double margin) {
  return {uh_max, worst.v_peak, worst.i_rms, margin * worst.v_peak, margin * worst.i_rms};
}

// The band's padder beside `beside`, into the list: one entry a value.
void take_padder(std::vector<PadderToBuy>& padders, Variable beside, const BuildBand& b,
                 double margin) {
  const std::optional<Padder>& pad = beside == Variable::Tune ? b.tune_padder : b.load_padder;
  const std::optional<CapacitorShare>& share =
      beside == Variable::Tune ? b.tune_share : b.load_share;
  if (!pad || !pad->pf || !share) return;
  auto it = std::find_if(padders.begin(), padders.end(), [&](const PadderToBuy& p) {
    return p.beside == beside && p.pf == *pad->pf;
  });
  if (it == padders.end()) {
    padders.push_back({beside, *pad->pf, {}, 0, 0, 0, 0});
    it = padders.end() - 1;
  }
  it->bands.push_back(b.band);
  it->v_peak = std::max(it->v_peak, share->v_peak);
  it->i_rms = std::max(it->i_rms, share->padder_i_rms);
  it->rate_v = margin * it->v_peak;
  it->rate_a = margin * it->i_rms;
}

}  // namespace

PartsToBuy parts_to_buy(std::span<const BuildBand> bands, double margin) {
  PartsToBuy parts;
  std::optional<Span> tune, load;
  std::optional<Stresses> worst;
  std::optional<CapacitorShare> tune_share, load_share;
  double l1_uh = 0, l2_uh = 0;
  for (const Variable beside : {Variable::Tune, Variable::Load}) {
    for (const BuildBand& b : bands) {
      if (bought(b)) take_padder(parts.padders, beside, b, margin);
    }
  }
  for (const BuildBand& b : bands) {
    if (!bought(b)) {
      parts.left_out.push_back({b.band, b.left_out});
      continue;
    }
    parts.bands.push_back(b.band);
    l1_uh = std::max(l1_uh, b.network.l1_uh);
    l2_uh = std::max(l2_uh, b.network.l2_uh);
    widen(tune, *b.tune_pf);
    widen(load, *b.load_pf);
    take_worst(tune_share, *b.tune_share);
    take_worst(load_share, *b.load_share);
    if (!worst) {
      worst = *b.worst;
    } else {
      take_worst(*worst, *b.worst);
    }
  }
  if (!worst) return parts;
  parts.tune = capacitor(*tune, *tune_share, margin);
  parts.load = capacitor(*load, *load_share, margin);
  parts.l1 = coil(l1_uh, worst->l1, margin);
  parts.l2 = coil(l2_uh, worst->l2, margin);
  return parts;
}

}  // namespace pilnet::analysis
