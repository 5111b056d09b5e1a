// The fixed network's input impedance over a band of frequencies.
#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "analysis/bandwidth.hpp"
#include "analysis/ladder.hpp"
#include "analysis/measured_load.hpp"
#include "analysis/output_port.hpp"
#include "model/operating_point.hpp"

namespace pilnet::analysis {

struct SweepPoint {
  double f_mhz;
  Complex z;   // presented at the anode
  double swr;  // against the reference resistance
};

// Frequency i of points >= 2 evenly spaced from from_mhz to to_mhz, both
// included.
double sweep_frequency(double from_mhz, double to_mhz, int points, int i);

// Whether those frequencies all differ: a span too narrow for the double's
// resolution gives the same frequency twice.
bool distinct_frequencies(double from_mhz, double to_mhz, int points);

// The network's input impedance at each of those frequencies.
std::vector<SweepPoint> sweep(const Network& n, double from_mhz, double to_mhz, int points,
                              double r_ref);

// The same with the load changing over frequency, as an antenna's does:
// loads[i] at frequency i, one for each of the points; n's own is not used.
std::vector<SweepPoint> sweep(const Network& n, double from_mhz, double to_mhz, int points,
                              double r_ref, std::span<const Complex> loads);

// The design's network as the tune-up screen holds it when it opens, swept
// against R1.
struct DesignSweep {
  OperatingPoint at;
  std::vector<SweepPoint> rows;
  // The same network's 2:1 band around F; none when its SWR at F is already 2
  // or more.
  std::optional<BandEdges> band_2to1;
};

DesignSweep sweep_design(const OperatingPoint& at, double from_mhz, double to_mhz, int points);

// The same with a measured load in place of R3 at every frequency swept, and
// at every frequency the 2:1 band's search reaches, which stops at the
// load's span; or the first swept frequency the load does not cover.
std::variant<DesignSweep, OutsideSpan> sweep_design(const OperatingPoint& at, double from_mhz,
                                                    double to_mhz, int points,
                                                    const MeasuredLoad& load);

// The swept network seen from its output, as an analyser sees the cold-tuned
// tank: the anode terminated in R1, S11 against R3, at the sweep's frequencies.
struct OutputSweep {
  OperatingPoint at;
  Network network;         // the swept one
  double r_anode_ohm = 0;  // R1
  double z0_ohm = 0;       // R3
  std::vector<OutputPoint> rows;
};

OutputSweep output_sweep(const DesignSweep& sweep);

}  // namespace pilnet::analysis
