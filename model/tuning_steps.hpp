// What the tune-up keys do to the working set.
#pragma once

#include <string_view>

#include "model/design_state.hpp"

namespace pilnet {

// The keys the tune-up screen accepts, upper-cased.
inline constexpr std::string_view kTuningKeys = "0123456789MOPQRXZ";

// Lifts FF to 0.1 MHz and LL2 to 0.001 uH, in that order, when below: the
// impedance calculation divides by both.
void apply_tuning_floors(DesignState& s);

// Whether the working set is what restoring it gives: the design's own values,
// floored.
bool is_design_working_set(const DesignState& s);

// Applies the change of one upper-cased tune-up key: a step of one working
// value, or for R the working set restored from the design. M and Q change
// nothing here.
void apply_tuning_key(DesignState& s, char key);

}  // namespace pilnet
