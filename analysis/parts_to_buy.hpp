// The parts to buy for an amplifier that covers a set of bands: each variable
// capacitor's own range over every band and load, with each band's padder
// beside it; the padders; each coil's largest inductance (the whole coil,
// tapped for the lower values); and each part's worst voltage and its own
// current, rated by a margin above them. Bands whose design load cannot be
// matched with parts that exist are left out, each with why.
//
// Ratings are peak RF working voltages across a tank whose DC is blocked (a
// series blocking capacitor at the anode): no supply voltage is added.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/amateur_bands.hpp"
#include "analysis/band_flag.hpp"
#include "analysis/build_band.hpp"
#include "analysis/span.hpp"

namespace pilnet::analysis {

// A vacuum variable's makers rate its working voltage at this fraction of
// its peak test voltage, so a working voltage W wants a test voltage of
// W / kVacuumWorkingOfTest.
inline constexpr double kVacuumWorkingOfTest = 0.6;

struct CapacitorToBuy {
  Span pf;                        // the variable's own, each band's padder beside it
  double v_peak = 0, i_rms = 0;   // its own current, not its padder's nor cout's
  double rate_v = 0, rate_a = 0;  // margin times v_peak and i_rms
  double test_v = 0;              // a vacuum variable's peak test voltage for rate_v
};

struct CoilToBuy {
  double uh_max = 0;
  double v_peak = 0, i_rms = 0;
  double rate_v = 0, rate_a = 0;  // margin times v_peak and i_rms
};

enum class Variable { Tune, Load };

// One fixed capacitor, of one value beside one variable, for one or more bands.
struct PadderToBuy {
  Variable beside = Variable::Tune;
  double pf = 0;
  std::vector<Band> bands;        // the bands that switch it in
  double v_peak = 0, i_rms = 0;   // its variable's voltage, and its own share of the current
  double rate_v = 0, rate_a = 0;  // margin times v_peak and i_rms
};

struct LeftOut {
  Band band;
  std::vector<BandFlag> why;  // the band's left_out
};

// Each part none where no band is bought for. A coil's inductance is the
// largest of the bands bought for; the stresses and spans are those of their
// matched loads.
struct PartsToBuy {
  std::optional<CapacitorToBuy> tune, load;
  std::optional<CoilToBuy> l1, l2;
  std::vector<PadderToBuy> padders;  // the tune variable's first, each by value
  std::vector<Band> bands;           // bought for, in the order of the sheet
  std::vector<LeftOut> left_out;     // the rest, in the same order
};

PartsToBuy parts_to_buy(std::span<const BuildBand> bands, double margin);

}  // namespace pilnet::analysis
