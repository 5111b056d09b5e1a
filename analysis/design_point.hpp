// A design from seven given inputs, as the screens make it, and the network
// its component values build.
#pragma once

#include <string>
#include <vector>

#include "analysis/ladder.hpp"
#include "model/design_state.hpp"

namespace pilnet::analysis {

// The seven design inputs as given, before they are stored. Each must be a
// value the 6-byte real can hold (Real::store); the caller checks that.
struct DesignInputs {
  long double F, P, V, R3, THETA, BETA, QI;
};

// One input that the limits replaced: the value given, the bound it was set to
// (as the limit table writes it; the design holds that bound stored), and
// whether it was raised to a lower bound or lowered to an upper one.
struct LimitChange {
  std::string name;
  long double given;
  long double limit;
  bool raised;
};

// Stores each input in the 6-byte form and forces it into the input limits
// exactly as the entry prompts do (same bounds, same order of tests), then runs
// the design chain the design loop runs. Each value the limits changed is
// appended to *changes, in the order of the prompts, when changes is not null.
DesignState design_from(const DesignInputs& in, std::vector<LimitChange>* changes);

// A stored value as a double: exact, since it has 40 significant bits.
inline double value_of(Real r) {
  return static_cast<double>(static_cast<long double>(r));
}

// The network built with the design's stored C1, L1, C2, L2, the load R3 and QI.
Network network_of(const DesignState& s);

// The network as the tune-up screen holds it when it opens: the working set
// restored from the design, with the tune-up floors applied (they lift an L2
// below 0.001 uH), the load RR and QI.
Network tuneup_network_of(const DesignState& s);

}  // namespace pilnet::analysis
